#include "Benchmarks/Figures.h"
#include "Benchmarks/RealGame.h"
#include "Benchmarks/ThreadClock.h"
#include "Classes/Core/Common.h"
#include "Engine/Graphics/PictureBudget.h"
#include "Engine/Scene/Director.h"
#include "Tests/Support/Engine/JpegWriter.h"
#include "Tests/Support/Engine/PeakMemory.h"
#include "Tests/Support/Engine/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>

namespace obrin {

namespace {

/// The longest that decoding one picture may hold the main thread: that of a colour picture of the longest side in
/// one scan, with room to spare.
constexpr double mostMainThreadSeconds = 1.5;
constexpr int decodingsTimed = 3;

enum class Inks { Colour, Print };

struct PictureCase {
    const char* name;
    Inks inks;
    bool isProgressive;
    int quality = 90;
    /// A colour one with its colours at full resolution, as at the encoder's finest quality: more bytes to decode.
    bool hasFullColours = false;
};

/// A photograph of the longest side as far as its decoder can tell: a gradient under noise, which compresses about
/// as a photograph does (35 MB in colour, 100 MB in four inks; 189 MB in colour at the finest quality with its colours
/// at full resolution). A colour one has its colours subsampled, as the encoder does by default, unless it is asked to
/// keep them; one of four inks has them at full resolution, with the Adobe marker, as the programs that make print
/// pictures write them.
/// A real page may stand at its upper left corner, so that the pictures cut from it show as they should.
std::string photographJpeg(const PictureCase& picture, const Image& inset = {})
{
    constexpr int side = Image::longestSide;
    const bool isPrint = picture.inks == Inks::Print;
    const int components = isPrint ? 4 : 3;
    std::uint32_t noise = 2463534242u;
    const auto rows = [&](int y, std::span<std::uint8_t> row) {
        for (int x = 0; x < side; ++x) {
            if (x < inset.width() && y < inset.height()) {
                // Light becomes ink as the programs that make print pictures store it, inverted: the light itself, as a
                // colour picture holds it.
                const Color4B colour = inset.at(x, y);
                const std::uint8_t samples[]{colour.r, colour.g, colour.b, 255};
                std::copy_n(samples, components, &row[static_cast<std::size_t>(x) * components]);
                continue;
            }
            for (int channel = 0; channel < components; ++channel) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                const int base = channel == 3 ? 0 : ((channel == 0 ? x : channel == 1 ? (x + y) / 2 : y) * 255 / side);
                const int sample = base + static_cast<int>(noise % 80) - 40;
                row[static_cast<std::size_t>(x) * components + channel] =
                    static_cast<std::uint8_t>(std::clamp(sample, 0, 255));
            }
        }
    };
    return writeJpeg({.size = {side, side},
                      .samples = isPrint ? JpegShape::Samples::Inks : JpegShape::Samples::Colour,
                      .quality = picture.quality,
                      .hasFullResolution = isPrint || picture.hasFullColours,
                      .isProgressive = picture.isProgressive},
                     rows);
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
        // The decoding runs on this thread, in the place of either: its own time is what the decoding costs that
        // thread, however busy the machine.
        const auto thread = onMainThread ? PictureBudget::Thread::Main : PictureBudget::Thread::Worker;
        double start = threadSeconds();
        std::optional<Image> decoded = budget.decode(bytes, name, thread, share);
        double seconds = threadSeconds() - start;
        const auto peak = static_cast<double>(peakMegabytes() - before + static_cast<long>(bytes.size() >> 20));
        const bool isDecoded = decoded && !decoded->empty();
        // A busy machine still adds to that time, by the caches and memory that other programs share: the decoding
        // counts with the least of a few, each from a budget that holds nothing.
        for (int again = 1; isDecoded && again < decodingsTimed; ++again) {
            decoded.reset();
            share = {};
            budget.restartWork();
            PictureBudget::Share next;
            start = threadSeconds();
            const std::optional<Image> timed = budget.decode(bytes, name, thread, next);
            // One that the budget refused took no time worth counting.
            if (timed && !timed->empty())
                seconds = std::min(seconds, threadSeconds() - start);
        }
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

/// The real game, whose first title has a photograph of the longest side as its page, which holds the title's own
/// page at its corner: as a new player enters it, every frame drawn until the page is on the screen and some time
/// after, with the worker threads at their own pace as in the real window. The longest frame, and whether the page
/// came at all. The aim: the longest frame within what any picture may hold the main thread.
void pageInTheRealGame(benchmark::State& state, const PictureCase& picture)
{
    const std::string page = "Titles/Hut_0/hut_0_resource/atlas_j0.jpg";
    std::ifstream built(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Resources" / page,
                        std::ios::binary);
    const std::string builtBytes{std::istreambuf_iterator<char>(built), {}};
    const Image inset = Image::decode(builtBytes, page);
    if (inset.empty()) {
        state.SkipWithError("the first title has no page to stand in for");
        return;
    }
    const TemporaryFolder resources;
    resources.write(page, photographJpeg(picture, inset));
    for ([[maybe_unused]] auto round : state) {
        RealGame game({resources.path()});
        if (!game.isRunning()) {
            state.SkipWithError("the game does not start");
            return;
        }
        game.player().setWaitsForThreads(false);
        PictureBudget& budget = *PictureBudget::getInstance();
        const std::int64_t bytesBefore = budget.bytesInUse();
        const std::int64_t pageBytes = std::int64_t{Image::longestSide} * Image::longestSide * 4;
        double longest = 0;
        std::optional<std::chrono::steady_clock::time_point> shown;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < end &&
               (!shown || std::chrono::steady_clock::now() - *shown < std::chrono::seconds(1))) {
            const auto start = std::chrono::steady_clock::now();
            game.player().wait(replay::Player::frameSeconds);
            game.drawFrame();
            const auto done = std::chrono::steady_clock::now();
            longest = std::max(longest, std::chrono::duration<double>(done - start).count());
            // The page holds its bytes from the start of its decoding, and is on the screen from the frame after its
            // pixels came back from the worker thread.
            if (!shown && budget.bytesInUse() - bytesBefore >= pageBytes && !Director::getInstance()->hasPendingWork())
                shown = done;
        }
        state.counters["longest_frame_s"] = longest;
        state.SetLabel(shown ? "shown" : "never shown");
        const std::string figure = "picture/" + std::string(picture.name) + " as a page of the real game";
        figures::record(figure + ": shown", shown ? 1 : 0, 1, "", true);
        figures::record(figure + ": longest frame", longest, mostMainThreadSeconds, "s");
    }
}

const bool registered = [] {
    static const PictureCase pages[]{
        {"a print photograph of the longest side", Inks::Print, false},
        {"a colour photograph of the longest side at the finest quality", Inks::Colour, false, 100, true},
    };
    for (const PictureCase& page : pages) {
        benchmark::RegisterBenchmark((std::string("picture/") + page.name + " as a page of the real game").c_str(),
                                     pageInTheRealGame, page)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    static const PictureCase pictures[]{
        {"a colour photograph of the longest side", Inks::Colour, false},
        {"a progressive colour photograph of the longest side", Inks::Colour, true},
        {"a print photograph of the longest side", Inks::Print, false},
        {"a progressive print photograph of the longest side", Inks::Print, true},
        {"a colour photograph of the longest side at the finest quality", Inks::Colour, false, 100, true},
        // Its file comes close to the most bytes that the main thread takes at its pixels.
        {"a colour photograph of the longest side with its colours in full", Inks::Colour, false, 75, true},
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
