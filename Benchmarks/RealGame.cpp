/*
 * Drives a launched game from title to title and back to back for the benchmarks, and reports what
 * it draws and how much memory it holds. The constructor launches the player and makes the
 * renderer; entering a title and then warping to a back come after that, each step waiting for the
 * game to settle. Drawing goes through the shared director, either to the GL renderer or to one
 * that only records triangles.
 */
#include "Benchmarks/RealGame.h"

#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/ReplaceType.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/MainSprite.h"
#include "Classes/Runtime/Screens.h"
#include "Classes/Scenes/EscapeLoadingScene.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/Director.h"
#include "Engine/Scene/Scene.h"
#include "Tests/Replay/Driver/Sight.h"

#include <GLES2/gl2.h>

#include <fstream>
#include <optional>
#include <utility>

namespace obrin {
namespace {

constexpr double settleLimit = 60;

/// Keeps the triangles that have a texture, and goes into clips and distortions as if they were not there.
class RecordingRenderer final : public Renderer {
public:
    explicit RecordingRenderer(std::vector<DrawnPicture>& pictures) : pictures_(pictures) {}

    double pixelsPerPoint() const override { return RealGame::viewport.width / windowSize.width; }

    void fillTriangles(std::span<const Vertex> vertices, const Material& material) override
    {
        if (!material.texture || vertices.empty())
            return;
        // Each call adds its own entry, even when the texture is the same as before, so the order
        // and number of calls survive.
        DrawnPicture& picture = pictures_.emplace_back(DrawnPicture{material.texture, {}});
        for (Vertex vertex : vertices) {
            // The transform in force belongs to this call alone, so it is applied now and the
            // stored positions need no further context.
            vertex.position = transform().apply(vertex.position);
            picture.vertices.push_back(vertex);
        }
    }

    // The stencil's own drawing is never run, so a mask does not count as a picture.
    void clipToStencil(const ClipRule&, const Drawing&, const Drawing& content) override { content(); }
    void clipToRect(const Rect&, const Drawing& content) override { content(); }
    void distort(std::span<const Vertex>, const Drawing& content) override { content(); }

private:
    std::vector<DrawnPicture>& pictures_;
};

} // namespace

RealGame::RealGame(std::vector<std::string> resourceFolders)
{
    // The folders must be in place before the launch below.
    player_.installation().resourceFolders = std::move(resourceFolders);
    // Without a launch that settles, the renderer stays null, and drawFrame() uses it unchecked:
    // ask isRunning() first.
    if (player_.launch() && player_.settle(settleLimit))
        renderer_ = GlRenderer::create();
    else
        player_.kill();
}

bool RealGame::enterTitle(std::string_view key)
{
    EscapeDataManager* catalogue = EscapeDataManager::getInstance();
    std::optional<std::pair<CollectionMode, int>> place;
    catalogue->performAllTitleAction([&](CollectionMode mode, int index) {
        if (catalogue->getTitleNameWithIndex(index, mode) == key)
            place = {mode, index};
    });
    if (!place)
        return false;

    // As the player does, by way of the collection, which lets go of the title that was played.
    if (replay::sight::scene() == "stage") {
        Director::getInstance()->replaceScene(EscapeLoadingScene::createScene(LoadingType::GameToCollection));
        if (!player_.waitUntil([] { return replay::sight::scene() == "collection"; }, settleLimit) ||
            !player_.settle(settleLimit))
            return false;
    }
    catalogue->setSelectedCollectionMode(place->first);
    catalogue->setPlayTitleNum(place->second);
    Director::getInstance()->replaceScene(EscapeLoadingScene::createScene(LoadingType::EnterGame));
    // The scene's name alone would not tell which title came up, so the key is compared too.
    const bool entered = player_.waitUntil(
        [&] { return replay::sight::scene() == "stage" && catalogue->getPlayTitleName() == key; }, settleLimit);
    return entered && player_.settle(settleLimit);
}

std::vector<int> RealGame::backs()
{
    constexpr int highestBack = 300;
    std::vector<int> numbers;
    // Numbers may have gaps, so the search runs to the limit instead of stopping at the first
    // empty back.
    for (int back = 1; back <= highestBack; ++back) {
        if (!DataManager::sharedManager()->getBackData(back).empty())
            numbers.push_back(back);
    }
    return numbers;
}

bool RealGame::showBack(int back)
{
    GameScene* stage = GameScene::running();
    if (!stage)
        return false;
    stage->mainSprite()->warp(back, ReplaceType::Left);
    // The back is compared only after settling, so a warp that ends elsewhere gives false.
    return player_.settle(settleLimit) && DataManager::sharedManager()->getNowBack() == back;
}

void RealGame::drawFrame()
{
    renderer_->beginFrame({{}, viewport});
    Director::getInstance()->draw(*renderer_);
    renderer_->endFrame();
    glFinish();
}

std::vector<DrawnPicture> picturesOfFrame()
{
    std::vector<DrawnPicture> pictures;
    RecordingRenderer recorder(pictures);
    Director::getInstance()->draw(recorder);
    return pictures;
}

long long residentSetSize()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The label is six characters long and the figure is in kB: "VmRSS: 2048 kB" gives 2048 *
        // 1024 = 2097152.
        if (line.starts_with("VmRSS:"))
            return std::stoll(line.substr(6)) * 1024;
    }
    return 0;
}

} // namespace obrin
