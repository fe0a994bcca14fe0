#pragma once

#include "Classes/Widgets/GaugeSprite.h"

namespace obrin {

/// How far the player has come in the play title. It changes only when it is told to.
class ProgressBar : public GaugeSprite {
public:
    static ProgressBar* create(Size size);
    bool init(Size size);

    /// Shows the title's progress as it is now.
    void reload();
    /// Shows 100%, whatever the flags say.
    void full();

private:
    double valueFontSize() const;
    void createLayout();
    void animateGauge(double percent);
    void reloadDisplayLabel(double percent);

    Handle<Label> percentLabel_;
};

} // namespace obrin
