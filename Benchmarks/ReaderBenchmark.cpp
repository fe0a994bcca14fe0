#include "Benchmarks/Figures.h"
#include "Benchmarks/ThreadClock.h"
#include "Engine/Base/Format.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/Json.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Text/Fonts.h"
#include "Tests/Support/Engine/EncodedText.h"
#include "Tests/Support/Engine/OpenWatch.h"
#include "Tests/Support/Engine/PeakMemory.h"
#include "Tests/Support/Engine/TemporaryFolder.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <tuple>

namespace obrin {
namespace {

/// What reading one file may add to the program's peak, the text included, whether the file is taken or refused.
constexpr double mostMegabytes = 300;

std::string repeated(std::string_view text, std::size_t count)
{
    std::string result;
    result.reserve(text.size() * count);
    while (count-- > 0) {
        result += text;
    }
    return result;
}

/// A backup as a stranger could leave it in the cloud, just within the cloud's size of a file: a map with a time
/// stamp and 11 million empty lists.
std::string backupOfEmptyLists()
{
    return R"({"timeStamp": 1, "lists": [)" + repeated("[],", 11'000'000) + "[]]}";
}

/// A back list of a title at the largest size of a property list, of values or of elements that are none.
std::string backListOf(std::string_view element)
{
    const std::string start = "<plist><array>";
    const std::string end = "</array></plist>";
    return start + repeated(element, (propertyList::largestText - start.size() - end.size()) / element.size()) + end;
}

/// A title's back list at the largest size of a property list, in an encoding of its own: one back, and a padding text
/// under a key that no one reads, of a letter that grows in UTF-8 as much as any can from that encoding.
std::string paddedBackList(std::string_view encoding, int width, std::u32string_view letter)
{
    const std::string start =
        (width == 1 ? formatText("<?xml version=\"1.0\" encoding=\"%s\"?>", encoding) : "") +
        encodedText(U"<plist><dict><key>1</key><dict><key>fileName</key><string>back_1.png</string>"
                    U"</dict><key>padding</key><string>",
                    width);
    const std::string end = encodedText(U"</string></dict></plist>", width);
    const std::string padding = encodedText(letter, width);
    return start + repeated(padding, (propertyList::largestText - start.size() - end.size()) / padding.size()) + end;
}

/// The dearest file that is still taken: as many map entries of text as a file may hold values.
std::string mapAtTheBound()
{
    std::string xml = "<plist><dict>";
    for (std::size_t entry = 0; entry + 1 < mostValuesOfAFile; ++entry) {
        xml += "<key>" + std::to_string(entry) + "</key><string>a text of a few words</string>";
    }
    return xml + "</dict></plist>";
}

std::string jsonMapAtTheBound()
{
    std::string text = "{";
    for (std::size_t entry = 0; entry + 1 < mostValuesOfAFile; ++entry) {
        text += (entry == 0 ? "\"" : ",\"") + std::to_string(entry) + "\": \"a text of a few words\"";
    }
    return text + "}";
}

struct ReadCase {
    const char* name;
    std::function<std::string()> make;
    std::function<bool(const std::string&)> read;
    /// The longest that the reading may take, where its time is what the case is for.
    double mostSeconds = 0;
};

bool readJson(const std::string& text)
{
    return json::parse(text, "the benchmark's file").has_value();
}

bool readPropertyList(const std::string& text)
{
    return !propertyList::parse(text, "the benchmark's file").isNull();
}

constexpr int readingsTimed = 3;

/// The time and the peak of reading one file into values: what the reading adds, and the file's text.
void readFile(benchmark::State& state, const ReadCase& file)
{
    for ([[maybe_unused]] auto round : state) {
        const std::string text = file.make();
        // What earlier cases freed would otherwise be taken again without raising the peak.
        malloc_trim(0);
        resetPeakMemory();
        const long before = peakMegabytes();
        // The reading is this thread's alone: its own time is what it costs, however busy the machine.
        double start = threadSeconds();
        const bool taken = file.read(text);
        double seconds = threadSeconds() - start;
        const auto peak = static_cast<double>(peakMegabytes() - before + static_cast<long>(text.size() >> 20));
        // A busy machine still adds to that time, by the caches and memory that other programs share: where the time
        // is what the case is for, it counts with the least of a few readings.
        for (int again = 1; file.mostSeconds > 0 && again < readingsTimed; ++again) {
            start = threadSeconds();
            file.read(text);
            seconds = std::min(seconds, threadSeconds() - start);
        }
        state.counters["seconds"] = seconds;
        state.counters["peak_MB"] = peak;
        state.counters["text_MB"] = static_cast<double>(text.size() >> 20);
        state.SetLabel(taken ? "taken" : "refused");
        figures::record(std::string(file.name) + ": peak memory", peak, mostMegabytes, "MB");
        if (file.mostSeconds > 0) {
            figures::record(std::string(file.name) + ": seconds", seconds, file.mostSeconds, "s");
        }
    }
}

/// The dearest property list that is still taken, read from the disk: first its bytes alone, which the reading holds
/// once and fills once, then the whole reading into values.
void readFromDisk(benchmark::State& state)
{
    const TemporaryFolder folder;
    const std::string text = mapAtTheBound();
    const std::string path = folder.write("back.plist", text);
    const double fileMegabytes = static_cast<double>(text.size() >> 20);
    for ([[maybe_unused]] auto round : state) {
        const auto measured = [](const std::function<bool()>& read) {
            malloc_trim(0);
            resetPeakMemory();
            const long before = peakMegabytes();
            const auto start = std::chrono::steady_clock::now();
            const bool taken = read();
            return std::tuple{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                              static_cast<double>(peakMegabytes() - before), taken};
        };
        FileSystem* files = FileSystem::getInstance();
        const auto [bytesSeconds, bytesPeak, bytesTaken] = measured([&] { return files->readBytes(path).has_value(); });
        const auto [valuesSeconds, valuesPeak, valuesTaken] = measured([&] { return files->readValue(path).isMap(); });
        state.counters["bytes_s"] = bytesSeconds;
        state.counters["bytes_peak_MB"] = bytesPeak;
        state.counters["values_s"] = valuesSeconds;
        state.counters["values_peak_MB"] = valuesPeak;
        state.SetLabel(bytesTaken && valuesTaken ? "taken" : "refused");
        // Its bytes, and no more than a few pieces of the allocator's beyond them.
        figures::record("reader/the bytes of a property list at the bound from the disk: peak memory", bytesPeak,
                        fileMegabytes + 4, "MB");
        figures::record("reader/a property list at the bound from the disk: peak memory", valuesPeak, mostMegabytes,
                        "MB");
        // A file that is refused would cost little, and pass for one that is read cheaply.
        figures::record("reader/a property list at the bound from the disk: taken", bytesTaken && valuesTaken ? 1 : 0,
                        1, "", true);
    }
}

/// A font that is a pipe is refused at once, without opening it. A writer waits at the other end, so that a reader
/// that opens it anyway is let go and counted, instead of holding the benchmark.
void fontThatIsAPipe(benchmark::State& state)
{
    const TemporaryFolder folder;
    const std::string pipe = folder.path("font.ttf");
    ::mkfifo(pipe.c_str(), 0600);
    // The system's font stands in for it, and is opened once for all.
    Fonts::getInstance()->font("");
    for ([[maybe_unused]] auto round : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool opened = opensPipe(pipe, [&] { Fonts::getInstance()->font(pipe); });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["seconds"] = seconds;
        state.SetLabel(opened ? "opened" : "refused");
        figures::record("reader/a font that is a pipe: times opened", opened ? 1 : 0, 0, "");
        figures::record("reader/a font that is a pipe: seconds", seconds, 0.1, "s");
    }
}

const bool registered = [] {
    benchmark::RegisterBenchmark("reader/a property list at the bound from the disk", readFromDisk)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("reader/a font that is a pipe", fontThatIsAPipe)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);
    static const ReadCase files[]{
        {"a backup of 11 million empty lists", backupOfEmptyLists, readJson},
        {"a back list of <true/> at its largest", [] { return backListOf("<true/>"); }, readPropertyList},
        {"a back list of <a/> at its largest", [] { return backListOf("<a/>"); }, readPropertyList},
        {"a property list of texts at the bound", mapAtTheBound, readPropertyList},
        {"a back list at its largest in UTF-8, padded with letters of one byte",
         [] { return paddedBackList("UTF-8", 1, U"x"); }, readPropertyList},
        {"a back list at its largest in Latin-1, padded with letters of two bytes in UTF-8",
         [] { return paddedBackList("ISO-8859-1", 1, U"\u00e9"); }, readPropertyList},
        {"a back list at its largest in UTF-16, padded with letters of three bytes in UTF-8",
         [] { return paddedBackList("", 2, U"\u3042"); }, readPropertyList},
        {"a back list at its largest in UTF-32, padded with letters of four bytes in UTF-8",
         [] { return paddedBackList("", 4, U"\U0001F511"); }, readPropertyList},
        // Each reference is read twice, to measure its text and to write it: a file of them reads in about 0.3 s.
        {"a back list at its largest in UTF-8, padded with references",
         [] { return paddedBackList("UTF-8", 1, U"&amp;"); }, readPropertyList, 0.5},
        {"a JSON map of texts at the bound", jsonMapAtTheBound, readJson},
    };
    for (const ReadCase& file : files) {
        benchmark::RegisterBenchmark((std::string("reader/") + file.name).c_str(), readFile, file)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
    return true;
}();

} // namespace
} // namespace obrin
