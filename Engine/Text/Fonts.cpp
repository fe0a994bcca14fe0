#include "Engine/Text/Fonts.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Platform/Device.h"

namespace obrin {
namespace {

/// Where the Linux distributions install it.
constexpr std::string_view systemFontPaths[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/google-noto-sans-cjk-fonts/NotoSansCJK-Regular.ttc",
};

std::string findSystemFont()
{
    for (const std::string_view path : systemFontPaths) {
        if (FileSystem::getInstance()->fileExists(path))
            return std::string(path);
    }
    return {};
}

} // namespace

std::shared_ptr<OutlineFont> Fonts::font(std::string_view file)
{
    if (const auto known = fonts_.find(file); known != fonts_.end())
        return known->second;

    std::shared_ptr<OutlineFont> opened = open(file);
    if (!opened)
        opened = file.empty() ? std::make_shared<OutlineFont>() : font("");
    fonts_.emplace(file, opened);
    return opened;
}

std::shared_ptr<OutlineFont> Fonts::open(std::string_view file)
{
    const std::string path = file.empty() ? findSystemFont() : FileSystem::getInstance()->find(file);
    if (path.empty()) {
        logWarning("The font %s is missing", file.empty() ? "Noto Sans CJK" : file);
        return nullptr;
    }
    return OutlineFont::open(path, Device::getInstance()->language);
}

} // namespace obrin
