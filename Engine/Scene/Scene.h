#pragma once

#include "Engine/Scene/Node.h"

namespace obrin {

/// The game always sees a window of this many points, whatever the real one measures.
inline constexpr Size windowSize{1080, 2160};

/// A node as large as the window, anchored at its lower left corner.
class Layer : public Node {
public:
    static Layer* create();
    Layer();
};

/// The root of what is on screen: one layer, and whatever is laid over it.
class Scene : public Node {
public:
    static Scene* create(Node* layer = nullptr);
    explicit Scene(Node* layer);

    /// The layer the scene was made with.
    Node* layer() const { return layer_; }

private:
    Handle<Node> layer_;
};

} // namespace obrin
