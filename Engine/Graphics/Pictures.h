#pragma once

#include "Engine/Base/Singleton.h"
#include "Engine/Graphics/FrameList.h"

#include <functional>
#include <map>

namespace obrin {

/// The pictures that are loaded: the frames of atlases by name, and single pictures by file. Main thread only.
/// What is released here lives on for as long as a sprite shows it.
class Pictures : public Singleton<Pictures> {
public:
    /// Adds the frames of the list, cut from the page. Where two atlases hold a name, the one loaded last has it.
    /// False, with a logged reason, when either file is missing or bad. Loading an atlas again changes nothing.
    bool loadAtlas(std::string_view frameList, std::string_view page);
    /// Reads and decodes on the worker thread; `done` is called on the main thread.
    void loadAtlasInBackground(std::string_view frameList, std::string_view page, std::function<void(bool)> done = {});
    bool isAtlasLoaded(std::string_view frameList) const;
    /// Forgets its frames and its page.
    void releaseAtlas(std::string_view frameList);

    /// These give null when there is no such picture.
    SpriteFrame* frameNamed(std::string_view name);
    SpriteFrame* frameFromFile(std::string_view file);
    Texture* texture(std::string_view file);
    void releaseTexture(std::string_view file);

    /// For running without resources. It hears every name asked of `frameNamed` and `frameFromFile`; where there is
    /// no such picture, a white one of the size it answers stands in, or none.
    using StandIn = std::function<std::optional<Size>(std::string_view name)>;
    void setStandIn(StandIn standIn);
    /// It hears the names for which those two give null.
    void setMissingListener(std::function<void(std::string_view name)> listener);

private:
    struct Atlas {
        std::string frameList;
        FramesByName frames;
    };

    bool addAtlas(std::string_view frameList, const ValueMap& contents, Texture* page);
    SpriteFrame* orStandIn(SpriteFrame* frame, std::string_view name);

    std::vector<Atlas> atlases_;
    std::map<std::string, Handle<Texture>, std::less<>> textures_;
    StandIn standIn_;
    std::function<void(std::string_view)> missingListener_;
};

} // namespace obrin
