#include "Engine/Graphics/ImageReader.h"

#include <png.h>

namespace obrin {

namespace {

using namespace std::string_view_literals;

constexpr auto pngEnd = "IEND\xae\x42\x60\x82"sv;

// The library's reading by the picture: it reads the header alone first, and keeps its faults to itself.
class PngReader final : public ImageReader {
public:
    explicit PngReader(std::string_view bytes) : bytes_(bytes) { png_.version = PNG_IMAGE_VERSION; }

    ~PngReader() override { png_image_free(&png_); }

    std::optional<PixelSize> readHeader() override
    {
        if (!png_image_begin_read_from_memory(&png_, bytes_.data(), bytes_.size())) {
            fault_ = png_.message;
            return std::nullopt;
        }
        if (bytes_.rfind(pngEnd) == bytes_.npos) {
            fault_ = "it is cut short";
            return std::nullopt;
        }
        return PixelSize{static_cast<int>(png_.width), static_cast<int>(png_.height)};
    }

    bool readPixels(Image& image) override
    {
        if (static_cast<int>(png_.width) != image.width() || static_cast<int>(png_.height) != image.height()) {
            fault_ = "its frame is not the one measured";
            return false;
        }
        png_.format = PNG_FORMAT_RGBA;
        if (!png_image_finish_read(&png_, nullptr, image.pixels().data(), 0, nullptr)) {
            fault_ = png_.message;
            return false;
        }
        return true;
    }

private:
    std::string_view bytes_;
    png_image png_{};
};

} // namespace

std::unique_ptr<ImageReader> makePngReader(std::string_view bytes)
{
    return std::make_unique<PngReader>(bytes);
}

} // namespace obrin
