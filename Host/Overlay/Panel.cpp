/*
 * Shows a card over a shade that covers the game, and closes it when one of its buttons is tapped.
 * A derived panel puts its buttons on the card with `place` and registers them with `closeOnTap`;
 * the touch handler set up in the constructor looks them up when a touch ends. Other touches and
 * the wheel are taken without effect.
 */
#include "Host/Overlay/Panel.h"

#include "Engine/Scene/Events.h"
#include "Engine/Text/Label.h"
#include "Host/Overlay/Style.h"

namespace obrin::host {

namespace {

constexpr double cardWidth = 860;
constexpr double cornerRadius = 48;
constexpr Size buttonSize{520, 130};
constexpr double buttonFontSize = 52;

} // namespace

Panel::Panel(double cardHeight)
    : ColorLayer(style::shade), card_(style::roundedBox({cardWidth, cardHeight}, cornerRadius, style::paper))
{
    card_->setPosition(windowSize.center());
    addChild(card_);

    const auto release = [this](const Touch& touch) {
        const Choice* choice = choiceAt(touch.location);
        // A tap counts only when it starts and ends on the same button, so sliding off one cancels
        // it.
        if (choice && choice == choiceAt(touch.startLocation)) {
            removeFromParent();
            choice->chosen();
        }
    };
    Events::getInstance()->listenToTouches(
        this, {.began = [](const Touch&) { return true; }, .ended = release, .swallows = true});
    Events::getInstance()->listenToWheel(this, [](Vec2, double) { return true; });
}

void Panel::place(Node* node, double depth)
{
    // Heights count upwards from the card's bottom: on a card 512 high, a depth of 120 is a y of
    // 392.
    node->setPosition({card_->width() / 2, card_->height() - depth});
    card_->addChild(node);
}

void Panel::closeOnTap(Node* button, std::function<void()> chosen)
{
    choices_.push_back({button, std::move(chosen)});
}

Node* Panel::makeButton(std::string_view title)
{
    Node* button = style::roundedBox(buttonSize, buttonSize.height / 2, style::teal);
    Label* label = style::label(title, buttonFontSize, style::paper);
    label->setBold(true);
    // Long titles shrink and short ones are not enlarged. The room is 520 - 65 = 455, so a label
    // 910 wide is halved. The lower bound of 1 avoids dividing by zero for an empty title.
    label->setScale(std::min(1.0, (buttonSize.width - buttonSize.height / 2) / std::max(label->width(), 1.0)));
    label->setPosition(buttonSize.center());
    button->addChild(label);
    return button;
}

const Panel::Choice* Panel::choiceAt(Vec2 location) const
{
    for (const Choice& choice : choices_) {
        // The buttons are children of the card, so the touch is converted to the card's
        // coordinates before it is compared with their boxes.
        if (choice.button->boundingBox().contains(card_->toLocal(location))) {
            return &choice;
        }
    }
    return nullptr;
}

} // namespace obrin::host
