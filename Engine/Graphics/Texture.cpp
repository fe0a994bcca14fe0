#include "Engine/Graphics/Texture.h"

#include "Engine/Base/Log.h"

#include <new>

namespace obrin {

Texture* Texture::createWithImage(Image image)
{
    const PixelSize size = image.size();
    return make<Texture>(PictureHeader{size}, std::move(image), "", "", PictureBudget::Share());
}

Texture* Texture::createWithEncoded(std::string bytes, std::string_view name, Image decoded, PictureBudget::Share share)
{
    const auto header = Image::inspect(bytes, name);
    if (!header)
        return nullptr;
    if (decoded.size() != header->size) {
        decoded = {};
        share = {};
    }
    return make<Texture>(*header, std::move(decoded), std::move(bytes), name, std::move(share));
}

Texture::Texture(PictureHeader header, Image image, std::string encoded, std::string_view name,
                 PictureBudget::Share share)
    : size_(header.size), decodingWork_(header.work), image_(std::move(image)), encoded_(std::move(encoded)),
      name_(name), share_(std::move(share))
{
}

DecodingWork Texture::uploadWork() const
{
    const DecodingWork pixels = static_cast<DecodingWork>(size_.width) * size_.height;
    return !encoded_.empty() && image_.empty() ? pixels + decodingWork_ : pixels;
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
