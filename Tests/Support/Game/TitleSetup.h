#pragma once

#include "Engine/Base/Value.h"

/// Small catalogues and titles, written as real files. It needs no test framework, so tools can use it too.
/// A `folder` is one of the engine's search paths, and ends with a slash.
namespace obrin::titleSetup {

/// The property lists of a title, keyed as in their files: `.backs = {{"1", ValueMap{...}}}`.
struct TitleData {
    ValueMap backs;
    ValueMap touches;
    ValueMap items;
    ValueMap flags;
    ValueMap stage;
    /// Further property lists, by file name.
    ValueMap files;
};

/// A row of the catalogue whose titles come with the app: three in a normal or tutorial row, one in a "hard",
/// "special" or "daily" one. The entries of `extra` are laid over it.
ValueMap stageEntry(std::string_view name, std::string_view type = "normal", const ValueMap& extra = {});
ValueMap dateEntry(int year, int month, int day);
/// "fairy" for "fairy_1".
std::string stageOf(std::string_view titleKey);

/// The game builds its lists from the first catalogue that it finds, once a run.
void writeCatalogue(const std::string& folder, const ValueVector& stages, ValueMap extra = {});
void writeTitle(const std::string& folder, std::string_view titleKey, const TitleData& data);

/// Leaves the title being played and enters this one at back 1, with whatever was saved of it. False when the
/// catalogue has no such title.
bool enterTitle(std::string_view titleKey);

} // namespace obrin::titleSetup
