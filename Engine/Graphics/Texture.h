#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Graphics/Image.h"

namespace obrin {

/// A picture as the renderer draws it. It needs no window, and a file is not even decoded until it is first drawn.
/// A place on a texture is given in pixels from its upper left corner.
class Texture : public Ref {
public:
    static Texture* createWithImage(Image image);
    /// From the bytes of a PNG or JPEG file; null when they are bad. `decoded` saves the work at the first drawing.
    static Texture* createWithEncoded(std::string bytes, std::string_view name, Image decoded = {});

    Texture(PixelSize size, Image image, std::string encoded, std::string_view name);

    Size size() const { return {static_cast<double>(size_.width), static_cast<double>(size_.height)}; }
    Rect bounds() const { return {{}, size()}; }
    /// The file it came from, if any.
    const std::string& name() const { return name_; }

    /// For the renderer. The pixels of a file are handed over, not kept: they can be decoded again.
    Image pixelsForUpload();

private:
    PixelSize size_;
    Image image_;
    std::string encoded_;
    std::string name_;
};

} // namespace obrin
