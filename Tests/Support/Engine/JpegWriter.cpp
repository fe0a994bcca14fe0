/*
 * Encodes rows of samples from a callback into a JPEG in memory, with libjpeg. The order of the
 * settings matters: the defaults follow from the input colour space, and what departs from them is
 * set afterwards, before compression starts.
 */
#include "Tests/Support/Engine/JpegWriter.h"

// The library's header needs the standard one before it.
#include <cstdio>

#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace obrin {

namespace {

struct Encoding {
    int components;
    J_COLOR_SPACE input;
};

Encoding encodingOf(JpegShape::Samples samples)
{
    switch (samples) {
    case JpegShape::Samples::Grey:
        return {1, JCS_GRAYSCALE};
    case JpegShape::Samples::Colour:
        return {3, JCS_RGB};
    case JpegShape::Samples::Inks:
        return {4, JCS_CMYK};
    }
    return {3, JCS_RGB};
}

void setStorage(jpeg_compress_struct& codec, JpegShape::Storage storage)
{
    jpeg_set_colorspace(&codec, storage == JpegShape::Storage::AdobeYcck ? JCS_YCCK : JCS_CMYK);
    // Has to follow jpeg_set_colorspace, which sets the marker itself: for CMYK it turns it on,
    // and Plain turns it off again here.
    codec.write_Adobe_marker = storage != JpegShape::Storage::Plain;
}

} // namespace

std::string writeJpeg(const JpegShape& shape, const JpegRows& rows)
{
    const Encoding encoding = encodingOf(shape.samples);
    jpeg_compress_struct codec{};
    jpeg_error_mgr errors{};
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    unsigned char* encoded = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&codec, &encoded, &length);
    codec.image_width = shape.size.width;
    codec.image_height = shape.size.height;
    codec.input_components = encoding.components;
    codec.in_color_space = encoding.input;
    jpeg_set_defaults(&codec);
    if (shape.samples == JpegShape::Samples::Inks)
        setStorage(codec, shape.storage);
    jpeg_set_quality(&codec, shape.quality, TRUE);
    if (shape.hasFullResolution) {
        // Comes after the colour space is chosen, since that resets the sampling factors. With 1
        // for each component none is stored at a lower resolution.
        for (int component = 0; component < encoding.components; ++component)
            codec.comp_info[component].h_samp_factor = codec.comp_info[component].v_samp_factor = 1;
    }
    if (shape.isProgressive)
        jpeg_simple_progression(&codec);
    jpeg_start_compress(&codec, TRUE);
    // One buffer serves all rows: a colour image 100 wide needs 300 samples. The callback must
    // leave its length as it is.
    std::vector<JSAMPLE> row(static_cast<std::size_t>(shape.size.width) * encoding.components);
    while (codec.next_scanline < codec.image_height) {
        rows(static_cast<int>(codec.next_scanline), row);
        JSAMPROW rowsToWrite[] = {row.data()};
        jpeg_write_scanlines(&codec, rowsToWrite, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    // The library allocated this memory and leaves it to the caller, so it is copied first and
    // then freed; pointer and length are final only after jpeg_finish_compress.
    std::string bytes(reinterpret_cast<const char*>(encoded), length);
    std::free(encoded);
    return bytes;
}

} // namespace obrin
