#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The letters of XML text, for the readers that go through it themselves.
namespace obrin::xmlText {

/// The blanks between pieces of mark-up.
bool isBlank(std::uint32_t letter);
/// The letters that may begin a name, and those that may follow.
bool startsName(std::uint32_t letter);
bool continuesName(std::uint32_t letter);

/// Writes the letter in UTF-8; a number past the last letter takes the four-byte pattern all the same, as such a text
/// has always read.
void appendUtf8(std::string& text, std::uint32_t letter);
/// The bytes that `appendUtf8` writes for the letter.
std::size_t utf8Size(std::uint32_t letter);
/// Writes the letter as `appendUtf8` does, at `bytes`, which has room for four; gives the bytes written.
std::size_t writeUtf8(char* bytes, std::uint32_t letter);

enum class Encoding { Utf8, Latin1, Utf16LittleEnd, Utf16BigEnd, Utf32LittleEnd, Utf32BigEnd };

/// UTF-16 or UTF-32 by their marks or their first `<`, or Latin-1 by its declaration; UTF-8 when nothing says.
Encoding encodingOf(std::string_view xml);

/// A text in its own encoding, read one unit at a time: a byte, or two or four of them. The mark-up reads alike in
/// every encoding, so that a reader finds its way through the file's own bytes, and only the letters that it takes
/// are written in UTF-8, as it takes them.
template <Encoding encoding>
class Letters {
public:
    static constexpr std::size_t npos = std::string_view::npos;
    static constexpr std::size_t width = encoding == Encoding::Utf8 || encoding == Encoding::Latin1 ? 1
                                         : encoding == Encoding::Utf16LittleEnd || encoding == Encoding::Utf16BigEnd
                                             ? 2
                                             : 4;

    explicit Letters(std::string_view bytes) : bytes_(bytes) {}

    /// In units; a last unit cut short is left out.
    std::size_t size() const { return bytes_.size() / width; }
    std::size_t byteOf(std::size_t at) const { return at * width; }

    std::uint32_t operator[](std::size_t at) const
    {
        if constexpr (width == 1) {
            return static_cast<unsigned char>(bytes_[at]);
        } else {
            constexpr bool isBigEnd = encoding == Encoding::Utf16BigEnd || encoding == Encoding::Utf32BigEnd;
            std::uint32_t unit = 0;
            for (std::size_t byte = 0; byte < width; ++byte) {
                const auto part = static_cast<unsigned char>(bytes_[at * width + (isBigEnd ? byte : width - 1 - byte)]);
                unit = unit << 8 | part;
            }
            return unit;
        }
    }

    /// Where the letter comes next, from `from` on.
    std::size_t find(char letter, std::size_t from) const
    {
        if constexpr (width == 1) {
            return bytes_.find(letter, from);
        } else {
            for (std::size_t at = from; at < size(); ++at) {
                if ((*this)[at] == static_cast<unsigned char>(letter)) {
                    return at;
                }
            }
            return npos;
        }
    }

    /// Where the mark, of plain ASCII, comes next, from `from` on.
    std::size_t find(std::string_view mark, std::size_t from) const
    {
        if constexpr (width == 1) {
            return bytes_.find(mark, from);
        } else {
            for (std::size_t at = find(mark.front(), from); at != npos; at = find(mark.front(), at + 1)) {
                if (holds(at, mark)) {
                    return at;
                }
            }
            return npos;
        }
    }

    bool holds(std::size_t at, std::string_view mark) const
    {
        if constexpr (width == 1) {
            return bytes_.substr(std::min(at, bytes_.size())).starts_with(mark);
        } else {
            if (at > size() || size() - at < mark.size()) {
                return false;
            }
            for (std::size_t letter = 0; letter < mark.size(); ++letter) {
                if ((*this)[at + letter] != static_cast<unsigned char>(mark[letter])) {
                    return false;
                }
            }
            return true;
        }
    }

    /// Writes the letters from `from` to `to` in UTF-8 after `text`, when there is a text; gives the bytes that they
    /// take in UTF-8 either way. Half of a pair of UTF-16 that has no other half is left out.
    std::size_t toUtf8(std::size_t from, std::size_t to, std::string* text) const
    {
        if constexpr (encoding == Encoding::Utf8) {
            if (text != nullptr) {
                text->append(bytes_.substr(from, to - from));
            }
            return to - from;
        } else {
            if constexpr (encoding == Encoding::Latin1) {
                if (text == nullptr) {
                    // Each letter from 128 on takes two bytes.
                    std::size_t size = to - from;
                    for (std::size_t at = from; at < to; ++at) {
                        size += static_cast<unsigned char>(bytes_[at]) >> 7;
                    }
                    return size;
                }
            }
            // Written a stretch at a time: a letter at a time would cost more than the reading.
            char stretch[4096];
            std::size_t filled = 0;
            std::size_t size = 0;
            for (std::size_t at = from; at < to; ++at) {
                std::uint32_t letter = (*this)[at];
                if constexpr (width == 2) {
                    const bool isHigh = letter >= 0xd800 && letter < 0xdc00;
                    const std::uint32_t next = isHigh && at + 1 < to ? (*this)[at + 1] : 0;
                    if (next >= 0xdc00 && next < 0xe000) {
                        letter = 0x10000 + ((letter - 0xd800) << 10) + (next - 0xdc00);
                        ++at;
                    } else if (letter >= 0xd800 && letter < 0xe000) {
                        continue;
                    }
                }
                if (text == nullptr) {
                    size += utf8Size(letter);
                    continue;
                }
                if (filled + 4 > sizeof stretch) {
                    text->append(stretch, filled);
                    filled = 0;
                }
                const std::size_t written = writeUtf8(stretch + filled, letter);
                filled += written;
                size += written;
            }
            if (text != nullptr) {
                text->append(stretch, filled);
            }
            return size;
        }
    }

private:
    std::string_view bytes_;
};

} // namespace obrin::xmlText
