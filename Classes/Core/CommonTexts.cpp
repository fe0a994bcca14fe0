/*
 * Chooses texts and fonts by the device's language, and converts bytes and numbers to and from
 * their written forms: hexadecimal colours and digits, URL escapes and Base64. Nothing is kept
 * between calls. The map texts and the font follow the code from getLocalizeCode, which itself
 * rests on the localize with seven texts. Input that does not fit is answered by a value, such as
 * 0, 16, false or an empty text.
 */
#include "Classes/Core/Common.h"

#include "Classes/Utils/NativeBridge.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Value.h"
#include "Engine/Platform/Device.h"

#include <algorithm>
#include <charconv>

namespace obrin {
namespace {

constexpr std::string_view hexDigits = "0123456789ABCDEF";
constexpr std::string_view base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char base64Pad = '=';

// Plain comparisons keep the locale out of it, and the bytes of a character beyond ASCII match no
// range, whether char is signed or not.
bool isUnreservedInUrl(char character)
{
    const auto within = [character](char first, char last) { return first <= character && character <= last; };
    return within('a', 'z') || within('A', 'Z') || within('0', '9') ||
           std::string_view("-_.~").find(character) != std::string_view::npos;
}

/// The digit's place among the digits; their count for any other character.
std::size_t digitValue(std::string_view digits, char digit)
{
    // For a missing digit find gives npos, the greatest size_t, which min brings down to the
    // count.
    return std::min(digits.find(digit), digits.size());
}

} // namespace

std::string Common::getLocalizeCode()
{
    // The codes go in as if they were the texts, so that the code and a text chosen by the same
    // call cannot disagree.
    return localize("en", "ja", "ch", "tw", "ko", "id", "vi");
}

std::string Common::localize(std::string_view en, std::string_view ja, std::string_view zhHans, std::string_view zhHant,
                             std::string_view ko, std::string_view id, std::string_view vi)
{
    const std::pair<std::string_view, std::string_view> textsByPrefix[]{
        {"ja", ja}, {"zh-Hans", zhHans}, {"zh_CN", zhHans}, {"zh-Hant", zhHant}, {"zh_TW", zhHant},
        {"ko", ko}, {"id", id},          {"in", id},        {"vi", vi},
    };

    const std::string language = NativeBridge::getCurrentLanguage();
    // A prefix is enough: "zh-Hans-CN" takes zhHans. An empty text lets the search run on, and
    // when no row serves, English is left.
    for (const auto& [prefix, text] : textsByPrefix) {
        if (hasPrefix(language, prefix) && !text.empty())
            return std::string(text);
    }
    return std::string(en);
}

std::string Common::localize(std::string_view en, std::string_view ja)
{
    return std::string(hasPrefix(Device::getInstance()->language, "ja") ? ja : en);
}

std::string Common::getLocalizeText(const ValueMap& texts)
{
    const std::string text = texts[getLocalizeCode()].asString();
    return text.empty() ? texts["en"].asString() : text;
}

std::string Common::getLocalizeFontPath()
{
    const std::string code = getLocalizeCode();
    return code == "ja" || code == "en" ? "fonts/HGRSMP.TTF" : "fonts/NotoSansCJKkr-DemiLight.otf";
}

Color3B Common::getColorFromHex(std::string_view text)
{
    const auto channel = [text](int position) { return static_cast<std::uint8_t>(getNumberFromHex(text, position)); };
    return {channel(0), channel(2), channel(4)};
}

int Common::getNumberFromHex(std::string_view text, int position)
{
    if (position < 0 || position >= std::ssize(text))
        return 0;
    // A lone last digit is read by itself. from_chars stops at the first character that is no
    // digit and leaves the 0 when there is none before it: "9d" gives 157, "9x" gives 9 and "x9"
    // gives 0.
    const std::string_view pair = text.substr(position, 2);
    std::uint8_t number = 0;
    std::from_chars(pair.data(), pair.data() + pair.size(), number, 16);
    return number;
}

std::vector<std::string> Common::splitString(std::string_view text, std::string_view delimiter)
{
    std::vector<std::string> pieces;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further delimiter the piece runs to the end of the text. "a,,b" gives "a", ""
        // and "b", while "a," gives "a" alone, as start then equals the size.
        const std::size_t end = std::min(text.find(delimiter, start), text.size());
        pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::string Common::urlEncode(std::string_view text)
{
    std::string encoded;
    for (char character : text) {
        // Works byte by byte, so a character of several bytes gets several escapes: C3 A9 becomes
        // "%c3%a9". The cast keeps a negative char from being widened with its sign.
        if (isUnreservedInUrl(character))
            encoded += character;
        else
            encoded += formatText("%%%02x", static_cast<unsigned char>(character));
    }
    return encoded;
}

std::string Common::transformTo16Decimal(int number)
{
    return 0 <= number && number < std::ssize(hexDigits) ? std::string(1, hexDigits[number]) : std::string();
}

int Common::transformToDecimalFrom16Decimal(std::string_view digit)
{
    // The digits are upper case: "A" gives 10, but "a" gives 16.
    return static_cast<int>(digit.size() == 1 ? digitValue(hexDigits, digit.front()) : hexDigits.size());
}

std::string Common::base64Encode(std::string_view bytes)
{
    std::string text;
    for (std::size_t start = 0; start < bytes.size(); start += 3) {
        const std::string_view group = bytes.substr(start, 3);
        std::uint32_t bits = 0;
        // Three bytes make 24 bits, read off as four digits of six bits. Missing bytes count as 0,
        // and a group of n bytes fills n + 1 digits before the padding: the single byte 4D gives
        // 19 and 16, so "TQ==".
        for (std::size_t index = 0; index < 3; ++index)
            bits = bits << 8 | (index < group.size() ? static_cast<unsigned char>(group[index]) : 0);
        for (std::size_t index = 0; index < 4; ++index)
            text += index <= group.size() ? base64Alphabet[bits >> (18 - 6 * index) & 0x3F] : base64Pad;
    }
    return text;
}

bool Common::base64Decode(std::string_view text, std::string& bytes)
{
    if (text.size() % 4 != 0)
        return false;

    std::string decoded;
    for (std::size_t start = 0; start < text.size(); start += 4) {
        std::size_t bits = 0;
        for (char digit : text.substr(start, 4))
            bits = (bits << 6) + (digit == base64Pad ? 0 : digitValue(base64Alphabet, digit));
        for (int shift : {16, 8, 0})
            decoded += static_cast<char>(bits >> shift);
    }
    // Each pad stands for one byte that was never there: "TQ==" decodes to three bytes and keeps
    // one. An empty text has no last two characters, and substr would throw.
    if (!text.empty())
        decoded.resize(decoded.size() - std::ranges::count(text.substr(text.size() - 2), base64Pad));

    // Written last, so that `text` may be a view of `bytes` itself.
    bytes = std::move(decoded);
    return true;
}

} // namespace obrin
