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
    toast->setPosition(windowSize.at(0.5, 0.15));
    toast->startTimer("leave", seconds, [toast](double) { toast->removeFromParent(); });
    Director::getInstance()->overlay()->addChild(toast);
}

} // namespace obrin::host
