#pragma once

namespace obrin {

class Node;

/// The way buttons and cells grow or shrink under the finger, and find back to the scale they had.
class PressEffect {
public:
    explicit PressEffect(Node& node) : node_(node) {}

    void press(double factor);
    void release();
    /// Back at once, as after a completed tap.
    void snapBack();

private:
    Node& node_;
    double baseScale_ = 1;
    /// From a press until the node is back at its base scale.
    bool displaced_ = false;
};

} // namespace obrin
