#pragma once

/// How much of the player's progress the game reads back. The progress may come from outside, in a restored backup,
/// so each of its lists is bounded: far above what years of play leave, and low enough that reading and writing it
/// holds the game for a few seconds at most.
namespace obrin::progressBudget {

/// The titles that a catalogue may offer, and so that records and play data may be kept for: a new row of three
/// titles every week for thirty years. The catalogue of the game offers a few hundred.
inline constexpr int mostTitles = 5'000;
/// The rows of the catalogue: each holds one title at least.
inline constexpr int mostStages = mostTitles;
/// The entries of one play-data file (items held, flags, other flags, hints released, the play record). A title
/// numbers its flags and items in its own lists, and the largest real title uses under a hundred of each.
inline constexpr int mostEntriesOfAFile = 10'000;

} // namespace obrin::progressBudget
