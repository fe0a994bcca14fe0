#pragma once

#include "Engine/Graphics/Sprite.h"

namespace obrin {

/// The settings of a row of dots.
struct SwithInfo {
    /// The frame name of one dot.
    std::string text;
    int count = 1;
    /// Seconds until the next dot lights.
    double interval = 0;
    /// Of the whole row.
    double width = 0;
};

/// Shows that the game is busy: a turning picture, or a row of dots along which a light walks.
/// Without its picture it is empty, never null.
class VLIndicator : public Sprite {
public:
    static VLIndicator* create(std::string_view frameName = "loading.png");
    static VLIndicator* create(const SwithInfo& info);
    bool init(std::string_view frameName);
    bool init(const SwithInfo& info);

protected:
    ~VLIndicator() override;

private:
    void rotateIndicator();
    void switchIndicator(int step, const SwithInfo& info);
};

} // namespace obrin
