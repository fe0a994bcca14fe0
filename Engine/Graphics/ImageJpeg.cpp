#include "Engine/Graphics/ImageReader.h"

// The library's header needs the standard one before it.
#include <cstdio>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdint>
#include <cstring>
#include <jerror.h>
#include <jpeglib.h>

namespace obrin {

namespace {

using namespace std::string_view_literals;

constexpr auto jpegEnd = "\xff\xd9"sv;
// A progressive picture is refined scan by scan; more than this is no picture that anyone made.
constexpr int mostScans = 500;
// Each scan is a pass over the blocks of its components. A plain picture takes one pass over the whole frame, a
// progressive one of the usual ten scans about five, and one of a few dozen scans fewer than this.
constexpr int mostPasses = 24;
// A picture of four inks takes about twice as long to decode as a colour picture of its size, scan for scan: its
// decoder has more blocks to read, none of them subsampled, and hands out the inks as they stand, to be turned into
// light here.
constexpr DecodingWork passesOfAnInkPass = 2;
// The bytes of its scans drive a picture's decoding as much as its pixels do: at the longest side, a colour picture
// whose file is five and a half times that of a photograph takes two and a half times as long. So a picture counts the
// larger of the two, its passes over its pixels or three passes for every two bytes of its file: a photograph of the
// longest side still takes as many passes as it has pixels, and one of its pixels and as much work, whatever its file,
// takes at most about a third longer.
constexpr DecodingWork passesOfTwoCodedBytes = 3;
// A picture in several scans is held whole while it is read, as the coefficients of its blocks: two bytes a sample,
// eight bytes a pixel for four inks at full resolution. That is what the decoder may take for them, at most that of
// four inks at the longest side, and beside them what it takes for its tables and rows.
constexpr std::int64_t mostCoefficientBytes = std::int64_t{Image::longestSide} * Image::longestSide * 8;
constexpr std::int64_t otherDecoderBytes = std::int64_t{16} << 20;

// The library reports a fault by calling back, and must not return into itself: the callback jumps back to the
// step that called the library. The frames in between are the library's own, which have nothing to destroy.
struct Escape {
    jpeg_error_mgr manager;
    jpeg_progress_mgr progress;
    std::jmp_buf back;
    char reason[JMSG_LENGTH_MAX];
    bool cutShort;
    // The decoding work so far, and where it must stop.
    DecodingWork* work;
    DecodingWork mostWork;
    int scansCounted;
};

Escape& escapeOf(j_common_ptr codec)
{
    return *reinterpret_cast<Escape*>(codec->err);
}

[[noreturn]] void fail(j_common_ptr codec)
{
    Escape& escape = escapeOf(codec);
    codec->err->format_message(codec, escape.reason);
    std::longjmp(escape.back, 1);
}

// Damaged data is only warned of, and decoded as well as it goes, as every viewer does; the warnings are not logged.
void hear(j_common_ptr codec, int level)
{
    if (level < 0 && codec->err->msg_code == JWRN_JPEG_EOF)
        escapeOf(codec).cutShort = true;
}

[[noreturn]] void stop(Escape& escape, const char* reason)
{
    std::snprintf(escape.reason, sizeof escape.reason, "%s", reason);
    std::longjmp(escape.back, 1);
}

long blocksOf(const jpeg_component_info& component)
{
    return static_cast<long>(component.width_in_blocks) * static_cast<long>(component.height_in_blocks);
}

constexpr const char* tooManyScans = "it has more scans than any picture needs";
constexpr const char* tooManyPasses = "its scans take more passes over its pixels than any picture needs";

DecodingWork pixelsOf(const jpeg_decompress_struct& codec)
{
    return static_cast<DecodingWork>(codec.image_width) * codec.image_height;
}

long frameBlocksOf(const jpeg_decompress_struct& codec)
{
    long frame = 0;
    for (int index = 0; index < codec.num_components; ++index)
        frame += blocksOf(codec.comp_info[index]);
    return std::max(frame, 1l);
}

bool isInk(const jpeg_decompress_struct& codec)
{
    return codec.jpeg_color_space == JCS_CMYK || codec.jpeg_color_space == JCS_YCCK;
}

// What one pass over the frame's blocks costs, in passes over the pixels.
DecodingWork costOfAPass(const jpeg_decompress_struct& codec)
{
    return isInk(codec) ? passesOfAnInkPass : 1;
}

// The work of a scan is its share of the frame's blocks, in passes over the pixels.
DecodingWork workOfScan(const jpeg_decompress_struct& codec, long blocks)
{
    return static_cast<DecodingWork>(static_cast<double>(pixelsOf(codec)) * blocks / frameBlocksOf(codec)) *
           costOfAPass(codec);
}

// The most work that a picture's scans may take before they are refused.
DecodingWork mostWorkOf(const jpeg_decompress_struct& codec)
{
    return pixelsOf(codec) * mostPasses * costOfAPass(codec);
}

// What reading the picture's file takes, in passes over the pixels of a photograph.
DecodingWork workOfFile(std::string_view bytes)
{
    return static_cast<DecodingWork>(bytes.size()) * passesOfTwoCodedBytes / 2;
}

// What the decoder takes for the coefficients of the whole frame, as it lays out each component's blocks: in rows of
// its sampling, and only for a picture that it reads in more than one scan.
std::int64_t coefficientBytesOf(jpeg_decompress_struct& codec)
{
    if (!jpeg_has_multiple_scans(&codec))
        return 0;
    std::int64_t blocks = 0;
    for (int index = 0; index < codec.num_components; ++index) {
        const jpeg_component_info& component = codec.comp_info[index];
        const auto roundedUp = [](std::int64_t count, int step) { return (count + step - 1) / step * step; };
        blocks += roundedUp(component.width_in_blocks, component.h_samp_factor) *
                  roundedUp(component.height_in_blocks, component.v_samp_factor);
    }
    return std::min(blocks * DCTSIZE2 * static_cast<std::int64_t>(sizeof(JCOEF)), mostCoefficientBytes);
}

// Counted as each scan begins, for a picture whose scans are not those that its markers seemed to give.
void countScans(j_common_ptr common)
{
    const auto codec = reinterpret_cast<j_decompress_ptr>(common);
    Escape& escape = escapeOf(common);
    if (codec->input_scan_number > mostScans)
        stop(escape, tooManyScans);
    if (codec->input_scan_number == escape.scansCounted)
        return;
    escape.scansCounted = codec->input_scan_number;

    long scan = 0;
    for (int index = 0; index < codec->comps_in_scan; ++index)
        scan += blocksOf(*codec->cur_comp_info[index]);
    *escape.work += workOfScan(*codec, scan);
    if (*escape.work > mostWorkOf(*codec))
        stop(escape, tooManyPasses);
    if (*escape.work > escape.mostWork)
        stop(escape, "it takes more decoding than is left");
}

std::uint8_t byteAt(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint8_t>(bytes[at]);
}

// The blocks of the components that a scan's header (after its length) names; none where the file ends first.
long blocksOfScan(const jpeg_decompress_struct& codec, std::string_view bytes, std::size_t header)
{
    if (header >= bytes.size())
        return 0;
    long blocks = 0;
    const int named = byteAt(bytes, header);
    for (int index = 0; index < named && header + 1 + 2 * index < bytes.size(); ++index) {
        const int id = byteAt(bytes, header + 1 + 2 * index);
        for (int component = 0; component < codec.num_components; ++component) {
            if (codec.comp_info[component].component_id == id)
                blocks += blocksOf(codec.comp_info[component]);
        }
    }
    return blocks;
}

// Each ink lets through what it does not cover, and the black what it does not: each channel of light is the share of
// its ink's light that the black's leaves, out of 255 and rounded. A picture with the Adobe marker stores its inks
// inverted, 255 for none, as the programs that make print pictures have always written them. A pixel is worked as one
// word, red and blue side by side: each product of two bytes fits in the 16 bits that it has, and dividing a product
// by 255 is adding it to its upper byte and taking the upper byte of that.
void lightOfInks(JSAMPLE* row, int width, bool isInverted)
{
    static_assert(std::endian::native == std::endian::little, "the inks lie in a pixel's word from its lowest byte");
    const std::uint32_t flip = isInverted ? 0 : 0xffffffffu;
    for (JSAMPLE* pixel = row; pixel != row + 4l * width; pixel += 4) {
        std::uint32_t light;
        std::memcpy(&light, pixel, sizeof light);
        light ^= flip;
        const std::uint32_t black = light >> 24;
        std::uint32_t redAndBlue = (light & 0x00ff00ffu) * black + 0x00800080u;
        redAndBlue = ((redAndBlue + ((redAndBlue >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
        std::uint32_t green = ((light >> 8) & 0xffu) * black + 0x80u;
        green = ((green + (green >> 8)) >> 8) & 0xffu;
        const std::uint32_t colour = redAndBlue | (green << 8) | 0xff000000u;
        std::memcpy(pixel, &colour, sizeof colour);
    }
}

class JpegReader final : public ImageReader {
public:
    explicit JpegReader(std::string_view bytes) : bytes_(bytes)
    {
        codec_.err = jpeg_std_error(&escape_.manager);
        escape_.manager.error_exit = fail;
        escape_.manager.emit_message = hear;
        escape_.progress.progress_monitor = countScans;
        escape_.work = &work_;
        escape_.mostWork = mostWork_;
    }

    // Safe also when the codec was never made: its memory is still null.
    ~JpegReader() override { jpeg_destroy_decompress(&codec_); }

    std::optional<PixelSize> readHeader() override
    {
        if (setjmp(escape_.back)) {
            noteFault();
            return std::nullopt;
        }
        jpeg_create_decompress(&codec_);
        codec_.progress = &escape_.progress;
        codec_.mem->max_memory_to_use = otherDecoderBytes;
        jpeg_mem_src(&codec_, reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size());
        jpeg_read_header(&codec_, TRUE);
        const std::size_t headerEnd = bytes_.size() - codec_.src->bytes_in_buffer;
        if (escape_.cutShort || bytes_.find(jpegEnd, headerEnd) == bytes_.npos) {
            fault_ = "it is cut short";
            return std::nullopt;
        }
        if (!countWork(headerEnd))
            return std::nullopt;
        return PixelSize{static_cast<int>(codec_.image_width), static_cast<int>(codec_.image_height)};
    }

    bool readPixels(Image& image) override
    {
        if (setjmp(escape_.back)) {
            noteFault();
            return false;
        }
        escape_.mostWork = mostWork_;
        // The library gives the inks of a print picture as they stand: they become light here, four bytes for four.
        const bool inks = isInk(codec_);
        codec_.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
        codec_.mem->max_memory_to_use = coefficientBytesOf(codec_) + otherDecoderBytes;
        jpeg_start_decompress(&codec_);
        if (static_cast<int>(codec_.output_width) != image.width() ||
            static_cast<int>(codec_.output_height) != image.height() || codec_.output_components != 4) {
            fault_ = "its frame is not the one measured";
            return false;
        }
        while (codec_.output_scanline < codec_.output_height) {
            auto* row = reinterpret_cast<JSAMPLE*>(&image.at(0, static_cast<int>(codec_.output_scanline)));
            jpeg_read_scanlines(&codec_, &row, 1);
            if (inks)
                lightOfInks(row, image.width(), codec_.saw_Adobe_marker);
        }
        work_ = std::max({work_, static_cast<DecodingWork>(image.width()) * image.height(), workOfFile(bytes_)});
        return true;
    }

private:
    void noteFault() { fault_ = escape_.reason; }

    // Walks the markers after the header, which ends with that of the first scan, and adds up what the scans take,
    // so that a picture of too many is refused before any of them is decoded. The data of a scan holds no marker:
    // a byte 0xff in it is followed by 0 or by a restart's number.
    bool countWork(std::size_t from)
    {
        long blocks = 0;
        for (int index = 0; index < codec_.comps_in_scan; ++index)
            blocks += blocksOf(*codec_.cur_comp_info[index]);
        DecodingWork work = workOfScan(codec_, blocks);
        int scans = 1;
        for (std::size_t at = bytes_.find('\xff', from); at != bytes_.npos && at + 1 < bytes_.size();
             at = bytes_.find('\xff', at)) {
            const std::uint8_t code = byteAt(bytes_, at + 1);
            const bool standsAlone = code == 0x00 || code == 0x01 || code == 0xd8 || (code >= 0xd0 && code <= 0xd7);
            if (code == 0xff) {
                ++at;
                continue;
            }
            if (code == 0xd9 || at + 3 >= bytes_.size())
                break;
            if (standsAlone) {
                at += 2;
                continue;
            }
            if (code == 0xda) {
                if (++scans > mostScans) {
                    fault_ = tooManyScans;
                    return false;
                }
                work += workOfScan(codec_, blocksOfScan(codec_, bytes_, at + 4));
            }
            at += 2 + ((std::size_t{byteAt(bytes_, at + 2)} << 8) | byteAt(bytes_, at + 3));
        }
        if (work > mostWorkOf(codec_)) {
            fault_ = tooManyPasses;
            return false;
        }
        expectedWork_ = std::max(work, workOfFile(bytes_));
        return true;
    }

    std::string_view bytes_;
    Escape escape_{};
    jpeg_decompress_struct codec_{};
};

} // namespace

std::unique_ptr<ImageReader> makeJpegReader(std::string_view bytes)
{
    return std::make_unique<JpegReader>(bytes);
}

} // namespace obrin
