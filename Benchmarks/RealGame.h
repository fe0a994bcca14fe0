#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Graphics/GlRenderer.h"
#include "Tests/Replay/Driver/Player.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace obrin {

class Texture;

/// The titles of the built catalogue, the tutorial's first.
inline constexpr std::string_view realTitles[]{"hut_0",      "hut_1",    "hut_2",   "oldhouse_0", "oldhouse_1",
                                               "oldhouse_2", "temple_0", "hotel_0", "icecream_0"};

/// The real game, with its resources and host, played off screen by a new player who has been let into the stage.
class RealGame {
public:
    static constexpr Size viewport{540, 1080};

    /// With files of `resourceFolders` in place of the built ones, as a title's files may differ from them.
    explicit RealGame(std::vector<std::string> resourceFolders = {});

    bool isRunning() const { return player_.isRunning(); }
    replay::Player& player() { return player_; }

    /// As the player enters a title: from the stage to the collection, and through the loading scene, which fetches it
    /// first when it must. False when the title is not in the catalogue or its stage does not come up.
    bool enterTitle(std::string_view key);
    /// The backs of the title being played.
    static std::vector<int> backs();
    /// As a warp that cuts to the back, once the game has settled.
    bool showBack(int back);

    /// Draws what the player sees, as the window does, and waits until it is drawn.
    void drawFrame();
    GlRenderer& renderer() { return *renderer_; }

private:
    replay::Player player_;
    std::unique_ptr<GlRenderer> renderer_;
};

/// One call of the renderer with a texture, in the window's points.
struct DrawnPicture {
    Handle<Texture> texture;
    std::vector<Vertex> vertices;
};

/// The pictures of what the director shows, in drawing order. Clips and distortions are left out: their content counts
/// as drawn.
std::vector<DrawnPicture> picturesOfFrame();

/// In bytes.
long long residentSetSize();

} // namespace obrin
