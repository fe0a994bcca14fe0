#pragma once

#include "Engine/Graphics/Sprite.h"

namespace obrin {

struct PieChartDetail {
    std::string text;
    /// The slice's share, in any unit.
    double value = 0;
    /// Six hex digits.
    std::string color;
};

/// A pie chart, cut from a round picture, whose slices sweep open clockwise.
class VLPieChart : public Sprite {
public:
    /// Null when there is no such frame.
    static VLPieChart* create(std::string_view frameName);
    bool initWithFileName(std::string_view frameName);

    bool getIsAnimate() const { return isAnimate_; }
    void setIsAnimate(bool animate) { isAnimate_ = animate; }
    /// Replaces the slices.
    void addPieChartDetails(std::vector<PieChartDetail> details) { details_ = std::move(details); }
    /// Builds the slices, joins the parent and starts the sweep.
    void showPieChart(Node* parent);

private:
    void showAnimation(double currentPercent, const std::vector<double>& cumulative, double total);

    std::vector<PieChartDetail> details_;
    bool isAnimate_ = true;
};

} // namespace obrin
