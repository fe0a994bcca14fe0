/*
 * Shows the trunk's solved switches, and opens the trunk in the pop-up.
 */
#include "Classes/Stages/Shared/Trunk.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Stages/Shared/Hints.h"

namespace obrin::rooms {

void showTrunkAnswer(Cue& cue)
{
    constexpr int trunkBack = 1110;
    const ValueMap& trunk = DataManager::getInstance()->getBackData(trunkBack);
    // The switches are added directly, before the mark's steps run. They come from the data of
    // back 1110, whatever back the cue is on.
    SupplementsManager::getInstance()->addSwitchSupplements(cue, trunkBack, false, trunk, ShowType::AnswerPreview);
    flashMark("sup_1110_hint.png")(cue);
}

void openItemTrunk(Cue& cue)
{
    Prop closed = cue.hidden("trunk.png");
    Prop open = cue.hidden("trunk_open.png");
    cue.put(closed, 0.7, 0.7).sound("ban.mp3").put(open, 0.7, 0.7);
}

} // namespace obrin::rooms
