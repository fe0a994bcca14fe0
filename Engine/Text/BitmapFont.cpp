#include "Engine/Text/BitmapFont.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileNames.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Graphics/Pictures.h"

#include <algorithm>

namespace obrin {
namespace {

constexpr std::size_t largestFileBytes = 8 << 20;

/// Cuts the text before the delimiter off the front, and drops the delimiter.
std::string_view takeUntil(std::string_view& text, char delimiter)
{
    const std::string_view taken = text.substr(0, text.find(delimiter));
    text.remove_prefix(std::min(taken.size() + 1, text.size()));
    return taken;
}

/// The `key=value` and `key="some value"` pairs of a line.
ValueMap readFields(std::string_view line)
{
    ValueMap fields;
    while (!line.empty()) {
        line.remove_prefix(std::min(line.find_first_not_of(" \t"), line.size()));
        const std::string_view key = takeUntil(line, '=');
        const bool isQuoted = line.starts_with('"');
        line.remove_prefix(isQuoted ? 1 : 0);
        fields.set(key, takeUntil(line, isQuoted ? '"' : ' '));
    }
    return fields;
}

BitmapFont::Glyph readGlyph(const ValueMap& fields, Texture* page)
{
    const auto number = [&](std::string_view key) -> double { return fields[key].asInt(); };
    return {.page = page,
            .source = {{number("x"), number("y")}, {number("width"), number("height")}},
            .offset = {number("xoffset"), number("yoffset")},
            .advance = number("xadvance")};
}

/// Answers what is wrong with the text, or nothing.
std::string_view read(std::string_view text, const std::string& folder, BitmapFont& font)
{
    std::map<int, Texture*> pages;
    while (!text.empty()) {
        std::string_view line = takeUntil(text, '\n');
        line = takeUntil(line, '\r');
        const std::string_view kind = takeUntil(line, ' ');
        const ValueMap fields = readFields(line);

        if (kind == "common") {
            font.lineHeight = fields["lineHeight"].asInt();
        } else if (kind == "page") {
            // Beside the font, by its name alone: a path could open any file of the machine.
            const std::string file = fields["file"].asString();
            if (!isPlainName(file))
                return "a page is not named by its file alone";
            Texture* page = Pictures::getInstance()->texture(folder + file);
            if (!page)
                return "a page is missing or bad";
            pages[fields["id"].asInt()] = page;
        } else if (kind == "char") {
            Texture* page = pages[fields["page"].asInt()];
            if (!page)
                return "a letter names no page";
            font.glyphs[static_cast<char32_t>(fields["id"].asInt())] = readGlyph(fields, page);
        }
    }
    return font.lineHeight > 0 && !font.glyphs.empty() ? "" : "it has no line height or no letters";
}

} // namespace

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view file)
{
    auto font = std::make_shared<BitmapFont>();
    // Measured before it is read: any font file may be named, and outline fonts are far larger.
    const std::optional<std::string> text = FileSystem::getInstance()->readBytes(file, largestFileBytes);
    const std::string folder(file.substr(0, file.rfind('/') + 1));
    const std::string_view fault = text ? read(*text, folder, *font) : "it is missing, too large or no file";
    if (!fault.empty()) {
        logWarning("The bitmap font %s cannot be read: %s", file, fault);
        return nullptr;
    }
    return font;
}

const BitmapFont::Glyph* BitmapFont::find(char32_t letter) const
{
    const auto found = glyphs.find(letter);
    return found == glyphs.end() ? nullptr : &found->second;
}

} // namespace obrin
