/*
 * Unpacks zip archives into a folder by way of a working folder beside the archive, and passes
 * events on to the screens. Both forms of pushToUnzip end in unpack: it extracts every entry,
 * moves the result into place and clears up. The form for an archive in memory first writes it to
 * a file, as ZipReader is opened by path. runUnpacking announces the work, has it done as an async
 * task and carries its outcome to the caller's callback.
 */
#include "Classes/Catalogue/HttpAccessManager.h"

#include "Classes/Catalogue/SafeNames.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/GameEvents.h"
#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Files/ZipReader.h"
#include "Engine/Scene/Events.h"

#include <algorithm>
#include <memory>

namespace obrin {

namespace {

// A false answer ends the whole extraction, so it is kept for entries that must not be skipped.
bool extractEntry(ZipReader& archive, std::size_t index, const std::string& folder)
{
    const std::string& name = archive.names()[index];
    logInfo("zip展開したファイル名は%s", name);
    // The name comes from the archive, so it is checked before it becomes part of a path.
    // Something like "../x" would otherwise climb out of the folder.
    if (!isContainedPath(name)) {
        logWarning("The archive's entry %s would land outside its folder", name);
        return false;
    }
    // Zip archives mark a folder by a closing slash; such an entry has no bytes to write.
    if (name.ends_with('/')) {
        logInfo("DLはディレクトリを作成する");
        return FileSystem::getInstance()->createDirectory(folder + name);
    }
    // No reader would take it: the title plays without it, as it would if it were written.
    if (name.ends_with(".plist") && archive.sizeOf(index) > propertyList::largestText) {
        logWarning("The archive's entry %s is left out: a property list of %d bytes is too large to read", name,
                   archive.sizeOf(index));
        return true;
    }
    const std::optional<std::string> bytes = archive.read(index);
    // An entry that cannot be read gives no bytes, and that fails the archive just as a failed
    // write does.
    return bytes && HttpAccessManager::writeFile(folder + name, *bytes);
}

// Stops at the first entry that fails and leaves the earlier ones where they are; unpack removes
// them with the working folder. An archive without entries succeeds.
bool extract(const std::string& archivePath, const std::string& folder)
{
    const std::unique_ptr<ZipReader> archive = ZipReader::open(archivePath);
    if (!archive) {
        return false;
    }
    for (std::size_t index = 0; index < archive->names().size(); ++index) {
        if (!extractEntry(*archive, index, folder)) {
            return false;
        }
    }
    return true;
}

// What stood at the target waits in `spare`, and comes back if the move fails.
bool replace(const std::string& target, const std::string& source, const std::string& spare)
{
    FileSystem* files = FileSystem::getInstance();
    const bool occupied = files->directoryExists(target);
    // If the old folder cannot be set aside, nothing has been moved yet and the target stays as it
    // was.
    if (occupied && !files->move(target, spare)) {
        return false;
    }
    const bool moved = files->move(source, target);
    if (occupied && !moved) {
        files->move(spare, target);
    }
    return moved;
}

// Moves the files over one by one, so that what else the target holds stays.
bool mergeFolder(const std::string& target, const std::string& source)
{
    FileSystem* files = FileSystem::getInstance();
    return files->createDirectory(target) &&
           std::ranges::all_of(files->listDirectory(source), [&](const std::string& name) {
               // A folder is merged by the same steps, as moving it whole would not keep the
               // target's other files. With "a/b.png" unpacked, only that file goes over, and the
               // rest of the target's "a/" stays.
               return files->directoryExists(source + name) ? mergeFolder(target + name + "/", source + name + "/")
                                                            : files->move(source + name, target + name);
           });
}

bool moveIntoPlace(const std::string& folder, const std::string& unpacked, std::string expected,
                   const std::string& spare)
{
    // With nothing expected, all of the archive is merged. Otherwise just the named file or folder
    // is taken, and a folder is replaced whole, not merged.
    if (expected.empty()) {
        return mergeFolder(folder, unpacked);
    }
    FileSystem* files = FileSystem::getInstance();
    const bool isFolder = expected.ends_with('/');
    if (isFolder) {
        // The slash has only told the kind. Without it "res/" becomes "res", and source, target
        // and spare are all bare paths for the moves.
        expected.pop_back();
    }
    const std::string source = unpacked + expected;
    // The kind has to match too: a file called "res" does not satisfy an expected "res/".
    if (isFolder ? !files->directoryExists(source) : !files->fileExists(source)) {
        logWarning("The archive does not hold %s", expected);
        return false;
    }
    return replace(folder + expected, source, spare);
}

bool unpack(const std::string& folder, const std::string& fileName, const std::string& expected)
{
    FileSystem* files = FileSystem::getInstance();
    const std::string archive = folder + fileName;
    // For "a.zip" this is "a.zip.unpacking/", with the entries in "new/" and a replaced folder in
    // "old". Lying in the target folder, it lets files be moved over instead of copied by hand.
    const std::string aside = archive + ".unpacking/";
    // An earlier run may have ended in the middle of this.
    files->remove(aside);
    // The target is touched only once every entry has been extracted, so a damaged archive never
    // gets as far as moveIntoPlace.
    const bool ok = extract(archive, aside + "new/") && moveIntoPlace(folder, aside + "new/", expected, aside + "old");
    // This also discards the folder that was replaced, so it has to come after the move.
    files->remove(aside);
    // The archive goes after a failure as well; another attempt needs it to be supplied again.
    files->remove(archive);
    return ok;
}

void runUnpacking(std::function<bool()> work, HttpAccessManager::Done done)
{
    HttpAccessManager::postNotification(events::httpsUnzip);
    // The task and its completion share this flag, which outlives the present call. It starts as
    // false.
    const auto ok = std::make_shared<bool>();
    Common::performAsyncTask([ok, work = std::move(work)] { *ok = work(); },
                             [ok, done = std::move(done)] {
                                 if (done) {
                                     done(*ok);
                                 }
                             });
}

} // namespace

void HttpAccessManager::postNotification(std::string_view name, const Value& value)
{
    Events::getInstance()->post(name, value);
}

void HttpAccessManager::pushToUnzip(Done done, const std::string& folder, const std::string& fileName,
                                    const std::string& expected)
{
    logInfo("出力先::%s\nzipファイル::%s\nファイルパスは::%s", folder, fileName, folder + fileName);
    // The strings are captured by copy, because the caller's may be gone by the time the task
    // runs.
    runUnpacking([=] { return unpack(folder, fileName, expected); }, std::move(done));
}

void HttpAccessManager::pushToUnzip(Done done, const std::string& folder, std::span<const std::byte> archive)
{
    logInfo("%s zip解凍はじめます。", __func__);
    if (FileSystem* files = FileSystem::getInstance(); !files->directoryExists(folder)) {
        logInfo("DLは出力先がないので、生成しておきます。%s", folder);
        files->createDirectory(folder);
    }
    // The span owns nothing, so the bytes are copied here, before the call returns and the caller
    // may free them.
    std::string bytes(reinterpret_cast<const char*>(archive.data()), archive.size());
    const auto work = [folder, bytes = std::move(bytes)] {
        // The name is fixed, so two archives for one folder use the same paths and must be
        // unpacked one after the other.
        const std::string fileName = ".download.zip";
        // The line has always named the work itself.
        logInfo("%s : ダウンロードしたzipファイルは%s", "operator()", folder + fileName);
        // Nothing is unpacked unless the file was written. The empty last argument asks for all of
        // the archive, merged into what the folder holds.
        return writeFile(folder + fileName, bytes) && unpack(folder, fileName, {});
    };
    runUnpacking(work, std::move(done));
}

bool HttpAccessManager::writeFile(const std::string& path, std::string_view bytes)
{
    return FileSystem::getInstance()->writeBytes(path, bytes);
}

} // namespace obrin
