#pragma once

#include "Engine/Base/Value.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin {

class DrawNode;

/// An unlock-pattern pad: a stroke from area to area spells a passcode.
///
/// Points and widths are in the pad's own units. `onItem` chooses the close-up's passcode over the stage's.
class PatternSprite : public Sprite {
public:
    /// Scaled to cover the parent, but not added to it.
    static PatternSprite* create(const Node* parent);
    bool init(const Node* parent);

    /// One position of the finger.
    void drag(Vec2 point, bool onItem);
    /// The finger is lifted.
    void end(bool onItem);
    void clear(bool onItem);
    /// Judges the pattern: a wrong one is wiped. `done` gets the verdict from an action that runs on `view`.
    void check(Node* view, const ValueMap& answer, const ValueMap& pattern, bool onItem,
               std::function<void(bool)> done);

    bool hasArea(int index) const;
    Vec2 getCenterOnStartArea(int index) const;
    DrawNode* drawLineOnPattern(Vec2 from, Vec2 to);
    void drawDotOnPattern(Vec2 point);

    /// In fractions of the pad.
    const std::vector<Vec2>& getStartAreas() const { return startAreas_; }
    void setStartAreas(std::vector<Vec2> areas) { startAreas_ = std::move(areas); }
    /// The areas a stroke may start from; empty for any.
    const std::vector<int>& getNeedStartIndexs() const { return needStartIndexes_; }
    void setNeedStartIndexs(std::vector<int> indexes) { needStartIndexes_ = std::move(indexes); }
    /// Whether an area may be passed a second time.
    bool getAllowDuplicate() const { return allowDuplicate_; }
    void setAllowDuplicate(bool allow) { allowDuplicate_ = allow; }
    /// Whether the areas are given by their centres, and not by their lower left corners.
    bool getCenteringAnchor() const { return centeringAnchor_; }
    void setCenteringAnchor(bool centering) { centeringAnchor_ = centering; }
    /// Unlike the other widths, in the units of the view's parent.
    double getLineWidth() const { return lineWidth_; }
    void setLineWidth(double width) { lineWidth_ = width; }
    double getDotWidth() const { return dotWidth_; }
    void setDotWidth(double radius) { dotWidth_ = radius; }
    /// The side of the square in which a stroke starts, and of the one that a moving stroke must enter.
    double getStartAreaWidth() const { return startAreaWidth_; }
    void setStartAreaWidth(double width) { startAreaWidth_ = width; }
    double getEndAreaWidth() const { return endAreaWidth_; }
    void setEndAreaWidth(double width) { endAreaWidth_ = width; }
    Color4B getLineColor() const { return lineColor_; }
    void setLineColor(Color4B color) { lineColor_ = color; }
    const std::string& getPlaySE() const { return playSE_; }
    /// Kept for the data only: the check reads the answer from its map.
    const std::string& getAnswer() const { return answer_; }
    void setAnswer(std::string_view answer) { answer_ = answer; }
    void setPlaySE(std::string_view sound) { playSE_ = sound; }

private:
    bool isInside(Vec2 point, int area, double side) const;
    bool mayStartAt(int area) const;
    bool mayReach(int area, bool onItem) const;
    void startStroke(Vec2 point, bool onItem);
    void continueStroke(Vec2 point, bool onItem);
    void reach(int area, bool onItem);
    void addNewLine(Vec2 point);
    void drawSegment(DrawNode& line, Vec2 from, Vec2 to) const;

    /// The centre of the last area reached.
    Vec2 strokeAnchor_;
    /// One for each area reached; the last follows the finger.
    std::vector<Handle<DrawNode>> lines_;
    std::vector<Vec2> startAreas_;
    std::vector<int> needStartIndexes_;
    std::string playSE_;
    std::string answer_;
    Color4B lineColor_{255, 255, 255};
    double lineWidth_ = 0;
    double dotWidth_ = 0;
    double startAreaWidth_ = 0;
    double endAreaWidth_ = 0;
    bool allowDuplicate_ = false;
    bool centeringAnchor_ = false;
};

} // namespace obrin
