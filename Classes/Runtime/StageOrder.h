#pragma once

/// The z-orders of what lies on the stage scene. Among equals, the later lies on top.
namespace obrin::stageOrder {

inline constexpr int view = 0;
inline constexpr int underBar = 1;
/// The top bar, the gauge and the title's name; then the item pop-up and the side bar.
inline constexpr int controls = 2;
inline constexpr int curtain = 10;
inline constexpr int downloadBar = 1000;

} // namespace obrin::stageOrder
