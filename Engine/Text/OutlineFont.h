#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace obrin {

/// The ink of one letter, row by row from the top: 0 is none and 255 is full.
struct GlyphPicture {
    int width = 0;
    int height = 0;
    /// The pen's place on the baseline, in pixels from the upper left corner.
    int penX = 0;
    int penY = 0;
    std::vector<std::uint8_t> ink;
};

/// A TrueType or OpenType font. Its measures are fractions of the font size, and so the same at every size.
class OutlineFont {
public:
    /// Null, with a logged reason, when the file is bad or no regular file: a pipe is never opened, so it cannot hold
    /// the game. Of a collection it takes the face for the language.
    static std::shared_ptr<OutlineFont> open(const std::string& path, std::string_view language);

    /// A font of plausible measures that draws nothing.
    OutlineFont();
    ~OutlineFont();

    double lineHeight() const { return lineHeight_; }
    /// How far the baseline lies above the bottom of a line.
    double descent() const { return descent_; }
    bool hasLetter(char32_t letter) const;
    double advance(char32_t letter);
    GlyphPicture paint(char32_t letter, double pixelSize);

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
    std::unordered_map<char32_t, double> advances_;
    double lineHeight_ = 1.45;
    double descent_ = 0.29;
};

} // namespace obrin
