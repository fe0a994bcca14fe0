/*
 * Tells whether a write leaves the storage reserved for fetching a title, counting in whole
 * megabytes.
 */
#include "Classes/Catalogue/FreeStorage.h"

#include "Classes/Utils/NativeBridge.h"
#include "Engine/Base/Log.h"

namespace obrin::freeStorage {

bool leavesRoomFor(std::uint64_t bytes)
{
    constexpr std::uint64_t megabyte = 1 << 20;
    // Rounds up, so a single byte counts as 1 MB: with 100 MB reserved it needs 101 free.
    const std::uint64_t needed = (bytes + megabyte - 1) / megabyte;
    const std::uint64_t free = NativeBridge::storageAvailableMb();
    if (free >= needed + leastToFetchATitle) {
        return true;
    }
    logWarning("%d MB of storage are free: too few to write %d MB and keep %d MB free to fetch a title", free, needed,
               leastToFetchATitle);
    return false;
}

} // namespace obrin::freeStorage
