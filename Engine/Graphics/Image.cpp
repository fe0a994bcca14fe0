/*
 * Turns PNG and JPEG bytes into pixels, and pixels into PNG bytes. The opening bytes choose a
 * reader, whose header must pass the size check before memory is taken for the pixels. Measuring
 * stops there; both forms of `decode` go on through `decodeWithin`, which holds the reader to a
 * limit of work. Bad input gives an empty result and a logged warning, not an exception.
 */
#include "Engine/Graphics/Image.h"

#include "Engine/Base/Log.h"
#include "Engine/Graphics/ImageReader.h"

#include <SDL_image.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <new>

namespace obrin {

namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

static_assert(sizeof(Color4B) == 4, "pixels are exchanged with the codecs and GL as they lie in memory");

constexpr auto pngSignature = "\x89PNG\r\n\x1a\n"sv;
constexpr auto jpegSignature = "\xff\xd8"sv;

std::unique_ptr<ImageReader> readerFor(std::string_view bytes, std::string_view name)
{
    if (bytes.starts_with(pngSignature))
        return makePngReader(bytes);
    if (bytes.starts_with(jpegSignature))
        return makeJpegReader(bytes);
    logWarning("%s is neither a PNG nor a JPEG picture", name);
    return nullptr;
}

std::optional<PictureHeader> readHeader(ImageReader& reader, std::string_view name, int longest)
{
    const auto size = reader.readHeader();
    if (!size) {
        logWarning("The picture %s is cut short or damaged: %s", name, reader.fault());
        return std::nullopt;
    }
    if (size->width < 1 || size->height < 1 || size->width > longest || size->height > longest) {
        logWarning("The picture %s has an impossible size, %d x %d", name, size->width, size->height);
        return std::nullopt;
    }
    // Widened before multiplying, because a caller may pass a `longest` whose square does not fit
    // in an int.
    const DecodingWork pixels = static_cast<DecodingWork>(size->width) * size->height;
    // A reader's estimate counts only where it exceeds one pass: for 100 x 50 pixels, an estimate
    // of 4000 or none at all becomes 5000.
    return PictureHeader{*size, std::max(reader.expectedWork().value_or(pixels), pixels)};
}

// The library's own lazy start is not safe when two threads decode at once.
void startCodecs()
{
    // The language runs a static local's initializer once and makes other threads wait for it, so
    // calling this repeatedly is harmless.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

} // namespace

Image::Image(PixelSize size, Color4B fill)
{
    if (size.width <= 0 || size.height <= 0)
        return;
    try {
        pixels_.assign(static_cast<std::size_t>(size.width) * size.height, fill);
        // Set only after the pixels are there, so that a failed allocation leaves a size of 0 x 0
        // to match the empty pixels.
        size_ = size;
    } catch (const std::bad_alloc&) {
        logWarning("A picture of %d x %d pixels does not fit in memory", size.width, size.height);
    }
}

std::optional<PixelSize> Image::measure(std::string_view bytes, std::string_view name, int longest)
{
    const auto header = inspect(bytes, name, longest);
    return header ? std::optional(header->size) : std::nullopt;
}

std::optional<PictureHeader> Image::inspect(std::string_view bytes, std::string_view name, int longest)
{
    const auto reader = readerFor(bytes, name);
    return reader ? readHeader(*reader, name, longest) : std::nullopt;
}

Image Image::decode(std::string_view bytes, std::string_view name, int longest)
{
    DecodingWork work = 0;
    return decodeWithin(bytes, name, longest, std::numeric_limits<DecodingWork>::max(), work);
}

Image Image::decode(std::string_view bytes, std::string_view name, DecodingWork mostWork, DecodingWork& work)
{
    return decodeWithin(bytes, name, longestSide, mostWork, work);
}

Image Image::decodeWithin(std::string_view bytes, std::string_view name, int longest, DecodingWork mostWork,
                          DecodingWork& work)
{
    // Cleared first, so that a picture refused before its pixels are read reports no work.
    work = 0;
    const auto reader = readerFor(bytes, name);
    const auto header = reader ? readHeader(*reader, name, longest) : std::nullopt;
    if (!header)
        return {};

    // Refused on the header's estimate, before memory is taken. The reader gets the same limit
    // below, for a picture that turns out to take more than its estimate.
    if (header->work > mostWork) {
        logWarning("The picture %s is not decoded: it takes more decoding than is left", name);
        return {};
    }
    Image image(header->size);
    reader->limitWork(mostWork);
    const bool read = !image.empty() && reader->readPixels(image);
    // Taken before the result is looked at, so that a picture that fails halfway still reports
    // what it used up.
    work = reader->work();
    if (!read) {
        logWarning("The picture %s cannot be decoded: %s", name, image.empty() ? "no memory" : reader->fault());
        return {};
    }
    return image;
}

std::string Image::encodePng() const
{
    if (empty())
        return {};

    startCodecs();
    // The surface borrows the pixels instead of copying them, which is why the cast is needed;
    // saving only reads them. RGBA32 names the order of the bytes in memory, whatever the
    // processor's byte order.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4B*>(pixels_.data()), width(), height(),
                                                             32, width() * static_cast<int>(sizeof(Color4B)),
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // More than the pixels take even when they do not compress at all.
    std::string bytes(pixels_.size() * (sizeof(Color4B) + 2) + 1024, '\0');
    // The stream writes straight into the string's memory and cannot enlarge it, so the string
    // must keep its size until saving is over. A picture of 10 x 10 pixels gets 1624 bytes.
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_FALSE leaves the stream open, because its position is still needed: it tells how many
    // bytes were written. A failed save cuts the result to nothing.
    const bool saved = IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE) == 0;
    bytes.resize(saved ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

} // namespace obrin
