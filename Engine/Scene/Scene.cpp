/*
 * Gives layers and scenes the window's fixed size; a scene made with a null layer starts without
 * children.
 */
#include "Engine/Scene/Scene.h"

namespace obrin {

Layer* Layer::create()
{
    return make<Layer>();
}

Layer::Layer()
{
    Node::setSize(windowSize);
}

Scene* Scene::create(Node* layer)
{
    return make<Scene>(layer);
}

Scene::Scene(Node* layer) : layer_(layer)
{
    Node::setSize(windowSize);
    addChild(layer);
}

} // namespace obrin
