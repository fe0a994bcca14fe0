#include "Engine/Graphics/Image.h"

#include "Engine/Base/Log.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace obrin {

namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

static_assert(sizeof(Color4B) == 4, "pixels are exchanged with SDL and GL as they lie in memory");

constexpr auto pngSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr auto pngEnd = "IEND\xae\x42\x60\x82"sv;
constexpr auto jpegSignature = "\xff\xd8"sv;
constexpr auto jpegEnd = "\xff\xd9"sv;

int bigEndian(std::string_view bytes, std::size_t at, std::size_t length)
{
    std::uint32_t number = 0;
    for (const unsigned char byte : bytes.substr(at, length))
        number = number << 8 | byte;
    return static_cast<int>(number);
}

std::optional<PixelSize> measurePng(std::string_view bytes)
{
    constexpr std::size_t headerEnd = 24;
    if (bytes.size() < headerEnd || bytes.substr(12, 4) != "IHDR" || bytes.rfind(pngEnd) == bytes.npos)
        return std::nullopt;
    return PixelSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

std::optional<PixelSize> measureJpeg(std::string_view bytes)
{
    constexpr int baselineFrame = 0xffc0;
    constexpr int progressiveFrame = 0xffc2;
    constexpr std::size_t frameHeaderLength = 9;

    // A segment is a marker of two bytes, and a length that counts itself.
    for (std::size_t at = jpegSignature.size(); at + frameHeaderLength <= bytes.size();
         at += 2 + bigEndian(bytes, at + 2, 2)) {
        const int marker = bigEndian(bytes, at, 2);
        if (marker < baselineFrame || marker > progressiveFrame)
            continue;
        if (const std::size_t end = bytes.rfind(jpegEnd); end == bytes.npos || end < at)
            break;
        return PixelSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    return std::nullopt;
}

// The library's own lazy start is not safe when two threads decode at once.
void startCodecs()
{
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

} // namespace

Image::Image(PixelSize size, Color4B fill)
{
    if (size.width <= 0 || size.height <= 0)
        return;
    size_ = size;
    pixels_.assign(static_cast<std::size_t>(size.width) * size.height, fill);
}

std::optional<PixelSize> Image::measure(std::string_view bytes, std::string_view name)
{
    const bool isPng = bytes.starts_with(pngSignature);
    if (!isPng && !bytes.starts_with(jpegSignature)) {
        logWarning("%s is neither a PNG nor a JPEG picture", name);
        return std::nullopt;
    }
    const auto size = isPng ? measurePng(bytes) : measureJpeg(bytes);
    if (!size) {
        logWarning("The picture %s is cut short or damaged", name);
        return std::nullopt;
    }
    if (size->width < 1 || size->height < 1 || size->width > longestSide || size->height > longestSide) {
        logWarning("The picture %s has an impossible size, %d x %d", name, size->width, size->height);
        return std::nullopt;
    }
    return size;
}

Image Image::decode(std::string_view bytes, std::string_view name)
{
    if (!measure(bytes, name))
        return {};

    startCodecs();
    const Surface stored(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                         SDL_FreeSurface);
    const Surface rgba(stored ? SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba) {
        logWarning("The picture %s cannot be decoded: %s", name, SDL_GetError());
        return {};
    }

    Image image({rgba->w, rgba->h});
    const auto* row = static_cast<const char*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch)
        std::memcpy(&image.at(0, y), row, rgba->w * sizeof(Color4B));
    return image;
}

std::string Image::encodePng() const
{
    if (empty())
        return {};

    startCodecs();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4B*>(pixels_.data()), width(), height(),
                                                             32, width() * static_cast<int>(sizeof(Color4B)),
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // More than the pixels take even when they do not compress at all.
    std::string bytes(pixels_.size() * (sizeof(Color4B) + 2) + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool saved = IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE) == 0;
    bytes.resize(saved ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

} // namespace obrin
