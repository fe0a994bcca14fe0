#include "Engine/Text/OutlineFont.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/RegularFile.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace obrin {
namespace {

/// The library measures in whole pixels, so it is asked at a size where they are fine enough.
constexpr int measuringSize = 1000;
/// It also takes only whole sizes in points: at this resolution a point is an eighth of a pixel.
constexpr int stepsPerPixel = 8;
constexpr int paintingDotsPerInch = 72 / stepsPerPixel;
constexpr long mostFacesSearched = 16;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// The library counts its users.
struct LibraryUse {
    LibraryUse() { TTF_Init(); }
    LibraryUse(const LibraryUse&) = delete;
    LibraryUse& operator=(const LibraryUse&) = delete;
    ~LibraryUse() { TTF_Quit(); }
};

/// The library keeps the file open while the face lives. It is opened here, so that only a regular file is.
Face openFace(const std::string& path, long index)
{
    std::error_code error;
    std::FILE* stream = RegularFile::open(path, error).releaseAsStream();
    SDL_RWops* source = stream ? SDL_RWFromFP(stream, SDL_TRUE) : nullptr;
    if (!source) {
        if (stream)
            std::fclose(stream);
        TTF_SetError("%s", error ? error.message().c_str() : SDL_GetError());
        return {nullptr, TTF_CloseFont};
    }
    Face face{TTF_OpenFontIndexRW(source, /*freesrc=*/1, measuringSize, index), TTF_CloseFont};
    if (face)
        TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// Each region writes some Chinese letters its own way, and has a face whose name ends like this.
std::string_view regionalSuffix(std::string_view language)
{
    if (language.starts_with("ko"))
        return " KR";
    if (!language.starts_with("zh"))
        return " JP";
    const bool isTraditional = std::ranges::any_of(std::array{"TW", "HK", "Hant"}, [&](const char* mark) {
        return language.find(mark) != std::string_view::npos;
    });
    return isTraditional ? " TC" : " SC";
}

long findRegionalFace(const std::string& path, TTF_Font* firstFace, std::string_view language)
{
    const auto isRegional = [&](TTF_Font* face) {
        const char* family = face ? TTF_FontFaceFamilyName(face) : nullptr;
        return family && std::string_view(family).ends_with(regionalSuffix(language));
    };
    if (isRegional(firstFace))
        return 0;
    for (long index = 1; index < std::min(TTF_FontFaces(firstFace), mostFacesSearched); ++index) {
        if (isRegional(openFace(path, index).get()))
            return index;
    }
    return 0;
}

} // namespace

/// One face, which measures at `measuringSize` and paints at the size asked. A face of a large collection holds
/// megabytes of tables, so it is not opened twice: a letter is measured once, and so a change of size to measure it
/// is rare.
struct OutlineFont::Faces {
    LibraryUse library;
    Face face{nullptr, TTF_CloseFont};
    /// The painting size the face is set to, in eighths of a pixel; 0 while it is at the measuring size.
    int paintingSteps = 0;

    TTF_Font* measuring()
    {
        if (std::exchange(paintingSteps, 0) != 0)
            TTF_SetFontSize(face.get(), measuringSize);
        return face.get();
    }

    TTF_Font* painting(int steps)
    {
        if (std::exchange(paintingSteps, steps) != steps)
            TTF_SetFontSizeDPI(face.get(), steps, paintingDotsPerInch, paintingDotsPerInch);
        return face.get();
    }
};

OutlineFont::OutlineFont() = default;
OutlineFont::~OutlineFont() = default;

std::shared_ptr<OutlineFont> OutlineFont::open(const std::string& path, std::string_view language)
{
    auto faces = std::make_unique<Faces>();
    if (Face first = openFace(path, 0)) {
        const long index = findRegionalFace(path, first.get(), language);
        faces->face = index == 0 ? std::move(first) : openFace(path, index);
    }
    if (!faces->face) {
        logWarning("The font %s cannot be read: %s", path, TTF_GetError());
        return nullptr;
    }

    auto font = std::make_shared<OutlineFont>();
    font->lineHeight_ = TTF_FontHeight(faces->face.get()) / double{measuringSize};
    font->descent_ = font->lineHeight_ - TTF_FontAscent(faces->face.get()) / double{measuringSize};
    font->faces_ = std::move(faces);
    return font;
}

bool OutlineFont::hasLetter(char32_t letter) const
{
    return faces_ && TTF_GlyphIsProvided32(faces_->face.get(), letter) != 0;
}

double OutlineFont::advance(char32_t letter)
{
    if (!faces_) {
        constexpr char32_t firstWideLetter = 0x2E80;
        return letter >= firstWideLetter ? 1 : 0.55;
    }
    const auto [entry, isNew] = advances_.try_emplace(letter);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(faces_->measuring(), letter, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = pixels / double{measuringSize};
    }
    return entry->second;
}

GlyphPicture OutlineFont::paint(char32_t letter, double pixelSize)
{
    if (!faces_ || pixelSize < 1)
        return {};
    TTF_Font* face = faces_->painting(static_cast<int>(std::lround(pixelSize * stepsPerPixel)));

    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, letter, &left, nullptr, nullptr, &top, nullptr);
    // A shaded picture has one byte a pixel, which runs from the background to the letter's colour.
    const Surface surface{TTF_RenderGlyph32_Shaded(face, letter, {255, 255, 255, 255}, {0, 0, 0, 255}),
                          SDL_FreeSurface};
    if (!surface)
        return {};

    GlyphPicture picture{surface->w, surface->h, std::max(0, -left), std::max(TTF_FontAscent(face), top), {}};
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        picture.ink.insert(picture.ink.end(), row, row + surface->w);
    }
    return picture;
}

} // namespace obrin
