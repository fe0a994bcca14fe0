#pragma once

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/PictureBudget.h"

namespace obrin {

/// A picture as the renderer draws it. It needs no window, and a file is not even decoded until it is first drawn,
/// within the pictures' budget. A place on a texture is given in pixels from its upper left corner.
class Texture : public Ref {
public:
    static Texture* createWithImage(Image image);
    /// From the bytes of a PNG or JPEG file; null when they are bad. `decoded` saves the work at the first drawing, and
    /// `share` holds its bytes in the budget.
    static Texture* createWithEncoded(std::string bytes, std::string_view name, Image decoded = {},
                                      PictureBudget::Share share = {});

    Texture(PictureHeader header, Image image, std::string encoded, std::string_view name,
            PictureBudget::Share share = {});

    Size size() const { return {static_cast<double>(size_.width), static_cast<double>(size_.height)}; }
    Rect bounds() const { return {{}, size()}; }
    /// The file it came from, if any.
    const std::string& name() const { return name_; }

    /// For the renderer. The pixels of a file are handed over, not kept: they can be decoded again. Empty when the
    /// budget has no room for them.
    Image pixelsForUpload();
    /// What handing them over takes on the main thread, in pixel passes: their decoding, if it is still to be done,
    /// and their copy.
    DecodingWork uploadWork() const;

private:
    PixelSize size_;
    DecodingWork decodingWork_;
    Image image_;
    std::string encoded_;
    std::string name_;
    PictureBudget::Share share_;
};

} // namespace obrin
