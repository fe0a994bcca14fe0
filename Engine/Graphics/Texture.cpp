#include "Engine/Graphics/Texture.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/Director.h"

#include <atomic>
#include <new>

namespace obrin {

struct Texture::Decoding {
    /// Other pictures have taken the place of those that asked for it, as when a title ends: a texture that outlives
    /// them is not given pixels that nothing may draw again.
    bool isStale() const { return PictureBudget::getInstance()->restarts() != restarts; }

    std::int64_t restarts = PictureBudget::getInstance()->restarts();
    /// Set when the texture ends: the worker need not start, and its result is dropped.
    std::atomic<bool> abandoned = false;
    bool finished = false;
    std::optional<Image> pixels;
    PictureBudget::Share share;
};

Texture* Texture::createWithImage(Image image)
{
    const PixelSize size = image.size();
    return make<Texture>(PictureHeader{size}, std::move(image), "", "", PictureBudget::Share());
}

Texture* Texture::createForOneUpload(Image image, PictureBudget::Share share)
{
    Texture* texture = createWithImage(std::move(image));
    texture->keepsImage_ = false;
    texture->share_ = std::move(share);
    return texture;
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
    : size_(header.size), decodingWork_(header.work), image_(std::move(image)),
      encoded_(encoded.empty() ? nullptr : std::make_shared<const std::string>(std::move(encoded))), name_(name),
      share_(std::move(share))
{
}

Texture::~Texture()
{
    if (decoding_)
        decoding_->abandoned = true;
}

DecodingWork Texture::uploadWork() const
{
    const DecodingWork pixels = static_cast<DecodingWork>(size_.width) * size_.height;
    return encoded_ && image_.empty() && !decoding_ ? pixels + decodingWork_ : pixels;
}

bool Texture::readyForUpload()
{
    if (!encoded_ || !image_.empty())
        return true;
    if (decoding_)
        return decoding_->finished;
    if (decodingWork_ <= PictureBudget::getInstance()->limits().mainThreadPicture)
        return true;
    decodeInBackground();
    return false;
}

void Texture::decodeInBackground()
{
    decoding_ = std::make_shared<Decoding>();
    const auto task = [decoding = decoding_, bytes = encoded_, name = name_] {
        if (!decoding->abandoned && !decoding->isStale())
            decoding->pixels =
                PictureBudget::getInstance()->decode(*bytes, name, PictureBudget::Thread::Worker, decoding->share);
    };
    // The texture may have ended meanwhile; both run on the main thread, so it is asked first. A stale one may ask
    // again.
    const auto done = [decoding = decoding_, texture = this] {
        if (decoding->abandoned)
            return;
        if (decoding->isStale()) {
            texture->decoding_.reset();
            return;
        }
        decoding->finished = true;
        texture->image_ = std::move(decoding->pixels).value_or(Image());
        if (!texture->image_.empty())
            texture->share_ = std::move(decoding->share);
        Director::getInstance()->requestDrawing();
    };
    // It may take seconds: what else the game does in the background is not held behind it.
    Director::getInstance()->runInBackground(task, done, WorkQueue::Lane::Dear);
}

Image Texture::pixelsForUpload()
{
    // It is called while a frame is drawn: without memory the picture is missing, and the game goes on.
    try {
        if (!encoded_)
            return keepsImage_ ? image_ : std::exchange(image_, {});
        if (!image_.empty()) {
            // Handed over, the pixels can be decoded again as any others.
            decoding_.reset();
            return std::exchange(image_, {});
        }
        if (decoding_)
            return {};
        return PictureBudget::getInstance()
            ->decode(*encoded_, name_, PictureBudget::Thread::Main, share_)
            .value_or(Image());
    } catch (const std::bad_alloc&) {
        logWarning("The picture %s does not fit in memory", name_.empty() ? "made in the game" : name_);
        return {};
    }
}

} // namespace obrin
