#pragma once

#include "Engine/Widgets/MenuItem.h"

namespace obrin {

/// How a button looks under the finger, apart from growing.
enum class Pressed { Unchanged, Dimmed };

/// A button of the stage's bars, named after its picture. Never null and never without a size: when the picture is
/// missing a plain square stands in, so that the game can still be played.
MenuItem* createBarButton(std::string_view frameName, Pressed look, MenuItem::Callback callback = {});

} // namespace obrin
