#pragma once

#include "Classes/Core/ShowType.h"
#include "Engine/Base/Value.h"
#include "Engine/Text/Label.h"

namespace obrin {

/// A counter: each tap shows the next of its texts. The text's index is kept in a temporary flag.
class CountUpLabel : public Label {
public:
    /// What the labels of one group have in common.
    struct Group {
        Size viewSize;
        /// The back they are on, or the item.
        int backNum = 0;
        bool onItem = false;
        /// For the labels that give none of their own.
        std::string fontPath;
        double fontSize = 0;
        bool useBM = false;
    };

    static CountUpLabel* create(const ValueMap& entry, const Value& answer, int number, const Group& group,
                                ShowType view = ShowType::Live);
    CountUpLabel(const ValueMap& entry, const Value& answer, int number, const Group& group, ShowType view);

    /// A hidden label, or one with a fixed text, does nothing.
    void countUp();
    /// An index outside the list is ignored.
    void setIndex(int index, bool save);
    /// Replaces the list, and shows its first text.
    void setStrings(std::vector<std::string> texts);
    /// Shows the text of the stored index, if there is one.
    void checkMemory(ShowType view);
    using Label::setOutline;
    /// Applies the outline that the entry asks for, if any.
    void setOutline(const ValueMap& entry);

    std::string getTemporaryKey() const;
    std::string getTemporaryKey(bool isItem, int id) const;

    int getNumber() const { return number_; }
    void setNumber(int number) { number_ = number; }
    int getBackNum() const { return backNum_; }
    void setBackNum(int back) { backNum_ = back; }
    const std::string& getPlaySE() const { return playSE_; }
    void setPlaySE(std::string_view sound) { playSE_ = sound; }

private:
    void applyFont(const ValueMap& entry, const Group& group);

    int number_ = 0;
    int backNum_ = 0;
    bool onItem_ = false;
    std::string playSE_;
    std::vector<std::string> texts_;
};

} // namespace obrin
