#pragma once

/// How long one tap may hold the player.
namespace obrin::tapHold {

/// Seconds, from a tap to its last answer, and the most that a touch-swallowing layer stands. Far above what a room's
/// longest animation or a title's longest pauses take, far below what would leave a player waiting without end. Then
/// the tap ends as a false answer would, and the layers go.
inline constexpr double longest = 180;

} // namespace obrin::tapHold
