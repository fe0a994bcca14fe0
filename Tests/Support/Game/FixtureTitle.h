#pragma once

#include "Engine/Base/Geometry.h"
#include "Tests/Support/Game/TitleSetup.h"

namespace obrin {

/// Game data written as JSON, which is easier on the eye than nested maps. Ends the program when it is malformed.
Value fromJson(std::string_view text);

/// A title to be played by touches, put together back by back. It has ten flags, and the music "music.mp3".
struct FixtureTitle : titleSetup::TitleData {
    static constexpr std::string_view stageKey = "fixture";
    static constexpr std::string_view key = "fixture_0";

    FixtureTitle();

    /// A touch area that gives no place of its own gets the cell of its position in the list.
    void addBack(int number, std::string_view data = "{}", std::string_view areas = "[]");
    /// The same for an item's "touches". Its picture is "item_<id>.png".
    void addItem(int id, std::string_view data = "{}");
    /// The cells lie in rows of four, in fractions of a picture and clear of the bars and the edges.
    static Rect cell(int index);

    /// Every picture exists from now on, in the size of its kind, unless its name begins with "missing".
    static void standInForPictures();
};

} // namespace obrin
