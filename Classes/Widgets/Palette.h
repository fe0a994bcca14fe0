#pragma once

#include "Engine/Base/Color.h"

/// The colours that the game's widgets and dialogs share.
namespace obrin::palette {

inline constexpr Color3B darkText{0x47, 0x53, 0x55};
inline constexpr Color3B light{0xfa, 0xfa, 0xfa};
inline constexpr Color3B button{0x02, 0x9d, 0x8f};
inline constexpr Color3B accent{0xff, 0x77, 0x3e};
inline constexpr Color3B gauge{0x5a, 0xd5, 0x42};
inline constexpr Color3B shadow{0x0e, 0x1d, 0x1b};

} // namespace obrin::palette
