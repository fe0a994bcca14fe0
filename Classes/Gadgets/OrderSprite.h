#pragma once

#include "Classes/Gadgets/AnchorSprite.h"

namespace obrin {

/// How a piece lifts. Any other number in the data jumps.
enum class OrderAnimateType { Jump = 0, Slide = 1, Grow = 2 };

/// One place in a row of pieces that the player rearranges. Its index names the picture it shows, 0 for none, and is
/// kept in a temporary flag.
class OrderSprite : public AnchorSprite {
public:
    static OrderSprite* create(const ValueMap& entry, Node* parent, const Value& answer, std::string_view header,
                               std::string_view groupKey, int number, const ValueVector& setItems,
                               ShowType view = ShowType::Live);
    bool init(const ValueMap& entry, Node* parent, const Value& answer, std::string_view header,
              std::string_view groupKey, int number, const ValueVector& setItems, ShowType view);

    /// Lifts the piece; an empty place answers false.
    void up(const std::function<void(bool)>& done);
    void down();
    /// Shows another picture, at rest.
    void change(int index, bool save, bool playSE);
    /// Fills an empty place with the selected item if `setItems` lists it, and rebuilds the back; otherwise false.
    void useItem(const Value& setItems, std::function<void(bool)> done);

    void saveIndex(ShowType view = ShowType::Live) const;
    std::string getTemporaryKey(std::string_view name, ShowType view = ShowType::Live) const;

    int getNumber() const { return number_; }
    void setNumber(int number) { number_ = number; }
    int getIndex() const { return index_; }
    void setIndex(int index) { index_ = index; }
    /// Whether it is lifted.
    bool getIsSelected() const { return isSelected_; }
    void setIsSelected(bool selected) { isSelected_ = selected; }
    Vec2 getDefaultPos() const { return defaultPos_; }
    void setDefaultPos(Vec2 position) { defaultPos_ = position; }
    Vec2 getDefaultScale() const { return defaultScale_; }
    void setDefaultScale(Vec2 scale) { defaultScale_ = scale; }
    /// From its resting place to its lifted one.
    Vec2 getDistance() const { return distance_; }
    void setDistance(Vec2 distance) { distance_ = distance; }
    double getAnimateScale() const { return animateScale_; }
    void setAnimateScale(double scale) { animateScale_ = scale; }
    OrderAnimateType getOrderAnimateType() const { return animateType_; }
    void setOrderAnimateType(OrderAnimateType type) { animateType_ = type; }
    const std::string& getCustumFlagKey() const { return customFlagKey_; }
    void setCustumFlagKey(std::string_view key) { customFlagKey_ = key; }

private:
    void showPictureOf(int index);
    void fixScale(Size before);
    void finishUsingItem(int index, double flag, int item);

    int number_ = 0;
    int index_ = 0;
    bool isSelected_ = false;
    Vec2 defaultPos_;
    Vec2 defaultScale_{1, 1};
    Vec2 distance_;
    double animateScale_ = 1;
    OrderAnimateType animateType_ = OrderAnimateType::Jump;
    std::string customFlagKey_;
};

} // namespace obrin
