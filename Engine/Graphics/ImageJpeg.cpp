#include "Engine/Graphics/ImageReader.h"

// The library's header needs the standard one before it.
#include <cstdio>

#include <algorithm>
#include <csetjmp>
#include <cstdint>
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

// The work of a scan is its share of the frame's blocks, in passes over the pixels.
DecodingWork workOfScan(const jpeg_decompress_struct& codec, long blocks)
{
    return static_cast<DecodingWork>(static_cast<double>(pixelsOf(codec)) * blocks / frameBlocksOf(codec));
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
    if (*escape.work > pixelsOf(*codec) * mostPasses)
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

// What is left of the light through a share of it, each out of 255.
std::uint8_t through(int light, int share)
{
    return static_cast<std::uint8_t>((light * share + 127) / 255);
}

// Each ink lets through what it does not cover, and the black what it does not. A picture with the Adobe marker
// stores its inks inverted, 255 for none, as the programs that make print pictures have always written them.
void lightOfInks(JSAMPLE* row, int width, bool isInverted)
{
    for (JSAMPLE* pixel = row; pixel != row + 4l * width; pixel += 4) {
        int light[4];
        for (int channel = 0; channel < 4; ++channel)
            light[channel] = isInverted ? pixel[channel] : 255 - pixel[channel];
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = through(light[channel], light[3]);
        pixel[3] = 255;
    }
}

class JpegReader final : public ImageReader {
public:
    JpegReader(std::string_view bytes, int longest) : bytes_(bytes), longest_(longest)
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
        // A picture in several scans is held whole while it is read: room for three components of two bytes a pixel.
        codec_.mem->max_memory_to_use = static_cast<long>(longest_) * longest_ * 6 + (16l << 20);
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
        const bool isInk = codec_.jpeg_color_space == JCS_CMYK || codec_.jpeg_color_space == JCS_YCCK;
        codec_.out_color_space = isInk ? JCS_CMYK : JCS_EXT_RGBA;
        jpeg_start_decompress(&codec_);
        if (static_cast<int>(codec_.output_width) != image.width() ||
            static_cast<int>(codec_.output_height) != image.height() || codec_.output_components != 4) {
            fault_ = "its frame is not the one measured";
            return false;
        }
        while (codec_.output_scanline < codec_.output_height) {
            auto* row = reinterpret_cast<JSAMPLE*>(&image.at(0, static_cast<int>(codec_.output_scanline)));
            jpeg_read_scanlines(&codec_, &row, 1);
            if (isInk)
                lightOfInks(row, image.width(), codec_.saw_Adobe_marker);
        }
        work_ = std::max(work_, static_cast<DecodingWork>(image.width()) * image.height());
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
        if (work > pixelsOf(codec_) * mostPasses) {
            fault_ = tooManyPasses;
            return false;
        }
        expectedWork_ = work;
        return true;
    }

    std::string_view bytes_;
    int longest_;
    Escape escape_{};
    jpeg_decompress_struct codec_{};
};

} // namespace

std::unique_ptr<ImageReader> makeJpegReader(std::string_view bytes, int longest)
{
    return std::make_unique<JpegReader>(bytes, longest);
}

} // namespace obrin
