#include "Benchmarks/Figures.h"
#include "Classes/Core/Common.h"
#include "Engine/Graphics/PictureBudget.h"
#include "Tests/Support/Engine/PeakMemory.h"

// The library's header needs the standard one before it.
#include <cstdio>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <jpeglib.h>
#include <string>
#include <vector>

namespace obrin {

namespace {

/// The longest that decoding one picture may hold the main thread: that of a colour picture of the longest side in
/// one scan, with room to spare.
constexpr double mostMainThreadSeconds = 1.5;

enum class Inks { Colour, Print };

struct PictureCase {
    const char* name;
    Inks inks;
    bool isProgressive;
};

/// A photograph of the longest side as far as its decoder can tell: a gradient under noise, which compresses about
/// as a photograph does (35 MB in colour, 100 MB in four inks). A colour one has its colours subsampled, as the
/// encoder does by default; one of four inks has them at full resolution, with the Adobe marker, as the programs that
/// make print pictures write them.
std::string photographJpeg(const PictureCase& picture)
{
    constexpr int side = Image::longestSide;
    jpeg_compress_struct codec{};
    jpeg_error_mgr errors{};
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    unsigned char* encoded = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&codec, &encoded, &length);
    const bool isPrint = picture.inks == Inks::Print;
    const int components = isPrint ? 4 : 3;
    codec.image_width = side;
    codec.image_height = side;
    codec.input_components = components;
    codec.in_color_space = isPrint ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, 90, TRUE);
    if (isPrint) {
        codec.write_Adobe_marker = TRUE;
        for (int component = 0; component < components; ++component)
            codec.comp_info[component].h_samp_factor = codec.comp_info[component].v_samp_factor = 1;
    }
    if (picture.isProgressive)
        jpeg_simple_progression(&codec);
    jpeg_start_compress(&codec, TRUE);
    std::vector<JSAMPLE> row(static_cast<std::size_t>(side) * components);
    std::uint32_t noise = 2463534242u;
    while (codec.next_scanline < codec.image_height) {
        const int y = static_cast<int>(codec.next_scanline);
        for (int x = 0; x < side; ++x) {
            for (int channel = 0; channel < components; ++channel) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                const int base = channel == 3 ? 0 : ((channel == 0 ? x : channel == 1 ? (x + y) / 2 : y) * 255 / side);
                const int sample = base + static_cast<int>(noise % 80) - 40;
                row[static_cast<std::size_t>(x) * components + channel] = static_cast<JSAMPLE>(sample < 0     ? 0
                                                                                               : sample > 255 ? 255
                                                                                                              : sample);
            }
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&codec, rows, 1);
    }
    jpeg_finish_compress(&codec);
    std::string bytes(reinterpret_cast<const char*>(encoded), length);
    jpeg_destroy_compress(&codec);
    std::free(encoded);
    return bytes;
}

/// One picture of the longest side as the game decodes it for a frame: on the main thread when its header tells no
/// more decoding than the main thread may give one picture, else on the worker thread. How long the main thread is
/// held, how long the decoding takes wherever it runs, and the peak of memory meanwhile, the file included.
void decodePicture(benchmark::State& state, const PictureCase& picture)
{
    Common::limitPictures();
    PictureBudget& budget = *PictureBudget::getInstance();
    const std::string bytes = photographJpeg(picture);
    const std::string name = std::string(picture.name) + ".jpg";
    for ([[maybe_unused]] auto round : state) {
        budget.restartWork();
        const auto header = Image::inspect(bytes, name);
        const bool onMainThread = header && header->work <= budget.limits().mainThreadPicture;
        malloc_trim(0);
        resetPeakMemory();
        const long before = peakMegabytes();
        PictureBudget::Share share;
        const auto start = std::chrono::steady_clock::now();
        const auto decoded = budget.decode(
            bytes, name, onMainThread ? PictureBudget::Thread::Main : PictureBudget::Thread::Worker, share);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        const auto peak = static_cast<double>(peakMegabytes() - before + static_cast<long>(bytes.size() >> 20));
        const bool isDecoded = decoded && !decoded->empty();
        state.counters["seconds"] = seconds;
        state.counters["peak_MB"] = peak;
        state.counters["file_MB"] = static_cast<double>(bytes.size() >> 20);
        state.SetLabel((isDecoded ? "decoded" : "refused") + std::string(onMainThread ? " on the main thread" : ""));
        const std::string figure = "picture/" + std::string(picture.name);
        figures::record(figure + ": decoded", isDecoded ? 1 : 0, 1, "", true);
        figures::record(figure + ": seconds on the main thread", onMainThread ? seconds : 0, mostMainThreadSeconds,
                        "s");
        figures::record(figure + ": seconds to decode", seconds, 10, "s");
        // Its file, its pixels, and what the decoder may take: the coefficients of four inks and its own.
        figures::record(figure + ": peak memory", peak, static_cast<double>(bytes.size() >> 20) + 256 + 512 + 16 + 64,
                        "MB");
    }
}

const bool registered = [] {
    static const PictureCase pictures[]{
        {"a colour photograph of the longest side", Inks::Colour, false},
        {"a progressive colour photograph of the longest side", Inks::Colour, true},
        {"a print photograph of the longest side", Inks::Print, false},
        {"a progressive print photograph of the longest side", Inks::Print, true},
    };
    for (const PictureCase& picture : pictures) {
        benchmark::RegisterBenchmark((std::string("picture/") + picture.name).c_str(), decodePicture, picture)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

} // namespace
} // namespace obrin
