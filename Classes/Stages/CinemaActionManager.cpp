// The cinema: a projector show, a ticket printer, drinks and popcorn for two seats, a telephone and signal lamps.

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/CoinLidAndTrunk.h"
#include "Classes/Stages/Shared/ParcelByBike.h"
#include "Classes/Stages/Shared/Room.h"
#include "Classes/Stages/Shared/SignalLamps.h"

namespace obrin::rooms {
namespace {

// Scripts the stage registered as "cinema". Handlers queue pictures, sounds and moves on a Cue,
// and several first test a flag to decide whether the touch has a larger result, such as a printed
// ticket or a film show. The show is built in one place and used both by the curtain lever and by
// loading the film. Setting out the second snack also moves the player to the seats. The tables at
// the end connect key words to the handlers.
constexpr double printerReadyFlag = 6;
// The popcorn and the drink that are already in place.
constexpr double popcornInPlaceFlag = 18;
constexpr double drinkInPlaceFlag = 19;
// These two flags each open a different way to the show: this one when the film is loaded, the
// next one when the lever is pulled.
constexpr double filmReadyFlag = 22;
constexpr double curtainReadyFlag = 34;

constexpr int seatsBack = 20;
constexpr int screenBack = 21;
constexpr int mixerBack = 312;
constexpr int finalFrameBack = 311;
constexpr int ticketBack = 1300;
constexpr int cupBack = 1322;
constexpr Vec2 middle{0.5, 0.5};

// The film runs through four frames while the screen of back 21 lights up; `withLastPicture` adds back 311's.
Steps screenAction(const Prop& view, bool withLastPicture)
{
    Steps film;
    // The remainder puts the frames in the order 1, 2, 3, 0, so the film ends on frame 0.
    for (int i = 1; i <= 4; ++i)
        film.put(view.hidden("anim_310_%d.png", i % 4), 0.5, 0.3);

    Prop screen = view.hidden("back_%d_1.png", screenBack);
    Prop lit = view.hidden("back_%d_2.png", screenBack);
    // This runs beside the film and starts 2.0 into it. The first screen picture is discarded once
    // the lit one covers it; otherwise it would show again when the lit one fades at the end.
    Steps screenLightsUp = wait(2.0).put(screen, 1.0, 1.5).sound("spotlight_1.mp3").put(lit, 0.7, 1.5).discard(screen);

    // Both strands have to finish before the last picture is put or the light fades.
    Steps show = sound("projecter.mp3").together({film, screenLightsUp});
    if (withLastPicture)
        show.put(view.hidden("back_%d_1.png", finalFrameBack), 0.7, 0.7);
    return show.fadeOut(lit, 1.0).wait(0.5);
}

void grabCoin(Cue& cue)
{
    Prop coin = cue.child("sup_%d_coin.png");
    Prop reaching = cue.hidden("anim_%d_0.png");
    Prop holding = cue.hidden("anim_%d_1.png");

    // Each picture is removed only after the next one has covered it: the coin under the reaching
    // hand, then the reaching hand under the holding one. The last fade therefore uncovers the
    // view without coin or hand.
    cue.put(reaching, 0.7, 1.0, "kacha_3.mp3")
        .discard(coin)
        .sound("pop.mp3")
        .put(holding, 0.5, 0.7)
        .discard(reaching)
        .fadeOut(holding, 0.7);
}

// Once the printer works, a coin prints a ticket.
void insertCoin(Cue& cue)
{
    Prop coin = cue.hidden("sup_%d_coin.png");
    cue.put(coin, 0.7, 0.5, "coin_insert.mp3").fadeOut(coin, 0.5).wait(0.5);

    // Without the flag the coin still goes in and fades, and nothing is printed.
    if (flag(printerReadyFlag)) {
        Prop printer = cue.hidden("back_%d.png", ticketBack);
        Prop slot = printer.clip({"sup_%d_clip.png", ticketBack});
        Prop ticket = slot.shown("sup_%d_ticket.png", ticketBack);
        // The ticket starts at 0.8 of the printer's height and slides to the middle. With a height
        // of 1000 it goes from 800 down to 500, cut off by the slot's clip on the way.
        ticket.setPosition({ticket.position().x, 0.8 * printer.height()});

        cue.put(printer, 0.7, 1.0, ".mp3")
            .sound("printer_0.mp3")
            .moveTo(ticket, 1.7, printer.at(0.5, 0.5), Ease::inOut(2))
            .wait(0.7)
            .fadeOut(ticket, 0.5);
    }
    cue.sound(mysterySound);
}

void playTape(Cue& cue)
{
    Prop playing = cue.anchored("back_%d_1.png", middle);
    cue.sound("tape.mp3").put(playing, 1.0, 0.7).sound(mysterySound);
}

// The lever opens the curtain of the screen; once the projector is ready, the show runs.
void pullLever(Cue& cue)
{
    Prop lever = cue.hidden("sup_%d_lever.png");
    cue.put(lever, 0.5, 1.0, "goro.mp3");
    Prop pulled = cue.hidden("back_%d_1.png");
    cue.sound("gacha_1.mp3").put(pulled, 0.7, 0.7);

    Prop screen = cue.hidden("back_%d.png", screenBack);
    Prop opened = cue.hidden("back_%d_1.png", screenBack);
    // The closed screen is discarded while the opened one covers it, so that the final fade leads
    // back to the lever and not to a closed curtain.
    cue.put(screen, 1.0, 0.7).sound("cloth_long.mp3").put(opened, 1.0, 1.0).discard(screen);
    // The show is queued before the opened screen fades, so it plays on top of it. Here it
    // includes the last picture.
    if (flag(curtainReadyFlag))
        cue.then(screenAction(cue, true));
    cue.fadeOut(opened, 1.0).sound(mysterySound);
}

void startRobot(Cue& cue)
{
    Prop started = cue.anchored("back_%d_1.png", middle);
    Prop controller = cue.anchored("sup_%d_controller.png", middle);

    // The controller stays until the started robot is in place and then fades from above it.
    cue.put(controller)
        .sound("kacha_4.mp3")
        .then(stock::swingAction(cue.at(0, -0.01), 0.1, controller, 1.2, Swing::OneSided, 1))
        .wait(0.5)
        .sound("robot_start.mp3")
        .put(started, 1.0, 0.5)
        .fadeOut(controller, 0.5)
        .sound(mysterySound);
}

// The second of the drink and the popcorn takes the player to the seats, where both stand ready.
void setOutSnack(Cue& cue)
{
    // Only the flag of the other snack is tested, since this one is being placed now. A drink with
    // flag 18 set counts as both, and so does popcorn with flag 19 set.
    const bool both =
        (cue.word() == "drink" && flag(popcornInPlaceFlag)) || (cue.word() == "popcorn" && flag(drinkInPlaceFlag));
    // With both in place the picture name ends in "set"; otherwise it ends in the word itself,
    // "drink" or "popcorn".
    Prop snack = cue.anchored({"sup_%d_%s.png", both ? std::string("set") : cue.word()}, middle);
    cue.put(snack, 0.5, 0.7, "koto.mp3");

    if (both) {
        DataManager* data = DataManager::getInstance();
        // If the photo on show belongs to the back being left, it is switched to the seats as
        // well, so that it matches where the player ends up.
        if (data->getShowingPhotoID() == cue.back())
            data->setShowingPhotoID(seatsBack);
        queueWarp(seatsBack);

        Prop seats = cue.overlay(seatsBack);
        // The snack just placed is added to the seats by its own word, not as "set".
        seats.shown("sup_%d_%s.png", seatsBack, cue.word());
        Prop people = seats.hidden("anim_%d.png", seatsBack);
        Prop seated = seats.hidden("back_%d_1.png", seatsBack);
        cue.put(seats, 0.7, 0.7, ".mp3").sound("run.mp3").put(people, 0.7, 0.5, ".mp3").put(seated, 0.7, 0.7, ".mp3");
    }
    cue.sound(mysterySound);
}

void loadFilm(Cue& cue)
{
    cue.put(cue.anchored("anim_%d_0.png", middle), 0.5, 0.7, "goto.mp3");
    // Loading the film runs the show without the picture of back 311, which the lever adds.
    if (flag(filmReadyFlag))
        cue.then(screenAction(cue, false));
    cue.sound(mysterySound);
}

// The glasses come close, and through them back 2100 is seen.
void putOnGlasses(Cue& cue)
{
    Prop seen = cue.anchored("back_2100.png", middle);
    Prop glasses = cue.hidden("sup_%d_glasses.png");
    // The glasses grow to three times their size while sinking by 0.15. Their fade starts at 0.33
    // and lasts 0.66, so it ends at 0.99, just as the growth does. The new back comes in from 0.33
    // too, and one view melts into the other.
    const Steps nearer = together({
        scaleBy(glasses, 1.0, 3.0),
        moveBy(glasses, 1.0, cue.at(0, -0.15)),
        wait(0.33).fadeOut(glasses, 0.66),
    });

    cue.put(glasses).together({nearer, wait(0.33).put(seen, 1.0, 0.7)}).sound(mysterySound);
}

// The angle of 270 points straight down with a spread of 1, and gravity pulls the same way, so the
// juice falls as a narrow stream.
const Particles juice{
    .base = ParticleBase::Water,
    .blend = ParticleBlend::Additive,
    .count = 200,
    .duration = 1.2,
    .position = {0.5_w, 0.44_h},
    .positionVariance = {0.01_w, 0},
    .angle = {270, 1},
    .speed = {0.33_w},
    .gravity = {0, -0.3_h},
    .startSize = {0.03_w},
    .startColor = {1.0, 0.9, 0.0, 0.8},
};

// The cup fills from the machine, and its lid goes on.
void pourDrink(Cue& cue)
{
    Prop machine = cue.hidden("back_%d.png", cupBack);
    // The drink and the lid are children of the cup, so the one fade of the cup at the end takes
    // them along.
    Prop cup = machine.shown("sup_%d_cup.png", cupBack);
    Prop drink = cup.hidden("sup_%d_drink.png", cupBack);
    Prop lid = cup.hidden("sup_%d_lid.png", cupBack);
    Prop stream = machine.clip({"sup_%d_clip.png", cupBack});

    cue.wait(0.3)
        .put(machine, 0.7, 0.7)
        .call([stream, machine] {
            // This runs when the step is reached, not while the steps are being queued, so the
            // sound and the stream begin once the machine is in view. The props are captured by
            // value because the function has returned by then.
            playNow("jobojobo.mp3");
            addParticles(stream, juice, machine);
        })
        .wait(1.0)
        .put(drink, 0.7, 0.7)
        .put(lid, 0.5, 0.7, "kacha_2.mp3")
        .discard(drink)
        .fadeOut(cup, 0.5);
}

void runMixer(Cue& cue)
{
    Prop mixer = cue.hidden("back_%d.png", mixerBack);
    Prop running = cue.hidden("back_%d_1.png", mixerBack);
    cue.wait(0.3).put(mixer, 0.7, 0.7).sound("pop_accend.mp3").put(running, 0.7, 1.0).sound(mysterySound);
}

const KeyTable backKeys{
    exact("signal", blinkSignalLamps),
};

// The word "drink" is listed twice on purpose of two actions: under use it sets the drink out,
// under exact it pours one.
const KeyTable touchKeys{
    use("key", turnKey()),
    use("magichand", grabCoin),
    use("coin", insertCoin),
    use("tape", playTape),
    use("lever", pullLever),
    use("controller", startRobot),
    use("drink", setOutSnack),
    use("popcorn", setOutSnack),
    use("film", loadFilm),
    use("glasses", putOnGlasses),
    prefix("cloud", speechBubble({0.68, 0.65})),
    exact("disable", refuse()),
    exact("openLid", openLidOnCoin),
    exact("drink", pourDrink),
    exact("mixer", runMixer),
    exact("telephone", callForDelivery),
    exact("openShelf", openShelfOnTrunk),
    exact("clear", leaveByDoor("door_1.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable itemBackKeys{
    exact("compass", swingCompassNeedle(NeedleMissing::AddsNothing)),
};

const KeyTable itemKeys{
    exact("openBox", liftLidOfItemBox),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),          exact("hint_item", flashItemMark()),
    exact("rotation", turnPicture(180)), exact("hints", flashMarksInTurn({.count = 5})),
    exact("cards", cycleCountedStates),
};

const KeyTable answerKeys{
    exact("handles", demonstrateWithoutPictures(1.5, 0.7)),
};

struct CinemaActionManager final : RoomScript {
    CinemaActionManager()
    {
        // Set before the tables, which are independent of it; tables not assigned here stay as
        // RoomScript leaves them.
        repair = Repair::OnFirstUse;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.itemBack = itemBackKeys;
        tables.item = itemKeys;
        tables.hint = hintKeys;
        tables.answer = answerKeys;
    }
};

const StageRegistration<CinemaActionManager> registration{"cinema"};

} // namespace
} // namespace obrin::rooms
