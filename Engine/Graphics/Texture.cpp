#include "Engine/Graphics/Texture.h"

namespace obrin {

Texture* Texture::createWithImage(Image image)
{
    const PixelSize size = image.size();
    return make<Texture>(size, std::move(image), "", "");
}

Texture* Texture::createWithEncoded(std::string bytes, std::string_view name, Image decoded)
{
    const auto size = Image::measure(bytes, name);
    return size ? make<Texture>(*size, std::move(decoded), std::move(bytes), name) : nullptr;
}

Texture::Texture(PixelSize size, Image image, std::string encoded, std::string_view name)
    : size_(size), image_(std::move(image)), encoded_(std::move(encoded)), name_(name)
{
}

Image Texture::pixelsForUpload()
{
    if (encoded_.empty())
        return image_;
    return image_.empty() ? Image::decode(encoded_, name_) : std::exchange(image_, {});
}

} // namespace obrin
