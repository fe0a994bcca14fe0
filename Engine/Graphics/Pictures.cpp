/*
 * Loads atlases and single pictures, keeps them for lookup, and hands out sprite frames. An atlas
 * comes in either at once or by way of the worker thread; both ways end in addAtlas(), which puts
 * it at the front of the list that frameNamed() searches. Single pictures are kept as textures by
 * the path they were found at. Both frame lookups pass through orStandIn(), which settles what a
 * missing picture gives.
 */
#include "Engine/Graphics/Pictures.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Scene/Director.h"

#include <algorithm>

namespace obrin {

namespace {

std::optional<std::string> readPage(std::string_view page)
{
    auto bytes = FileSystem::getInstance()->readBytes(page);
    if (!bytes)
        logWarning("The atlas page %s cannot be read", page);
    return bytes;
}

} // namespace

bool Pictures::loadAtlas(std::string_view frameList, std::string_view page)
{
    if (isAtlasLoaded(frameList))
        return true;
    auto bytes = readPage(page);
    return bytes && addAtlas(frameList, FileSystem::getInstance()->readMap(frameList),
                             Texture::createWithEncoded(std::move(*bytes), page));
}

void Pictures::loadAtlasInBackground(std::string_view frameList, std::string_view page, std::function<void(bool)> done)
{
    struct Load {
        std::string frameList;
        std::string page;
        ValueMap contents;
        std::string bytes;
        std::optional<Image> pixels;
        PictureBudget::Share share;
    };
    // Both steps share this one object: the worker fills it, then the main thread moves the bytes,
    // pixels and share out of it. The names are copied because the caller's views may end before
    // the worker runs.
    const auto load = std::make_shared<Load>(Load{std::string(frameList), std::string(page)});

    const auto read = [load] {
        auto bytes = readPage(load->page);
        // Leaves `bytes` empty, which the main thread's step takes as failure; `pixels` alone
        // could not tell, being unset for a page beyond the budget too.
        if (!bytes)
            return;
        load->contents = FileSystem::getInstance()->readMap(load->frameList);
        load->bytes = std::move(*bytes);
        load->pixels =
            PictureBudget::getInstance()->decode(load->bytes, load->page, PictureBudget::Thread::Worker, load->share);
    };
    const auto add = [load, done = std::move(done)] {
        Pictures* pictures = getInstance();
        // A page beyond the budget still gives its frames, which draw as nothing.
        const bool decoded = !load->pixels || !load->pixels->empty();
        // Checked here because the same atlas may have been loaded while the worker was reading;
        // `done` then still hears true.
        if (decoded && !load->bytes.empty() && !pictures->isAtlasLoaded(load->frameList)) {
            pictures->addAtlas(load->frameList, load->contents,
                               Texture::createWithEncoded(std::move(load->bytes), load->page,
                                                          std::move(load->pixels).value_or(Image()),
                                                          std::move(load->share)));
        }
        if (done)
            done(pictures->isAtlasLoaded(load->frameList));
    };
    Director::getInstance()->runInBackground(read, add);
}

bool Pictures::addAtlas(std::string_view frameList, const ValueMap& contents, Texture* page)
{
    auto frames = page ? readFrameList(contents, *page, frameList) : std::nullopt;
    // The search stops at its first hit, so the front place lets the newest atlas win. After
    // loading A and then B, both with one name, B answers; releasing B brings A's frame back.
    if (frames)
        atlases_.insert(atlases_.begin(), {std::string(frameList), std::move(*frames)});
    return frames.has_value();
}

bool Pictures::isAtlasLoaded(std::string_view frameList) const
{
    return std::ranges::find(atlases_, frameList, &Atlas::frameList) != atlases_.end();
}

void Pictures::releaseAtlas(std::string_view frameList)
{
    std::erase_if(atlases_, [&](const Atlas& atlas) { return atlas.frameList == frameList; });
}

SpriteFrame* Pictures::frameNamed(std::string_view name)
{
    for (const Atlas& atlas : atlases_) {
        if (const auto found = atlas.frames.find(name); found != atlas.frames.end())
            return orStandIn(found->second, name);
    }
    return orStandIn(nullptr, name);
}

SpriteFrame* Pictures::frameFromFile(std::string_view file)
{
    Texture* whole = texture(file);
    return orStandIn(
        whole ? SpriteFrame::create(whole, SpriteFrame::Layout::untrimmed(whole->bounds()), file) : nullptr, file);
}

Texture* Pictures::texture(std::string_view file)
{
    // Kept by path: with other search paths, the same name is another file.
    FileSystem* files = FileSystem::getInstance();
    if (!files->fileExists(file))
        return nullptr;
    const std::string path = files->find(file);
    if (const auto found = textures_.find(path); found != textures_.end())
        return found->second;

    auto bytes = files->readBytes(path);
    Texture* loaded = bytes ? Texture::createWithEncoded(std::move(*bytes), file) : nullptr;
    if (loaded)
        textures_.emplace(path, loaded);
    return loaded;
}

void Pictures::releaseTexture(std::string_view file)
{
    // One name can stand for several paths when the search paths have changed, so every entry that
    // matches by path or by texture name goes.
    std::erase_if(textures_, [&](const auto& entry) { return entry.first == file || entry.second->name() == file; });
}

void Pictures::setStandIn(StandIn standIn)
{
    standIn_ = std::move(standIn);
}

void Pictures::setMissingListener(std::function<void(std::string_view)> listener)
{
    missingListener_ = std::move(listener);
}

SpriteFrame* Pictures::orStandIn(SpriteFrame* frame, std::string_view name)
{
    const auto size = standIn_ ? standIn_(name) : std::nullopt;
    if (!frame && !size && missingListener_)
        missingListener_(name);
    if (frame || !size)
        return frame;
    return SpriteFrame::create(nullptr, SpriteFrame::Layout::untrimmed({{}, *size}), name);
}

} // namespace obrin
