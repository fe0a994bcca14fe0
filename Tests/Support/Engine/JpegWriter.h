#pragma once

#include "Engine/Graphics/Image.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace obrin {

/// A JPEG of any kind that pictures come in, with the rows given by the caller: what decoding costs is set by its kind
/// and its data.
struct JpegShape {
    /// What each pixel holds, as the encoder is given it.
    enum class Samples {
        Grey,
        /// Red, green and blue, stored as brightness and two colour differences.
        Colour,
        /// Cyan, magenta, yellow and black, from 0 to 255 as the file stores them.
        Inks,
    };
    /// How four inks are stored.
    enum class Storage {
        /// As they stand, without the Adobe marker.
        Plain,
        /// With the Adobe marker, as the programs that make print pictures write them, which store every ink inverted
        /// (255 for none).
        Adobe,
        /// The same, turned into brightness, two colour differences and black.
        AdobeYcck,
    };

    PixelSize size{16, 16};
    Samples samples = Samples::Colour;
    /// For four inks alone.
    Storage storage = Storage::Adobe;
    /// The encoder's own scale, up to 100.
    int quality = 75;
    /// Every component at the picture's resolution; else colour differences at half of it, as the encoder does.
    bool hasFullResolution = false;
    /// In the encoder's usual progression of scans; else in one scan.
    bool isProgressive = false;
};

/// Fills row `y` with its samples, the components of each pixel side by side. It is called for each row from the top,
/// with the samples of the row before still in place.
using JpegRows = std::function<void(int y, std::span<std::uint8_t> samples)>;

std::string writeJpeg(const JpegShape& shape, const JpegRows& rows);

} // namespace obrin
