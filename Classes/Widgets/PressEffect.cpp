/*
 * Scales a node on press and brings it back, by animation or at once. The displaced flag stays set
 * for the whole way back, so the base scale is read only while the node rests at it.
 */
#include "Classes/Widgets/PressEffect.h"

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Node.h"

namespace obrin {
namespace {

constexpr double scaleSeconds = 0.1;
constexpr int pressTag = 0x5052;

} // namespace

void PressEffect::press(double factor)
{
    // A new press on the way back, say at 1.05 with base 1, must keep base 1; otherwise a factor
    // of 1.1 would lead to 1.155.
    if (!displaced_)
        baseScale_ = node_.scale();
    displaced_ = true;
    node_.stopAction(pressTag);
    node_.run(act::scaleTo(scaleSeconds, baseScale_ * factor), pressTag);
}

void PressEffect::release()
{
    if (!displaced_)
        return;
    node_.stopAction(pressTag);
    node_.run(act::sequence({act::scaleTo(scaleSeconds, baseScale_), act::call([this] { displaced_ = false; })}),
              pressTag);
}

void PressEffect::snapBack()
{
    if (!displaced_)
        return;
    displaced_ = false;
    node_.stopAction(pressTag);
    node_.setScale(baseScale_);
}

} // namespace obrin
