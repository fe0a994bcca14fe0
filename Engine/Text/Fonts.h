#pragma once

#include "Engine/Base/Singleton.h"
#include "Engine/Text/BitmapFont.h"
#include "Engine/Text/OutlineFont.h"

#include <map>

namespace obrin {

/// The outline fonts that are open. Main thread only.
class Fonts : public Singleton<Fonts> {
public:
    /// Never null: a file that is missing or bad is logged once, and the system's font stands in for it, as it does
    /// for the empty name. Without that too, the font only measures. Every name that finds one file gives one font,
    /// opened once.
    std::shared_ptr<OutlineFont> font(std::string_view file);
    /// Null when the file is missing or bad, which is logged once. Every name that finds one file gives one font, read
    /// once.
    std::shared_ptr<const BitmapFont> bitmapFont(std::string_view file);

private:
    std::shared_ptr<OutlineFont> open(std::string_view file, const std::string& path);

    /// By the file that the name finds, links followed.
    std::map<std::string, std::shared_ptr<OutlineFont>, std::less<>> byFile_;
    /// By the name as spelled, so that a name asked again is not looked for again.
    std::map<std::string, std::shared_ptr<OutlineFont>, std::less<>> byName_;
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> bitmapsByFile_;
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> bitmapsByName_;
};

} // namespace obrin
