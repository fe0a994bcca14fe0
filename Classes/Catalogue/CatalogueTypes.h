#pragma once

#include <array>
#include <cstddef>
#include <string>

namespace obrin {

enum class CollectionMode { Normal = 0, Hard = 1, Monthly = 2, Daily = 3 };

inline constexpr std::array collectionModes{CollectionMode::Normal, CollectionMode::Hard, CollectionMode::Monthly,
                                            CollectionMode::Daily};

constexpr bool isCollectionMode(CollectionMode mode)
{
    return static_cast<std::size_t>(mode) < collectionModes.size();
}

/// One value for each of the four collections.
template <class T>
struct PerCollection {
    std::array<T, collectionModes.size()> values{};

    T& operator[](CollectionMode mode) { return values[static_cast<std::size_t>(mode)]; }
    const T& operator[](CollectionMode mode) const { return values[static_cast<std::size_t>(mode)]; }
    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }
};

/// The kind of a row. A placeholder announces a stage that is still to come.
enum class StageCondition { Ordinary = 0, Tutorial = 1, Placeholder = 5 };

/// Where today stands against a stage's dates.
enum class PreReleaseCondition { PreRelease = 2, NotVisible = 3, Released = 4 };

/// What coins pay for.
enum class CoinSpot { None = 0, UnlockMonthly = 1, UnlockOther = 2, PrePlay = 3, Hint = 4 };

enum class AllTitleDataDownloadStatus { Idle = 0, Requested = 1, Running = 2 };

/// Why a download is not in place: it did not arrive, what arrived is not what was asked for, or this device could not
/// keep it (its storage is full, or its folder takes no file).
enum class DownloadFailure { None, NotDelivered, Damaged, NotStored };

/// A topic of the questions and answers. The catalogue may use further numbers.
enum class QATag { BugReport = 1 };

struct AnnounceDetail {
    std::string text;
    std::string url;
    bool delivery = false;
    int ratio = 0;
};

} // namespace obrin
