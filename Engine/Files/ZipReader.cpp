#include "Engine/Files/ZipReader.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/RegularFile.h"

#include <zip.h>

#include <algorithm>

namespace obrin {

namespace {

constexpr zip_int64_t mostEntries = 50'000;
constexpr zip_uint64_t largestEntry = 256 << 20;
constexpr zip_uint64_t largestContents = 1 << 30;
// A title's pictures are compressed already, and text packs to a tenth or a twentieth of itself: an archive that
// claims far more than this for its size is made to fill the disk, whatever its method of compression.
constexpr zip_uint64_t mostBytesPerArchiveByte = 100;
/// Whatever its size, an archive may unpack to this much.
constexpr zip_uint64_t contentsOfAnyArchive = 8 << 20;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

void report(const std::string& path, std::string_view reason)
{
    logWarning("Cannot read the archive %s: %s", path, reason);
}

std::string describeError(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

class OpenArchive final : public ZipReader {
public:
    OpenArchive(std::string path, Archive archive) : path_(std::move(path)), archive_(std::move(archive)) {}

    /// False when the archive would unpack to more than any of the game's could, or to far more than its size holds.
    bool readDirectory(zip_uint64_t archiveBytes)
    {
        const zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
        const zip_uint64_t mostContents =
            std::min(largestContents, contentsOfAnyArchive + mostBytesPerArchiveByte * archiveBytes);
        zip_uint64_t total = 0;
        for (zip_int64_t index = 0; index < count; ++index) {
            zip_stat_t entry;
            if (zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(index), ZIP_FL_ENC_RAW, &entry) != 0) {
                report(path_, zip_strerror(archive_.get()));
                return false;
            }
            total += entry.size;
            if (count > mostEntries || entry.size > largestEntry || total > mostContents) {
                report(path_, "it holds too much");
                return false;
            }
            names_.emplace_back(entry.name);
            sizes_.push_back(entry.size);
        }
        return true;
    }

    const std::vector<std::string>& names() const override { return names_; }
    std::size_t sizeOf(std::size_t index) const override { return sizes_.at(index); }

    std::optional<std::string> read(std::size_t index) override
    {
        const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive_.get(), index, 0),
                                                                      &zip_fclose);
        if (!file) {
            report(path_, zip_strerror(archive_.get()));
            return std::nullopt;
        }
        std::string bytes(sizes_[index], '\0');
        // The checksum is compared only when a read meets the end.
        char beyond = 0;
        if (zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
            zip_fread(file.get(), &beyond, 1) != 0) {
            report(path_, formatText("the entry %s is damaged", names_[index]));
            return std::nullopt;
        }
        return bytes;
    }

private:
    std::string path_;
    Archive archive_;
    std::vector<std::string> names_;
    std::vector<std::size_t> sizes_;
};

} // namespace

std::unique_ptr<ZipReader> ZipReader::open(const std::string& path)
{
    FileSystem* files = FileSystem::getInstance();
    if (!files->fileExists(path)) {
        report(path, "there is no such file");
        return nullptr;
    }
    std::error_code openError;
    RegularFile file = RegularFile::open(files->find(path), openError);
    if (!file) {
        report(path, openError.message());
        return nullptr;
    }
    const std::uintmax_t archiveBytes = file.size();
    int error = 0;
    Archive archive(zip_fdopen(file.descriptor(), 0, &error), &zip_discard);
    if (!archive) {
        report(path, describeError(error));
        return nullptr;
    }
    // The archive closes it now.
    file.release();
    auto reader = std::make_unique<OpenArchive>(path, std::move(archive));
    return reader->readDirectory(archiveBytes) ? std::move(reader) : nullptr;
}

} // namespace obrin
