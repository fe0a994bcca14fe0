#pragma once

#include "Engine/Base/Value.h"
#include "Engine/Graphics/ColorLayer.h"

namespace obrin {

/// A short story in pictures, during which every touch is swallowed. Each step fades its pictures in, holds them, and
/// fades them out while the next step begins.
///
/// The story has a list for each step under "images" and "images_remove" (children of the node to fade out), a sound
/// for each under "ses" (one more sounds at the end), and "duration", "fullScreen" (pictures stay) and "whiteBack".
class AnimateLayer : public ColorLayer {
public:
    using Done = std::function<void(AnimateLayer*)>;

    /// The rectangle's origin is the pictures' centre. The layer removes itself after `done`.
    static AnimateLayer* create(const ValueMap& config, const Rect& rect, Node* node, Done done);
    bool init(const ValueMap& config, const Rect& rect, Node* node, Done done);

    /// Seconds of a fade-in.
    double getDuration() const { return duration_; }
    void setDuration(double seconds) { duration_ = seconds; }
    /// Not owned: the layer may well be its child.
    Node* getNode() const { return node_; }
    void setNode(Node* node) { node_ = node; }

protected:
    ~AnimateLayer() override;

private:
    void showAnimateImage(int step);
    NodeList addPictures(int step);
    Action entrance(int step, const NodeList& pictures);
    Node* addHidden(Node* picture);
    double fadeOutSeconds() const { return 1.2 * duration_; }
    int stepCount() const;
    void finish();

    ValueMap config_;
    Rect rect_;
    Node* node_ = nullptr;
    Done done_;
    double duration_ = 0.3;
};

} // namespace obrin
