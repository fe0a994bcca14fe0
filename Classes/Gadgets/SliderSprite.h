#pragma once

#include "Classes/Gadgets/AnchorSprite.h"

namespace obrin {

enum class SlideDirection { Forward = 0, Backward = 1 };

/// A slider: each tap moves it to the next of its stops. The stop's index is kept in a temporary flag.
class SliderSprite : public AnchorSprite {
public:
    static SliderSprite* create(const ValueMap& entry, const Value& answer, std::string_view header, int number,
                                Node* parent, std::string_view groupKey, ShowType view = ShowType::Live);
    bool init(const ValueMap& entry, const Value& answer, std::string_view header, int number, Node* parent,
              std::string_view groupKey, ShowType view);

    /// Moves to the next stop; `done` is called once that is stored.
    void slide(std::function<void()> done);
    /// Stands at a stop at once, without taking it. It stays where it is when there is no such stop.
    void showIndex(int index);
    void save(ShowType view = ShowType::Live) const;
    void save(std::string_view key) const;

    std::string getTemporaryKey(std::string_view header, ShowType view = ShowType::Live) const;

    int getNumber() const { return number_; }
    void setNumber(int number) { number_ = number; }
    int getPosIndex() const { return posIndex_; }
    void setPosIndex(int index) { posIndex_ = index; }
    double getDuration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    const std::string& getCustomFlagKey() const { return customFlagKey_; }
    void setCustomFlagKey(std::string_view key) { customFlagKey_ = key; }
    const std::string& getHeaderName() const { return headerName_; }
    void setHeaderName(std::string_view name) { headerName_ = name; }
    /// Whether it goes back and forth instead of jumping from the last stop to the first.
    bool getIsReverse() const { return isReverse_; }
    void setIsReverse(bool reverse) { isReverse_ = reverse; }
    SlideDirection getSlideDirection() const { return direction_; }

private:
    void addPositions(const ValueMap& entry, const Node* parent);
    void setDefaultPosition(const Value& answer, ShowType view);
    void addMarks(const ValueMap& picturesByFlag);
    void advance();

    int number_ = 0;
    int posIndex_ = 0;
    double duration_ = 0.3;
    std::string customFlagKey_;
    std::string headerName_;
    bool isReverse_ = false;
    SlideDirection direction_ = SlideDirection::Forward;
    std::vector<Vec2> stops_;
};

} // namespace obrin
