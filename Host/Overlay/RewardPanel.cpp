/*
 * Runs a short countdown on a card and tells one callback whether the reward was earned. The
 * constructor builds the card and starts the timer that feeds countDown, which lowers secondsLeft_
 * and redraws the number and the dial. When the time is up, showReward puts a seal and a Close
 * button in their place. The cross can end the panel earlier, and its answer depends on
 * secondsLeft_.
 */
#include "Host/Overlay/RewardPanel.h"

#include "Engine/Graphics/DrawNode.h"
#include "Engine/Text/Label.h"
#include "Host/HostText.h"
#include "Host/Overlay/Style.h"

#include <cmath>

namespace obrin::host {

namespace {

constexpr double cardHeight = 1120;
constexpr double titleDepth = 150;
constexpr double dialDepth = 470;
constexpr double messageDepth = 780;
constexpr double buttonDepth = 980;
constexpr double dialRadius = 190;
constexpr double ringWidth = 34;
constexpr std::string_view countdownTimer = "countdown";

// Sine goes to x and cosine to y, so 0 degrees is (0, 190) at the top and 90 is (190, 0): the
// sweep runs clockwise.
Vec2 onDial(double degrees)
{
    return Vec2{std::sin(degreesToRadians(degrees)), std::cos(degreesToRadians(degrees))} * dialRadius;
}

} // namespace

RewardPanel::RewardPanel(std::function<void(bool rewarded)> closed)
    : Panel(cardHeight), closed_(std::move(closed)), dial_(DrawNode::create()),
      number_(style::label("", 170, style::teal)),
      message_(style::label(hostText(HostText::WaitForReward), 48, style::ink, textWidth))
{
    setName(nodeName);
    Label* title = style::label("Obrin", 96, style::teal);
    title->setBold(true);
    number_->setBold(true);
    place(title, titleDepth);
    place(dial_, dialDepth);
    place(number_, dialDepth);
    place(message_, messageDepth);
    addCloseCross();

    startTimer(countdownTimer, 0, [this](double seconds) { countDown(seconds); });
    // Takes no time off, but draws the 5 and the empty ring before the timer's first call.
    countDown(0);
}

void RewardPanel::addCloseCross()
{
    constexpr Size area{150, 150};
    constexpr double arm = 24;
    constexpr double stroke = 10;
    DrawNode* cross = DrawNode::create();
    cross->drawLine(area.center() - Vec2{arm, arm}, area.center() + Vec2{arm, arm}, stroke, style::ink);
    cross->drawLine(area.center() - Vec2{arm, -arm}, area.center() + Vec2{arm, -arm}, stroke, style::ink);
    cross->setName(closeButtonName);
    cross->setSize(area);
    cross->setAnchor({1, 1});
    cross->setPosition(card()->size().at(1, 1));
    card()->addChild(cross);
    // The comparison is made at the tap, not here: with 2 seconds left it gives false, after the
    // countdown true.
    closeOnTap(cross, [this] { closed_(secondsLeft_ <= 0); });
}

void RewardPanel::countDown(double seconds)
{
    secondsLeft_ -= seconds;
    if (secondsLeft_ <= 0) {
        // Without this, a later tick would call showReward again and add another button.
        stopTimer(countdownTimer);
        showReward();
        return;
    }
    // Rounded up, so 4.2 shows 5 and 0.3 shows 1; a 0 is never shown.
    number_->setText(std::to_string(std::lround(std::ceil(secondsLeft_))));
    drawDial();
}

void RewardPanel::drawDial()
{
    constexpr double degreesPerStep = 6;
    dial_->clear();
    // The ring is a disc of radius 207 with one of radius 173 laid over it, which leaves a band 34
    // wide around dialRadius.
    dial_->drawDot({}, dialRadius + ringWidth / 2, style::paleTeal);
    dial_->drawDot({}, dialRadius - ringWidth / 2, style::paper);
    const double swept = 360 * (1 - secondsLeft_ / countdownSeconds);
    for (int step = 0; step * degreesPerStep < swept; ++step) {
        const double from = step * degreesPerStep;
        // Short chords stand in for the arc, and the last is cut at the exact angle: for a sweep
        // of 100 degrees it runs from 96 to 100, not to 102.
        dial_->drawLine(onDial(from), onDial(std::min(from + degreesPerStep, swept)), ringWidth, style::teal);
    }
}

// The dial turns into a golden seal with a tick.
void RewardPanel::showReward()
{
    constexpr Vec2 tickCorner{-25, -70};
    number_->setVisible(false);
    dial_->clear();
    dial_->drawDot({}, dialRadius + ringWidth / 2, style::gold);
    dial_->drawLine({-90, -5}, tickCorner, ringWidth, style::paper);
    dial_->drawLine(tickCorner, {95, 70}, ringWidth, style::paper);
    message_->setText(hostText(HostText::RewardEarned));

    Node* button = makeButton(hostText(HostText::Close));
    place(button, buttonDepth);
    closeOnTap(button, [this] { closed_(true); });
}

} // namespace obrin::host
