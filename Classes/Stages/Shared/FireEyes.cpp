/*
 * Lays another back over the view with both eyes in it, then brings up its particles, its fires
 * and its hint one after another.
 */
#include "Classes/Stages/Shared/FireEyes.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/Gestures.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {

void flareFiresBehindEyes(Cue& cue, int back)
{
    Prop view = cue.hidden("back_%d.png", back);
    // The view may come out empty, so this call and the later one to the supplements manager are
    // both guarded.
    if (view) {
        SupplementsManager::getInstance()->addSwitchSupplements(
            view, back, false, DataManager::getInstance()->getBackData(back), ShowType::Live);
    }
    view.shown("sup_%d_eye_%d.png", back, 0);
    view.shown("sup_%d_eye_%d.png", back, 1);
    Prop hint = view.hidden("sup_%d_hint.png", back);

    // The hold is zero, so the preview particles start as soon as the view has faded in; the fires
    // follow 0.7 s later.
    cue.put(view, 0.7, 0)
        .call([view, back] {
            if (view)
                SupplementsManager::getInstance()->addParticle(view, back, false, ShowType::HintPreview);
        })
        .wait(0.7)
        .call([view, back] {
            playNow("fire.mp3");
            addBackParticles(view, back, 1);
            addBackParticles(view, back, 2);
        })
        .wait(0.5)
        .put(hint, 2.5, 0.5)
        .sound(mysterySound);
    // This is a plain call made while the steps are being laid down, not one of the steps.
    moveSilentlyTo(back);
}

} // namespace obrin::rooms
