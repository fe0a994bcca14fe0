#pragma once

#include "Engine/Graphics/Sprite.h"

namespace obrin {

class Label;

enum class LabelPos { Center, LeftEnd, RightEnd };

/// A bar that fills its back from one side, with an optional value and title.
class GaugeSprite : public Sprite {
public:
    /// A green bar on grey.
    static GaugeSprite* create(Size size);
    static GaugeSprite* create(Sprite* bar, Sprite* back);
    bool init(Sprite* bar, Sprite* back);

    double getDuration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }

    Sprite* getBar() const { return bar_; }
    /// The point of the bar, in fractions, that it grows from; (0, 0.5) fills from the left.
    void setMidPoint(Vec2 point);
    /// Not clamped. Only an animated change calls `done`.
    void setPercentage(double percent, bool animate = false, double duration = 0, double delay = 0,
                       std::function<void(bool)> done = {});
    /// Divides the gauge into this many parts with tick marks.
    void addMeter(int count);

    /// Only sets the text when the value label exists already.
    void createDisplayLabel(std::string_view text, double fontSize);
    /// Null until it is created; the setters do nothing until then.
    Label* getDisplayLabel() const;
    void setDisplayString(std::string_view text);
    void setDisplayLabelPos(Vec2 position);
    void setDisplayLabelPos(LabelPos place);

    void createTitleLabel(std::string_view text, double fontSize, bool outlined = true,
                          Color4B color = withAlpha(colors::white, 255));
    /// Null until it is created; the setters do nothing until then.
    Label* getTitleLabel() const;
    void setTitleString(std::string_view text);
    void setTitleLabelPos(Vec2 position);
    void setTitleLabelPos(LabelPos place);

protected:
    /// A centred label in the gauges' font, added as a child.
    Label* addLabel(std::string_view text, double fontSize, Color4B color, double outlineWidth);

private:
    void createGaugeBack(Sprite* back);
    void createGauge(Sprite* bar);
    Vec2 positionFor(const Label& label, LabelPos place) const;

    double duration_ = 0.3;
    Handle<Sprite> bar_;
    Handle<Label> displayLabel_;
    Handle<Label> titleLabel_;
};

} // namespace obrin
