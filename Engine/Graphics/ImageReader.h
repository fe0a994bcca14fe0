#pragma once

#include "Engine/Graphics/Image.h"

#include <cstdint>
#include <limits>
#include <memory>

namespace obrin {

/// A decoder's own reading of one encoded picture: first its header, then the pixels of the very frame that the
/// header describes. Nothing is decoded before the size is known, so a picture too large costs nothing.
class ImageReader {
public:
    virtual ~ImageReader() = default;

    /// The size that the header gives; none when it cannot be read, or the picture is cut short.
    virtual std::optional<PixelSize> readHeader() = 0;
    /// After the header: the work that `readPixels` will take, as far as the file tells before any of it is decoded.
    /// None when the file does not tell more than its size does.
    std::optional<DecodingWork> expectedWork() const { return expectedWork_; }
    /// Fills `image`, which has the size that `readHeader` gave. False when the pixels cannot be decoded.
    virtual bool readPixels(Image& image) = 0;
    /// Why the last step failed.
    const std::string& fault() const { return fault_; }

    /// The decoding stops, as a failure, once its work would pass `most`.
    void limitWork(DecodingWork most) { mostWork_ = most; }
    /// The work that `readPixels` did, or had done when it stopped.
    DecodingWork work() const { return work_; }

protected:
    std::string fault_;
    DecodingWork mostWork_ = std::numeric_limits<DecodingWork>::max();
    DecodingWork work_ = 0;
    std::optional<DecodingWork> expectedWork_;
};

/// The bytes must stay while the reader lives.
std::unique_ptr<ImageReader> makePngReader(std::string_view bytes);
std::unique_ptr<ImageReader> makeJpegReader(std::string_view bytes);

} // namespace obrin
