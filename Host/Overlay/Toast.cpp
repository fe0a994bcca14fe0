#include "Host/Overlay/Toast.h"

#include "Engine/Scene/Director.h"
#include "Engine/Text/Label.h"
#include "Host/Overlay/Style.h"

namespace obrin::host {

void showToast(std::string_view text)
{
    constexpr double seconds = 2;
    constexpr double height = 110;

    Label* label = style::label(text, 44, style::paper);
    Node* toast = style::roundedBox({label->width() + height, height}, height / 2, style::shade);
    label->setPosition(toast->size().center());
    toast->addChild(label);
    // At the foot of the screen, one line's height above its edge: below the clear screen's row of share and review
    // icons, which is the lowest thing that a notice follows.
    toast->setPosition(windowSize.at(0.5, 0) + Vec2{0, height});
    toast->startTimer("leave", seconds, [toast](double) { toast->removeFromParent(); });
    Director::getInstance()->overlay()->addChild(toast);
}

} // namespace obrin::host
