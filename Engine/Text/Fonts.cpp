/*
 * Opens fonts on request and shares them. A request is looked up by the name as spelled, then by
 * the file that the name leads to, and only then opened. The outcome goes into both maps, failures
 * included, so a bad file is not tried again under the same name. An outline font that cannot be
 * opened gives way to the system's font, a bitmap font to null.
 */
#include "Engine/Text/Fonts.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Platform/Device.h"

#include <filesystem>

namespace obrin {
namespace {

namespace fs = std::filesystem;

/// Where the Linux distributions install it.
constexpr std::string_view systemFontPaths[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/google-noto-sans-cjk-fonts/NotoSansCJK-Regular.ttc",
};

// The first path that exists wins. Empty when none does, which open reports as missing.
std::string findSystemFont()
{
    for (const std::string_view path : systemFontPaths) {
        if (FileSystem::getInstance()->fileExists(path))
            return std::string(path);
    }
    return {};
}

/// One key for every name of a file: "fonts//a.ttf", "./fonts/a.ttf" and a link to it alike. A name that finds
/// nothing is keyed by its plain spelling, which is no file's path.
std::string fileKey(std::string_view name, const std::string& path)
{
    if (path.empty())
        return fs::path(name).lexically_normal().string();
    std::error_code error;
    // Follows links, so that two names of one file share an entry; when that fails, the path as
    // found must do.
    const fs::path real = fs::canonical(path, error);
    return error ? path : real.string();
}

} // namespace

std::shared_ptr<OutlineFont> Fonts::font(std::string_view file)
{
    if (const auto known = byName_.find(file); known != byName_.end())
        return known->second;

    const std::string path = file.empty() ? findSystemFont() : FileSystem::getInstance()->find(file);
    const auto [entry, isNew] = byFile_.try_emplace(fileKey(file, path));
    if (isNew) {
        entry->second = open(file, path);
        // The nested call may add to byFile_ while entry is in use, which a std::map allows
        // without moving its elements. The empty name ends the recursion with a font that has no
        // file.
        if (!entry->second)
            entry->second = file.empty() ? std::make_shared<OutlineFont>() : font("");
    }
    byName_.emplace(file, entry->second);
    return entry->second;
}

std::shared_ptr<const BitmapFont> Fonts::bitmapFont(std::string_view file)
{
    if (const auto known = bitmapsByName_.find(file); known != bitmapsByName_.end())
        return known->second;

    const auto [entry, isNew] = bitmapsByFile_.try_emplace(fileKey(file, FileSystem::getInstance()->find(file)));
    if (isNew)
        entry->second = BitmapFont::load(file);
    // A null is kept too, and the next request for this name returns it without looking at the
    // disk.
    bitmapsByName_.emplace(file, entry->second);
    return entry->second;
}

std::shared_ptr<OutlineFont> Fonts::open(std::string_view file, const std::string& path)
{
    if (path.empty()) {
        logWarning("The font %s is missing", file.empty() ? "Noto Sans CJK" : file);
        return nullptr;
    }
    return OutlineFont::open(path, Device::getInstance()->language);
}

} // namespace obrin
