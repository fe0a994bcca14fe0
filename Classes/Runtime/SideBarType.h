#pragma once

namespace obrin {

/// The edge of the screen that the side bar comes in from.
enum class SideBarType { Left = 0, Right = 1 };

} // namespace obrin
