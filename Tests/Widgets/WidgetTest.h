#pragma once

#include "Engine/Scene/Events.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {

/// A running scene to put widgets on, and the notes their callbacks leave.
class WidgetTest : public GameTest {
protected:
    WidgetTest() : scene(showScene()) {}

    template <class T>
    T* show(T* node, Vec2 position = {500, 500})
    {
        node->setPosition(position);
        scene->addChild(node);
        return node;
    }

    /// A callback of any signature that notes the text.
    auto noting(std::string text)
    {
        return [this, text](auto&&...) { notes += text; };
    }

    static Events& finger() { return *Events::getInstance(); }

    Scene* scene;
    std::string notes;
};

inline testing::Matcher<Vec2> isNear(double x, double y)
{
    return testing::AllOf(testing::Field(&Vec2::x, testing::DoubleNear(x, 0.01)),
                          testing::Field(&Vec2::y, testing::DoubleNear(y, 0.01)));
}

} // namespace obrin
