/*
 * Turns accelerometer samples into shake events. The constructor registers the listeners, but it
 * is startShakeGesture that switches the sensor on. Each sample is filtered and its strength
 * compared with two thresholds, and events::shake is posted when a shake ends, which reaches the
 * callbacks given to addShakeGesture. Whether a shake is under way is carried from sample to
 * sample, so their order matters.
 */
#include "Classes/Core/ShakeGestureManager.h"

#include "Classes/Core/AccelerometerFilter.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/GameEvents.h"
#include "Classes/Utils/NativeBridge.h"
#include "Engine/Base/Log.h"

namespace obrin {
namespace {

constexpr int listenerPriority = 1;
constexpr double sampleRate = 10;
constexpr double cutoffFrequency = 5;

/// The strength above which a shake starts, and the one below which it ends.
struct Thresholds {
    double start;
    double end;
};

// The end lies below the start, so a strength that wavers around one value does not start and end
// a shake over and over.
Thresholds thresholds()
{
    // A tablet is heavier, and so is shaken more gently.
    if (!NativeBridge::isTablet())
        return {1.0, 0.9};
    return Common::isAndroid() ? Thresholds{0.55, 0.45} : Thresholds{0.62, 0.52};
}

} // namespace

ShakeGestureManager::ShakeGestureManager()
{
    logInfo("ShakeGestureManagerを初期化");
    addNotification();
}

ShakeGestureManager::~ShakeGestureManager()
{
    logInfo("ShakeGestureManagerの解放。呼ばれたらおかしい。");
}

// To be called once, as a second set of listeners would judge each sample twice. The listeners
// hold `this` and are not taken off here, so the manager has to outlive them.
void ShakeGestureManager::addNotification()
{
    Events* dispatcher = Events::getInstance();
    dispatcher->listenWithPriority(listenerPriority, events::willEnterForeground, [this](const Value&) {
        inBackground_ = false;
        logInfo("バックグラウンドから復帰した。ShakeGestureManager");
    });
    dispatcher->listenWithPriority(listenerPriority, events::didEnterForeground, [this](const Value&) {
        inBackground_ = true;
        logInfo("バックグラウンドに入った。ShakeGestureManager");
    });
    dispatcher->listenToAcceleration(nullptr, [this](const Acceleration& sample) { onAcceleration(sample); });
}

void ShakeGestureManager::startShakeGesture()
{
    Events::getInstance()->setAccelerometerEnabled(true);
}

void ShakeGestureManager::stopShakeGesture()
{
    // Starts are not counted: one stop switches the sensor off for every listener.
    Events::getInstance()->setAccelerometerEnabled(false);
}

void ShakeGestureManager::addShakeGesture(Node* node, std::function<void()> onShake)
{
    // An empty function is not registered, since calling it would throw.
    if (onShake)
        Events::getInstance()->listen(node, events::shake, [onShake = std::move(onShake)](const Value&) { onShake(); });
}

void ShakeGestureManager::onAcceleration(const Acceleration& sample)
{
    if (inBackground_)
        return;

    // Each sample is judged by itself: the thresholds are those of a filter that starts from rest.
    LowpassFilter* filter = LowpassFilter::create(sampleRate, cutoffFrequency);
    filter->addAcceleration(sample);
    const Acceleration& filtered = filter->filtered();
    if (analyzeShake(filtered.x, filtered.y, filtered.z)) {
        logInfo("シェイク機能を検知しました。");
        Events::getInstance()->post(events::shake);
    }
}

bool ShakeGestureManager::analyzeShake(double x, double y, double z)
{
    const double strength = AccelerometerFilter::norm(x, y, z);
    const bool wasShaking = shaking_;
    // On a phone 1.2 starts a shake, 0.95 keeps it going and 0.8 ends it, which returns true. From
    // rest, 0.95 starts nothing.
    shaking_ = wasShaking ? strength >= thresholds().end : strength > thresholds().start;
    return wasShaking && !shaking_;
}

} // namespace obrin
