/*
 * Splits the key of a touch area into the kind of gadget it addresses and that gadget's number, by
 * trying a table of words against the start of the key.
 */
#include "Classes/Runtime/GadgetKey.h"

#include <algorithm>
#include <charconv>

namespace obrin {

namespace {

/// Where a key carries its number: after the word and one separator, in only the first character there, or at its end.
enum class Digits { All, First, Last };

struct GadgetWord {
    std::string_view word;
    GadgetKind kind;
    Digits digits = Digits::All;
};

// The first match wins, so a longer word stands before its own beginning: with "input" first,
// "input_rotate_2" would be read as an Input.
constexpr GadgetWord gadgetWords[]{
    {"switch", GadgetKind::Switch},
    {"changing", GadgetKind::Changing},
    {"label", GadgetKind::Label, Digits::Last},
    {"rotate", GadgetKind::Dial},
    {"input_rotate", GadgetKind::InputRotate},
    {"input", GadgetKind::Input},
    {"order", GadgetKind::Order},
    {"slider", GadgetKind::Slider},
    {"drag", GadgetKind::Drag, Digits::First},
};

int numberIn(std::string_view key, const GadgetWord& word)
{
    // The clamp keeps a bare "switch" from throwing: 7 becomes 6, and the text is empty.
    std::string_view text = key.substr(std::min(word.word.size() + 1, key.size()));
    // "drag_25" gives 2, and "label_x3" gives 3.
    if (word.digits == Digits::First)
        text = text.substr(0, 1);
    else if (word.digits == Digits::Last)
        text = key.substr(key.size() - 1);

    // Stays 0 when no digits can be read or they overflow an int.
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

GadgetKey GadgetKey::parse(std::string_view key)
{
    for (const GadgetWord& word : gadgetWords) {
        if (key.starts_with(word.word))
            return {word.kind, numberIn(key, word)};
    }
    return {key == "pattern" ? GadgetKind::Pattern : GadgetKind::None};
}

} // namespace obrin
