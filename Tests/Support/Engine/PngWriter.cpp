/*
 * Encodes a square PNG into a string through libpng, which hands its output to a callback that
 * appends it. The header, filter and compression level are set before the first row is written.
 * Rows hold either one repeated byte or pseudo-random bytes.
 */
#include "Tests/Support/Engine/PngWriter.h"

#include <png.h>

#include <random>
#include <vector>

namespace obrin {

namespace {

int channelsOf(int colorType)
{
    switch (colorType) {
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    default:
        return 1;
    }
}

} // namespace

std::string writePng(const PngShape& shape)
{
    std::string bytes;
    png_structp codec = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(codec);
    png_set_write_fn(
        codec, &bytes,
        [](png_structp codec, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(codec))->append(reinterpret_cast<const char*>(data), length);
        },
        nullptr);
    png_set_IHDR(codec, info, shape.side, shape.side, shape.bitDepth, shape.colorType,
                 shape.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(codec, PNG_FILTER_TYPE_BASE, shape.paeth ? PNG_FILTER_PAETH : PNG_FILTER_NONE);
    // The quickest compression: only what is decoded matters here.
    png_set_compression_level(codec, 1);
    png_write_info(codec, info);
    // Bits are rounded up to whole bytes: 5 grey pixels of 1 bit give (5 + 7) / 8 = 1 byte.
    const std::size_t rowBytes =
        (static_cast<std::size_t>(shape.side) * channelsOf(shape.colorType) * shape.bitDepth + 7) / 8;
    std::vector<png_byte> row(rowBytes, 0x55);
    // The fixed seed gives the same noise, and so the same file, on every run.
    std::minstd_rand random(1);
    // Interlacing takes seven passes, otherwise one. libpng wants every row in each pass and picks
    // the pixels that belong to it; with noise, each pass gets fresh bytes.
    const int passes = png_set_interlace_handling(codec);
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < shape.side; ++y) {
            if (shape.noise) {
                for (png_byte& byte : row)
                    byte = static_cast<png_byte>(random());
            }
            png_write_row(codec, row.data());
        }
    }
    png_write_end(codec, nullptr);
    png_destroy_write_struct(&codec, &info);
    return bytes;
}

} // namespace obrin
