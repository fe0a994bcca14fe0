// The budgets of decoding lie far above what the starter titles hold: each of their pictures takes less than a tenth
// of the decoding that the main thread may do for a title and less than an eighth of the bytes, is decoded on the main
// thread as it comes, and the first two frames of each title show all its pages; each sound that they may name decodes
// to less than a tenth of what a clip may hold, or is streamed.

#include "Classes/Core/Common.h"
#include "Engine/Audio/MixerAudio.h"
#include "Engine/Audio/SoundFile.h"
#include "Engine/Files/ZipReader.h"
#include "Engine/Graphics/PictureBudget.h"
#include "Tests/Support/Engine/EngineTest.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace obrin {
namespace {

namespace fs = std::filesystem;

const fs::path builtResources = OBRIN_BUILD_DIR "/Resources";

struct File {
    std::string name;
    std::string bytes;
};

bool hasExtension(std::string_view name, std::initializer_list<std::string_view> extensions)
{
    return std::ranges::any_of(extensions, [&](std::string_view extension) { return name.ends_with(extension); });
}

std::string contentsOf(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// The files of each starter title with one of the extensions: those of its archive in the bucket, or of its folder
/// among the resources.
std::map<std::string, std::vector<File>> titleFiles(std::initializer_list<std::string_view> extensions)
{
    std::map<std::string, std::vector<File>> titles;
    for (const auto& entry : fs::recursive_directory_iterator(builtResources / "Bucket" / "Titles")) {
        if (entry.path().extension() != ".zip")
            continue;
        const auto archive = ZipReader::open(entry.path());
        for (std::size_t index = 0; archive && index < archive->names().size(); ++index) {
            if (hasExtension(archive->names()[index], extensions))
                titles[entry.path().stem()].push_back({archive->names()[index], archive->read(index).value_or("")});
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(builtResources / "Titles")) {
        if (entry.is_regular_file() && hasExtension(entry.path().string(), extensions))
            titles[entry.path().parent_path().filename()].push_back({entry.path(), contentsOf(entry.path())});
    }
    return titles;
}

class StarterCostsTest : public EngineTest {};

TEST_F(StarterCostsTest, EachPictureStaysFarWithinTheBudgetsOfPictures)
{
    Common::limitPictures();
    const PictureBudget::Limits limits = PictureBudget::getInstance()->limits();
    const auto titles = titleFiles({".png", ".jpg"});
    ASSERT_GE(titles.size(), 12U);
    for (const auto& [title, pages] : titles) {
        DecodingWork firstFrame = 0;
        for (const auto& [name, bytes] : pages) {
            const auto header = Image::inspect(bytes, name);
            ASSERT_TRUE(header) << name;
            const DecodingWork pixels = static_cast<DecodingWork>(header->size.width) * header->size.height;
            // The bytes are those of the pictures alive at once, and the heaviest title's come to 69 MB.
            EXPECT_LT(pixels * 4, limits.bytes / 8) << name;
            EXPECT_LT(header->work, limits.mainThreadWork / 10) << name;
            EXPECT_LT(header->work, limits.mainThreadPicture / 2) << name << " waits for the worker thread";
            firstFrame += header->work + pixels;
        }
        // The snow dome's last title has three pages, and its last one may come a frame later.
        EXPECT_LT(firstFrame, 2 * limits.workPerFrame) << title << " shows its pages over several frames";
    }
}

// A title names its sounds among the game's own, the same for every title.
TEST_F(StarterCostsTest, EachSoundDecodesToLessThanATenthOfAClipOrIsStreamed)
{
    int clips = 0;
    for (const auto& entry : fs::directory_iterator(builtResources)) {
        if (entry.path().extension() != ".mp3")
            continue;
        if (entry.file_size() >= longSoundFileBytes)
            continue; // The music, streamed.
        std::string fault;
        const std::string bytes = contentsOf(entry.path());
        const auto file = SoundFile::read(bytes, fault);
        ASSERT_TRUE(file) << entry.path() << ": " << fault;
        EXPECT_LT(file->decodedBytes(mixerRate, mixerBytesPerFrame), mostClipBytes / 10) << entry.path();
        ++clips;
    }
    EXPECT_GT(clips, 200);
}

} // namespace
} // namespace obrin
