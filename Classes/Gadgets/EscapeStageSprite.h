#pragma once

#include "Engine/Graphics/Sprite.h"

namespace obrin {

/// The transparent picture that stands in for a missing or hidden one.
inline constexpr std::string_view emptyPicture = "empty.png";

/// The sprite that every picture of a room is made from. It loads by name from the title's atlases or, while an artist
/// tests a title locally, from loose files.
class EscapeStageSprite : public Sprite {
public:
    /// Null when there is no such picture, unless the empty one may stand in, and when the view being built has no
    /// pictures left (`ViewBudget`).
    static EscapeStageSprite* createWithSpriteFileName(std::string_view fileName, bool useEmptyFallback = false);
    /// Makes the local test's pictures findable. Called once at launch; does nothing outside a local test.
    static void prepareLocalTest();

    bool init(std::string_view fileName, bool useEmptyFallback = false);
    /// Changes to another picture and takes its size. False, and no change, when there is none.
    bool showPicture(std::string_view fileName, bool useEmptyFallback = false);
};

} // namespace obrin
