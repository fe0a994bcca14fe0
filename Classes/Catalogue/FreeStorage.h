#pragma once

#include <cstdint>

/// The storage that the game keeps free of its own files, so that the player can always fetch and enter a title.
namespace obrin::freeStorage {

/// In MB: the least free storage with which a title that is not on the device yet is fetched.
inline constexpr std::uint64_t leastToFetchATitle = 100;

/// Whether `bytes` more can be written and still leave `leastToFetchATitle` free. Logs what is missing when not.
bool leavesRoomFor(std::uint64_t bytes);

} // namespace obrin::freeStorage
