#include "Engine/Graphics/Texture.h"

#include "Engine/Base/Log.h"

#include <new>

namespace obrin {

Texture* Texture::createWithImage(Image image)
{
    const PixelSize size = image.size();
    return make<Texture>(size, std::move(image), "", "", PictureBudget::Share());
}

Texture* Texture::createWithEncoded(std::string bytes, std::string_view name, Image decoded, PictureBudget::Share share)
{
    const auto size = Image::measure(bytes, name);
    if (!size)
        return nullptr;
    if (decoded.size() != *size) {
        decoded = {};
        share = {};
    }
    return make<Texture>(*size, std::move(decoded), std::move(bytes), name, std::move(share));
}

Texture::Texture(PixelSize size, Image image, std::string encoded, std::string_view name, PictureBudget::Share share)
    : size_(size), image_(std::move(image)), encoded_(std::move(encoded)), name_(name), share_(std::move(share))
{
}

Image Texture::pixelsForUpload()
{
    // It is called while a frame is drawn: without memory the picture is missing, and the game goes on.
    try {
        if (encoded_.empty())
            return image_;
        if (!image_.empty())
            return std::exchange(image_, {});
        return PictureBudget::getInstance()
            ->decode(encoded_, name_, PictureBudget::Thread::Main, share_)
            .value_or(Image());
    } catch (const std::bad_alloc&) {
        logWarning("The picture %s does not fit in memory", name_.empty() ? "made in the game" : name_);
        return {};
    }
}

} // namespace obrin
