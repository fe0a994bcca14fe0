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
    /// Pixels painted in the game, handed to the renderer once and then let go: what painted them paints them again
    /// for another renderer (`Renderer::serial`). `share` holds their bytes in the budget, and so those of the
    /// renderer's copy, for as long as the texture lives.
    static Texture* createForOneUpload(Image image, PictureBudget::Share share = {});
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

    /// For the renderer: whether `pixelsForUpload` can hand the pixels over now. A file that takes more decoding than
    /// the budget lets the main thread do for one picture is decoded first, on the worker thread for dear work, and is
    /// not ready until then.
    bool readyForUpload();
    /// For the renderer. The pixels of a file are handed over, not kept: they can be decoded again; so are those made
    /// for one upload. Empty when the budget has no room for them.
    Image pixelsForUpload();
    /// Whether pixels made for one upload have been handed over, so that no other renderer can be given them.
    bool isSpent() const { return !keepsImage_ && image_.empty(); }
    /// What handing them over takes on the main thread, in pixel passes: their decoding, if it is still to be done,
    /// and their copy.
    DecodingWork uploadWork() const;

    ~Texture() override;

private:
    struct Decoding;

    void decodeInBackground();

    PixelSize size_;
    DecodingWork decodingWork_;
    Image image_;
    std::shared_ptr<const std::string> encoded_;
    std::string name_;
    PictureBudget::Share share_;
    /// False for pixels made for one upload.
    bool keepsImage_ = true;
    /// The worker's decoding of the file, from its start until the pixels are handed over.
    std::shared_ptr<Decoding> decoding_;
};

} // namespace obrin
