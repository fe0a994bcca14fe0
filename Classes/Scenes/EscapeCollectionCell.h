#pragma once

#include "Classes/Widgets/VLCollectionViewCell.h"
#include "Engine/Text/Label.h"

namespace obrin {

/// A title's tile in the collection: its icon, a badge in the corner, two small text plates and a cover.
class EscapeCollectionCell : public VLCollectionViewCell {
public:
    static EscapeCollectionCell* create(int index, int row, Size size);
    bool init(int index, int row, Size size);

    int getRow() const { return row_; }
    void setRow(int row) { row_ = row; }

    /// An empty name, or one that no loaded atlas has, shows no icon.
    void setIconSpriteFileName(std::string_view frameName);
    /// Null while no icon shows.
    SpriteFrame* getIconSpriteFrame() const;
    /// Yellow when cleared, else red. An empty name hides it.
    void setBadgeSpriteFileName(std::string_view frameName, bool cleared);
    /// An empty text hides its plate.
    void setFirstText(std::string_view text) { setSpecialText(firstTextSprite_, text, 0); }
    void setSecondText(std::string_view text) { setSpecialText(secondTextSprite_, text, 1); }

    Sprite* getBaseSprite() const { return baseSprite_; }
    /// The dark cover with the keyhole; hidden at first.
    Sprite* getCoverSprite() const { return coverSprite_; }
    /// A line under the keyhole that says what opens the title; an empty text shows none.
    void setCoverText(std::string_view text);

private:
    void createContents();
    Sprite* addPlate(Color3B color, Color3B textColor);
    void setSpecialText(Sprite* plate, std::string_view text, int slot);
    double badgeHeight() const;
    Vec2 badgePosition() const;

    Handle<Sprite> baseSprite_;
    Handle<Sprite> badgeSprite_;
    Handle<Sprite> coverSprite_;
    Handle<Label> coverText_;
    Handle<Sprite> iconSprite_;
    Handle<Sprite> firstTextSprite_;
    Handle<Sprite> secondTextSprite_;
    int row_ = 0;
};

} // namespace obrin
