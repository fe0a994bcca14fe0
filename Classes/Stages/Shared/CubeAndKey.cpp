/*
 * Gathers two key tables that bind keys to handlers, most of them made by factories shared with
 * other rooms. Entries with parentheses build their handler while the table is made;
 * `cycleCubeFaces` and `assembleKey` are themselves the handlers.
 */
#include "Classes/Stages/Shared/CubeAndKey.h"

#include "Classes/Stages/Shared/CardAndCubeHints.h"
#include "Classes/Stages/Shared/CloseUps.h"
#include "Classes/Stages/Shared/CodeMarks.h"
#include "Classes/Stages/Shared/Hints.h"

namespace obrin::rooms {

KeyTable patternAndCubeHintKeys()
{
    // The rotation entry matches by prefix because `turnByKey` needs the rest of the key; the
    // others must match whole.
    return {
        exact("hint", flashMark()),
        exact("hint_item", flashItemMark()),
        prefix("rotation", turnByKey()),
        exact("hints", flashPatternMarks()),
        exact("switches", cycleSwitchStates()),
        exact("switches_item", cycleCubeFaces),
    };
}

KeyTable deviceAndKeyItemKeys()
{
    return {
        exact("openBox", openItemBox(1.0, "carrot_device.png", "carrot_device_open.png")),
        exact("key", assembleKey),
    };
}

void assembleKey(Cue& cue)
{
    Prop parts = cue.hidden("key_1_anim.png");
    Prop key = cue.hidden("key_1.png");
    cue.put(parts, 0.7, 0.7).sound("kacha.mp3").put(key, 0.7, 0.7);
}

} // namespace obrin::rooms
