#pragma once

#include <cstdint>
#include <string>

namespace obrin {

/// A PNG of any kind that the format allows, with the rows given by a pattern: what decoding costs is set by its kind
/// and its data, and the game's own encoder makes only one kind.
struct PngShape {
    int side = 16;
    int bitDepth = 8;
    /// The format's own numbers: 0 grey, 2 colour, 6 colour with alpha.
    int colorType = 6;
    bool interlaced = false;
    /// Every row with the dearest filter, which predicts each byte from three neighbours.
    bool paeth = false;
    /// Bytes that repeat nowhere, so that the file is as large as its rows; else every byte the same.
    bool noise = false;
};

std::string writePng(const PngShape& shape);

} // namespace obrin
