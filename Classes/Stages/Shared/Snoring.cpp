/*
 * Builds the letters and loops them with the snoring; the first overload prepares the props and
 * leaves the sequence to the second.
 */
#include "Classes/Stages/Shared/Snoring.h"

namespace obrin::rooms {

SnoreLetters snore(Cue& cue, const char* letter, double tilt, const SnorePlaces& places)
{
    constexpr double scales[]{0.4, 0.6, 0.8};
    // A fourth scale without a wider SnoreLetters stops the build instead of writing past the
    // arrays.
    static_assert(std::size(scales) == std::tuple_size_v<SnoreLetters>);
    SnoreLetters letters;
    for (std::size_t i = 0; i < std::size(scales); ++i)
        letters[i] = cue.hidden(letter).scaled(scales[i]).setRotation(tilt).placeAt(places[i]);

    snore(cue, sound("snoring.mp3", {.view = cue.view(), .loop = true, .volume = 0.3, .noOverlap = true}), letters);
    return letters;
}

void snore(Cue& cue, const Action& snoring, const SnoreLetters& letters)
{
    ActionList vanish;
    cue.wait(0.5).then(snoring);
    for (const Prop& letter : letters) {
        // The letters come without a fade, one second apart, and stay until all vanish together.
        cue.put(letter, 0, 1.0);
        vanish.push_back(fadeOut(letter, 0));
    }
    cue.together(vanish).loop();
}

} // namespace obrin::rooms
