#pragma once

#include "Classes/Gadgets/AnchorSprite.h"

namespace obrin {

/// A switch: each tap steps it to its next state, and from the highest to the lowest. The state is kept in a temporary
/// flag. It does not animate, so every `done` is called before the operation returns.
class SwitchSprite : public AnchorSprite {
public:
    /// Whether a state's picture replaces the one before or is laid over it.
    enum class AddType { Swap = 0, Overlay = 1 };

    static SwitchSprite* create(const ValueMap& entry, Node* parent, const Value& answer, std::string_view header,
                                int number, std::string_view groupKey, ShowType view = ShowType::Live);
    bool init(const ValueMap& entry, Node* parent, const Value& answer, std::string_view header, int number,
              std::string_view groupKey, ShowType view);

    void switching(const std::function<void()>& done = {});
    void switching(const std::function<void()>& done, int index, bool playSE = true);
    /// Draws a state without taking it.
    void changeTexture(const std::function<void()>& done, int index);
    void showIndex(int index) { changeTexture({}, index); }
    /// Whether it is away from its lowest state, and can be put back.
    bool getClosableSwitch() const;

    std::string getTemporaryKey(ShowType view = ShowType::Live) const;
    std::string getTemporaryKey(std::string_view name, ShowType view) const;
    /// These give the key that the state was stored under.
    std::string save(ShowType view = ShowType::Live) const;
    std::string save(std::string_view key) const;

    int getNumber() const { return number_; }
    void setNumber(int number) { number_ = number; }
    int getIndex() const { return index_; }
    /// Changes neither the picture nor the flag.
    void setIndex(int index) { index_ = index; }
    int getMinIndex() const { return minIndex_; }
    void setMinIndex(int index) { minIndex_ = index; }
    int getMaxIndex() const { return maxIndex_; }
    void setMaxIndex(int index) { maxIndex_ = index; }
    AddType getAddType() const { return addType_; }
    void setAddType(AddType type) { addType_ = type; }
    const std::string& getCustumFlagKey() const { return customFlagKey_; }
    void setCustumFlagKey(std::string_view key) { customFlagKey_ = key; }

private:
    int startIndex(const ValueMap& entry, const Value& answer, std::string_view name, ShowType view) const;
    /// A state that the entry, its flag or its answer gives, brought into what the switch can draw.
    int keptIndex(int index, std::string_view key) const;
    void addImageForAddType(int index);
    void addSupplements(int index);
    void addSupplementsCustom(ShowType view);

    int number_ = 0;
    int index_ = 0;
    int minIndex_ = 0;
    int maxIndex_ = 0;
    AddType addType_ = AddType::Swap;
    std::string customFlagKey_;
    /// By state, then by flag.
    ValueMap stateSupplements_;
    ValueVector customSupplements_;
    std::vector<Handle<Node>> stateNodes_;
    std::vector<Handle<Node>> customNodes_;
    /// One for each state above the lowest; null where the picture is missing.
    std::vector<Handle<Node>> overlays_;
};

} // namespace obrin
