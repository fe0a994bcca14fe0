#include "Engine/Graphics/Texture.h"

#include "Engine/Base/Log.h"

#include <new>

namespace obrin {

Texture* Texture::createWithImage(Image image)
{
    const PixelSize size = image.size();
    return make<Texture>(size, std::move(image), "", "");
}

Texture* Texture::createWithEncoded(std::string bytes, std::string_view name, Image decoded)
{
    const auto size = Image::measure(bytes, name);
    if (!size)
        return nullptr;
    if (decoded.size() != *size)
        decoded = {};
    return make<Texture>(*size, std::move(decoded), std::move(bytes), name);
}

Texture::Texture(PixelSize size, Image image, std::string encoded, std::string_view name)
    : size_(size), image_(std::move(image)), encoded_(std::move(encoded)), name_(name)
{
}

Image Texture::pixelsForUpload()
{
    // It is called while a frame is drawn: without memory the picture is missing, and the game goes on.
    try {
        if (encoded_.empty())
            return image_;
        return image_.empty() ? Image::decode(encoded_, name_) : std::exchange(image_, {});
    } catch (const std::bad_alloc&) {
        logWarning("The picture %s does not fit in memory", name_.empty() ? "made in the game" : name_);
        return {};
    }
}

} // namespace obrin
