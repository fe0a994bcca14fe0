#pragma once

#include <string_view>

/// The fonts of texts that look the same in every language. All others use `Common::getLocalizeFontPath`.
namespace obrin::fontPaths {

/// Numbers and signs.
inline constexpr std::string_view display = "fonts/HGRSMP.TTF";
inline constexpr std::string_view plain = "fonts/NotoSansCJKkr-DemiLight.otf";

} // namespace obrin::fontPaths
