#pragma once

#include "Engine/Graphics/ColorLayer.h"

namespace obrin {

class Label;

/// Dims what lies below while the player has to wait, and takes every touch in its area. Its creator removes it.
class VLLoadingScene : public ColorLayer {
public:
    static VLLoadingScene* create(Size size, std::string_view text);
    /// A scene of one overlay without a text.
    static Scene* createScene();

    bool init(Size size, std::string_view text);
    /// The text under the indicator.
    void setShowText(std::string_view text);

protected:
    ~VLLoadingScene() override;

private:
    void createListener();
    void createIndicator(std::string_view text);

    Handle<Label> label_;
};

} // namespace obrin
