// The Christmas room: four kites, a kettle that steams, a box with a turning handle, cards cut open with a knife,
// numbered papers and a balloon on a propeller.

#include "Classes/Stages/Shared/BoxesAndShelves.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SteamingKettle.h"

namespace obrin::rooms {
namespace {

// Scripts the stage registered as "christmas". Much of the room is made from shared handlers, and
// the few functions here cover the tongs, the boiling kettle, the drawn hint and the key box. They
// queue steps on the Cue they receive, and the tables choose among them by key word.
constexpr int cookieBoxBack = 1403;

// The tongs take the key away.
void pickUpKey(Cue& cue)
{
    Prop tongs = cue.hidden("sup_%d_tongs.png");
    Prop key = cue.child("sup_%d_key.png");
    // The two fades run side by side, so the key seems to leave in the grip of the tongs rather
    // than after them.
    cue.put(tongs, 0.5, 0.8, "kacha_2.mp3").together({fadeOut(tongs, 0.7), fadeOut(key, 0.7)});
}

// The kettle is set down and whistles.
void boilKettle(Cue& cue)
{
    Prop kettle = cue.hidden("sup_%d_kettle.png");
    // The steam is entry 1 of the particle data of the current back, so a back that uses this
    // handler needs that entry. The wait gives it time to rise before the kettle fades.
    cue.put(kettle, 0.5, 1.0).sound("shuuu.mp3").emitEntry(cue, cue.back(), 1).wait(1.5).fadeOut(kettle, 0.7);
}

void drawHint(Cue& cue)
{
    Prop hint = cue.hidden("sup_%d_hint.png");
    cue.sound("pen.mp3").put(hint, 1.0, 0.5);
}

void openKeyBox(Cue& cue)
{
    Prop opened = cue.hidden("sup_%d_open.png");
    cue.shown("sup_%d_key.png");
    cue.put(opened, 0.5, 0.5, "box.mp3");
}

const KeyTable backKeys{
    exact("kites", swayKites),
};

// The kettle has two keys with different results: "kettle" is poured on the pencil, while
// "kettle_0" is set down to boil.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("tongs", pickUpKey),
    use("handle", putPicture("sup_%d_handle.png", 0.5, 0.7, "koto.mp3")),
    use("kettle", pourKettleOnPencil),
    use("kettle_0", boilKettle),
    use("pencil", drawHint),
    use("box", rattleBox),
    use("knife", slitOpen),
    use("wrench", unboltBoard),
    usePrefix("paper", putNumberedPicture("sup_%d_paper_%d.png")),
    use("boxhandle", windBox),
    exact("openLid", revealBack({.back = cookieBoxBack,
                                 .sound = "kapa.mp3",
                                 .contents = "sup_%d_cookie.png",
                                 .changedFade = 0.5,
                                 .changedHold = 0.5})),
    exact("openBox", openKeyBox),
    exact("showArrow", showArrow),
    exact("openShelf", openShelfOnKey),
    exact("drawer", refuse()),
    exact("openCards", openCardBox),
    exact("balloon", releaseBalloon()),
    exact("clear", leaveByDoor("door.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemKeys{
    exact("key", putPicture("key.png", 0.5, 0.5, "kapo.mp3")),
};

const KeyTable answerKeys{
    exact("shelf", openShelfBoxesInOrder()),
};

// Fills its tables like the other rooms, except that the hint table comes whole from a shared
// function, so a change to those hints is made there and not in this room.
struct ChristmasActionManager final : RoomScript {
    ChristmasActionManager()
    {
        repair = Repair::OnFirstUse;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.item = itemKeys;
        tables.hint = bookAndAppleHintKeys();
        tables.answer = answerKeys;
    }
};

const StageRegistration<ChristmasActionManager> registration{"christmas"};

} // namespace
} // namespace obrin::rooms
