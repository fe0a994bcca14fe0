#pragma once

#include "Classes/Gadgets/AnchorSprite.h"

#include <optional>

namespace obrin {

/// A dial: each tap turns it by a fixed angle. Its position is kept in a temporary flag.
class RotateSprite : public AnchorSprite {
public:
    /// How many digits of an answer text belong to one dial.
    static constexpr int answerDigits = 2;

    static RotateSprite* create(std::string_view header, Node* parent, const ValueMap& entry, const Value& answer,
                                int number, std::string_view groupKey, ShowType view = ShowType::Live);
    bool init(std::string_view header, Node* parent, const ValueMap& entry, const Value& answer, int number,
              std::string_view groupKey, ShowType view);

    /// Turns one step; `done` is called once the new position is stored.
    void rotate(std::function<void()> done, ShowType view = ShowType::Live);
    /// Shows a position at once, without taking it.
    void showIndex(int index);
    void save(ShowType view = ShowType::Live) const;

    std::string getTemporaryKey(ShowType view = ShowType::Live) const;
    std::string getTemporaryKey(std::string_view header, ShowType view) const;

    int getNumber() const { return number_; }
    void setNumber(int number) { number_ = number; }
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    /// The number of positions; negative for a dial that turns anticlockwise.
    int getMaxIndex() const;
    double getDuration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    double getRotateAngle() const { return rotateAngle_; }
    void setRotateAngle(double angle) { rotateAngle_ = angle; }
    double getMaxRotateAngle() const { return maxRotateAngle_; }
    void setMaxRotateAngle(double angle) { maxRotateAngle_ = angle; }
    const std::string& getHeaderName() const { return headerName_; }
    void setHeaderName(std::string_view name) { headerName_ = name; }
    /// The picture that flashes over the dial on a tap; empty for none.
    const std::string& getFlashFileName() const { return flashFileName_; }
    void setFlashFileName(std::string_view name) { flashFileName_ = name; }
    const std::string& getCustumFlagKey() const { return customFlagKey_; }
    void setCustumFlagKey(std::string_view key) { customFlagKey_ = key; }

private:
    int startIndex(const ValueMap& entry, const Value& answer, ShowType view) const;

    int number_ = 0;
    int index_ = 0;
    double duration_ = 0;
    double rotateAngle_ = 0;
    double maxRotateAngle_ = 0;
    /// Set for a dial that springs back after each turn.
    std::optional<double> reverseDelay_;
    std::string headerName_;
    std::string flashFileName_;
    std::string customFlagKey_;
};

} // namespace obrin
