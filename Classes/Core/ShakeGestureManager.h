#pragma once

#include "Engine/Base/Singleton.h"

#include <functional>

namespace obrin {

class Node;
struct Acceleration;

/// Reports a shake of the device once, when the movement calms down after a strong one.
class ShakeGestureManager : public Singleton<ShakeGestureManager> {
public:
    ShakeGestureManager();
    ~ShakeGestureManager();

    void startShakeGesture();
    void stopShakeGesture();
    /// Heard only while the node is in the running scene.
    void addShakeGesture(Node* node, std::function<void()> onShake);

    /// True when this filtered sample ends a shake.
    bool analyzeShake(double x, double y, double z);

private:
    void addNotification();
    void onAcceleration(const Acceleration& sample);

    bool shaking_ = false;
    bool inBackground_ = false;
};

} // namespace obrin
