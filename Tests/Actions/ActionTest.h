#pragma once

#include "Engine/Actions/Actions.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {

/// A node in a running scene, and call steps that write down that they ran.
class ActionTest : public EngineTest {
protected:
    ActionTest() : scene(showScene()), node(addNode()) {}

    Node* addNode()
    {
        Node* added = Node::create();
        scene->addChild(added);
        return added;
    }

    Action say(char letter)
    {
        return act::call([this, letter] { said += letter; });
    }

    /// One frame of any length.
    static void tick(double seconds) { Director::getInstance()->tick(seconds); }

    Scene* scene;
    Node* node;
    std::string said;
};

} // namespace obrin
