#pragma once

#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Engine/Base/Value.h"

namespace obrin {

/// A piece that the player drags into its place. All its points are in the space of the view it lies on.
class DragSprite : public EscapeStageSprite {
public:
    /// Null without its picture.
    static DragSprite* create(const ValueMap& entry, const Value& answer, Size viewSize);
    bool init(const ValueMap& entry, const Value& answer, Size viewSize);

    /// Lifts the piece when the touch begins (`pickUp`), and follows it afterwards. A solved piece stays.
    void drag(Vec2 touchPoint, Vec2 startPoint, bool pickUp);

    /// It lies in its place for good, and is neither dragged nor dropped again.
    bool isSolved() const { return solved_; }
    void markSolved() { solved_ = true; }

    Vec2 getDefaultPosition() const { return defaultPosition_; }
    void setDefaultPosition(Vec2 position) { defaultPosition_ = position; }
    /// How far a picked-up piece is lifted.
    Vec2 getSelectedDistance() const { return selectedDistance_; }
    void setSelectedDistance(Vec2 distance) { selectedDistance_ = distance; }
    /// Where the piece's position must be when it is dropped.
    const Rect& getEndRect() const { return endRect_; }
    void setEndRect(const Rect& rect) { endRect_ = rect; }
    const std::string& getEndFileName() const { return endFileName_; }
    void setEndFileName(std::string_view name) { endFileName_ = name; }
    double getBorderLeft() const { return borderLeft_; }
    void setBorderLeft(double x) { borderLeft_ = x; }
    double getBorderRight() const { return borderRight_; }
    void setBorderRight(double x) { borderRight_ = x; }
    double getBorderTop() const { return borderTop_; }
    void setBorderTop(double y) { borderTop_ = y; }
    double getBorderBottom() const { return borderBottom_; }
    void setBorderBottom(double y) { borderBottom_ = y; }

private:
    Vec2 defaultPosition_;
    Vec2 selectedDistance_;
    Rect endRect_;
    double borderLeft_ = 0;
    double borderRight_ = 0;
    double borderTop_ = 0;
    double borderBottom_ = 0;
    std::string endFileName_;
    bool solved_ = false;
};

} // namespace obrin
