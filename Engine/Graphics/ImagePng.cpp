#include "Engine/Graphics/ImageReader.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

namespace obrin {

namespace {

using namespace std::string_view_literals;

constexpr auto pngEnd = "IEND\xae\x42\x60\x82"sv;

// The library reports a fault by calling back, and must not return into itself: the callback jumps back to the
// step that called the library, through the library's own jump buffer. The frames in between are the library's own.
[[noreturn]] void fail(png_structp codec, png_const_charp reason)
{
    *static_cast<std::string*>(png_get_error_ptr(codec)) = reason;
    png_longjmp(codec, 1);
}

// Damaged ancillary data is only warned of and skipped, as every viewer does; the warnings are not logged.
void hear(png_structp, png_const_charp) {}

struct Source {
    std::string_view bytes;
    std::size_t read = 0;
};

void readBytes(png_structp codec, png_bytep into, png_size_t length)
{
    auto& source = *static_cast<Source*>(png_get_io_ptr(codec));
    if (length > source.bytes.size() - source.read)
        png_error(codec, "it is cut short");
    std::memcpy(into, source.bytes.data() + source.read, length);
    source.read += length;
}

// The library's reading row by row. Samples are taken as they are stored: no gamma, colour profile or linear light is
// applied, and a 16-bit sample keeps its upper byte, so a picture shows the colours that its painter saw.
class PngReader final : public ImageReader {
public:
    explicit PngReader(std::string_view bytes) : source_{bytes} {}

    ~PngReader() override { png_destroy_read_struct(&codec_, &info_, nullptr); }

    std::optional<PixelSize> readHeader() override
    {
        if (source_.bytes.rfind(pngEnd) == source_.bytes.npos) {
            fault_ = "it is cut short";
            return std::nullopt;
        }
        codec_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &fault_, fail, hear);
        info_ = codec_ ? png_create_info_struct(codec_) : nullptr;
        if (!info_) {
            fault_ = "no memory";
            return std::nullopt;
        }
        if (setjmp(png_jmpbuf(codec_)))
            return std::nullopt;
        png_set_benign_errors(codec_, 1);
        png_set_read_fn(codec_, &source_, readBytes);
        png_read_info(codec_, info_);
        expectedWork_ = workOfRows();
        return PixelSize{static_cast<int>(png_get_image_width(codec_, info_)),
                         static_cast<int>(png_get_image_height(codec_, info_))};
    }

    bool readPixels(Image& image) override
    {
        if (static_cast<int>(png_get_image_width(codec_, info_)) != image.width() ||
            static_cast<int>(png_get_image_height(codec_, info_)) != image.height()) {
            fault_ = "its frame is not the one measured";
            return false;
        }
        std::vector<png_bytep> rows(static_cast<std::size_t>(image.height()));
        for (int y = 0; y < image.height(); ++y)
            rows[static_cast<std::size_t>(y)] = reinterpret_cast<png_bytep>(&image.at(0, y));
        return readRows(rows.data(), static_cast<std::size_t>(image.width()) * sizeof(Color4B));
    }

private:
    // Holds nothing that a jump back could leave behind.
    bool readRows(png_bytepp rows, std::size_t rowBytes)
    {
        if (setjmp(png_jmpbuf(codec_)))
            return false;
        asRgba();
        if (png_get_rowbytes(codec_, info_) != rowBytes) {
            fault_ = "its pixels are not of a known kind";
            return false;
        }
        work_ = expectedWork_.value_or(0);
        png_read_image(codec_, rows);
        return true;
    }

    // What the header tells of the work, in passes of the cheapest kind of pixel: one for the pixels that come out,
    // one more when they come in seven interlaced passes, two fifths of one for each byte of the rows to unfilter (as
    // if each row took the dearest filter, which only its data tells) and three for each byte of the file to inflate
    // (as if none of it repeated). So a 16-bit picture counts eight bytes a pixel where a one-bit picture counts an
    // eighth, and a file of noise counts its size.
    DecodingWork workOfRows() const
    {
        const DecodingWork width = png_get_image_width(codec_, info_);
        const DecodingWork height = png_get_image_height(codec_, info_);
        const DecodingWork bitsOfPixel =
            DecodingWork{png_get_channels(codec_, info_)} * png_get_bit_depth(codec_, info_);
        const DecodingWork rowBytes = (width * bitsOfPixel + 7) / 8 + 1;
        const bool interlaced = png_get_interlace_type(codec_, info_) != PNG_INTERLACE_NONE;
        return width * height * (interlaced ? 2 : 1) + rowBytes * height * 2 / 5 +
               static_cast<DecodingWork>(source_.bytes.size()) * 3;
    }

    // Every kind of pixel becomes four bytes, red, green, blue and alpha.
    void asRgba()
    {
        const int kind = png_get_color_type(codec_, info_);
        png_set_expand(codec_);
        png_set_strip_16(codec_);
        if (!(kind & PNG_COLOR_MASK_COLOR))
            png_set_gray_to_rgb(codec_);
        if (!(kind & PNG_COLOR_MASK_ALPHA) && !png_get_valid(codec_, info_, PNG_INFO_tRNS))
            png_set_filler(codec_, 0xff, PNG_FILLER_AFTER);
        png_set_interlace_handling(codec_);
        png_read_update_info(codec_, info_);
    }

    Source source_;
    png_structp codec_ = nullptr;
    png_infop info_ = nullptr;
};

} // namespace

std::unique_ptr<ImageReader> makePngReader(std::string_view bytes)
{
    return std::make_unique<PngReader>(bytes);
}

} // namespace obrin
