/*
 * Turns an atlas's property list into sprite frames cut from its page. Each entry is read into a
 * layout and checked against the page and the frame's full size before a SpriteFrame is made. One
 * impossible entry rejects the whole list, so a caller gets all the frames or none.
 */
#include "Engine/Graphics/FrameList.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/Value.h"

namespace obrin {

namespace {

// Written so that a number that is none fails it.
bool liesWithin(const Rect& rect, Size bounds)
{
    return rect.left() >= 0 && rect.bottom() >= 0 && rect.size.width >= 0 && rect.size.height >= 0 &&
           rect.right() <= bounds.width && rect.top() <= bounds.height;
}

std::optional<SpriteFrame::Layout> readLayout(const ValueMap& entry, Size page)
{
    // These two have no fallback. An absent full size means that nothing was trimmed, and absent
    // offsets count as 0.
    if (!entry.has("width") || !entry.has("height"))
        return std::nullopt;

    const auto number = [&](std::string_view key, double absent = 0) {
        return entry.has(key) ? entry[key].asDouble() : absent;
    };
    const Size stored{number("width"), number("height")};
    const Size full{number("fullWidth", stored.width), number("fullHeight", stored.height)};
    const SpriteFrame::Layout layout{
        .source = {{number("x"), number("y")}, stored},
        .size = full,
        .shown = {{number("left"), full.height - number("top") - stored.height}, stored},
    };
    const bool fits = liesWithin(layout.source, page) && liesWithin(layout.shown, full) &&
                      liesWithin({{}, full}, {Image::longestSide, Image::longestSide});
    return fits ? std::optional(layout) : std::nullopt;
}

} // namespace

std::optional<FramesByName> readFrameList(const ValueMap& contents, Texture& page, std::string_view fileName)
{
    if (!contents["frames"].isMap()) {
        logWarning("The atlas %s is missing or lists no frames", fileName);
        return std::nullopt;
    }

    FramesByName frames;
    for (const auto& [name, entry] : contents["frames"].asMap()) {
        const auto layout = readLayout(entry.asMap(), page.size());
        if (!layout) {
            logWarning("In the atlas %s, the frame %s has no possible place or size", fileName, name);
            return std::nullopt;
        }
        frames.emplace(name, SpriteFrame::create(&page, *layout, name));
    }
    return frames;
}

} // namespace obrin
