#pragma once

#include "Classes/Core/ShowType.h"
#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Engine/Base/Value.h"

namespace obrin {

/// A picture laid over a back at a point relative to it, and scaled to line up with it. The base of most gadgets.
class AnchorSprite : public EscapeStageSprite {
public:
    enum class Conditions { Check, Skip };

    /// Covers a parent of that size exactly, turning and scaling about the anchor. Null without the picture.
    static AnchorSprite* create(Vec2 anchor, Size parentSize, std::string_view fileName);
    static AnchorSprite* create(Vec2 anchor, Size parentSize, bool invisible, std::string_view fileName);
    /// From an entry of a back's data, whose "name" replaces `fileName`. It is placed for the parent, but not added.
    static AnchorSprite* create(const ValueMap& entry, Node* parent, std::string_view fileName = {},
                                ShowType view = ShowType::Live, Conditions conditions = Conditions::Check);

    bool init(Vec2 anchor, Size parentSize, bool invisible, std::string_view fileName);
    bool init(const ValueMap& entry, Node* parent, std::string_view fileName, ShowType view,
              Conditions conditions = Conditions::Check);

    /// Scales it to the parent's width, times the two MultiScale factors.
    void setMultipleScale(const Node* parent);
    void setAppendButtonIndexToKeyWithMap(const ValueMap& entry);

    /// Its conditions did not hold: it shows nothing and does not answer the player.
    bool getDisabled() const { return disabled_; }
    void setDisabled(bool disabled) { disabled_ = disabled; }
    bool getAppendButtonIndexToKey() const { return appendButtonIndexToKey_; }
    void setAppendButtonIndexToKey(bool append) { appendButtonIndexToKey_ = append; }
    const std::string& getPlaySE() const { return playSE_; }
    void setPlaySE(std::string_view sound) { playSE_ = sound; }
    double getVolume() const { return volume_; }
    void setVolume(double volume) { volume_ = volume; }
    double getMultiScaleX() const { return multiScale_.x; }
    void setMultiScaleX(double factor) { multiScale_.x = factor; }
    double getMultiScaleY() const { return multiScale_.y; }
    void setMultiScaleY(double factor) { multiScale_.y = factor; }

protected:
    void playSound() const;
    /// The temporary flag of a gadget that was given no key of its own.
    std::string builtKey(std::string_view stem, int number, ShowType view) const;

private:
    void placeOver(const Node& parent, const ValueMap& entry);

    std::string playSE_;
    double volume_ = 1;
    Vec2 multiScale_{1, 1};
    bool disabled_ = false;
    bool appendButtonIndexToKey_ = false;
};

} // namespace obrin
