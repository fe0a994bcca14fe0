/*
 * Animates the stalls of a market: lanterns that hang and blink, birds, plants, sweets, a button
 * and a cable. The two lantern steps read the places from the same back data, so the row lines up
 * in both. Codes are played by handing a list of actions to the answer player, which picks from it
 * by the digits of a back's answer.
 */
#include "Classes/Stages/Shared/MarketStalls.h"

#include "Classes/Core/DataManager.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"

namespace obrin::rooms {
namespace {

constexpr double lanternsLitFlag = 25;
constexpr int lanternSwitchBack = 142;
constexpr int lanternKindsBack = 1421;
constexpr int lanternCodeBack = 1412;
constexpr int handleCodeBack = 1323;

const ValueVector& lanternPlaces(int back)
{
    return DataManager::getInstance()->getBackData(back)["anchorSprites"]["sprites"].asVector();
}

} // namespace

void blinkLanterns(Cue& cue)
{
    // Nothing blinks before the lanterns are lit, and on back 142 the switch must also be on.
    if (!flag(lanternsLitFlag) || (cue.back() == lanternSwitchBack && temporaryFlag("switch_sup_142_0") == 0))
        return;

    const std::string kinds = answerText(lanternKindsBack, "orderSprites");
    const ValueVector& places = lanternPlaces(cue.back());
    Prop clip = cue.child("sup_%d_clip.png");

    ActionList blinks;
    // The digit picks the picture and its position picks the place: with kinds "201", the first
    // place gets lantern 2. The blinks are listed by place, so the code's digits name places and
    // not kinds.
    for (int i = 0; i < std::ssize(kinds); ++i) {
        Prop lantern = cue.hidden("sup_%d_lantern_%s.png", kinds.substr(i, 1)).z(1);
        lantern.placeX(valueAt(places, i)["pos_x"].asDouble()).moveInto(clip);
        blinks.push_back(flash(lantern, 0.3, 0.5, 0.3));
    }
    cue.then(stock::backActionForAnswer(lanternCodeBack, 1.5, 0.7, blinks));
}

void hangLanterns(Cue& cue)
{
    Prop clip = cue.child("sup_%d_clip.png");

    // One pop is heard for the whole row, because all the lanterns appear together.
    ActionList appearances{sound("pop.mp3")};
    for (const Value& place : lanternPlaces(cue.back())) {
        Prop lantern = cue.hidden("%s", place["name"].asString());
        lantern.placeAt(place["pos_x"].asDouble(), place["y"].asDouble()).moveInto(clip);
        appearances.push_back(put(lantern));
    }
    cue.wait(0.5).together(appearances);
}

void startleBirds(Cue& cue)
{
    // The sounds and the fades run side by side, so the birds vanish over 1 s while the flapping
    // starts 0.2 s in.
    ActionList flight{sound("bird.mp3"), wait(0.2).sound("basabasa.mp3")};
    for (int i = 0; i < perchedBirdCount; ++i)
        flight.push_back(fadeOut(cue.child("sup_%d_bird_%d.png", i), 1.0));
    cue.together(flight);
}

void waterPlants(Cue& cue)
{
    Prop plants = cue.hidden("sup_%d_plants.png");
    const PourWork pour{.spout = {0.18, 0.64}, .angle = 270, .move = {0.6, 0}, .shown = {plants}, .sound = "pop.mp3"};
    cue.then(stock::wateringAction(cue.back(), cue, pour)).wait(0.5);
}

void placeCandy(Cue& cue)
{
    Prop bar = cue.child("sup_%d_bar_%d.png", cue.number());
    cue.change(0.5, 0.3, bar, cue.hidden("sup_%d_%d_0.png", cue.number()), "koto.mp3");
}

void blinkButton(Cue& cue)
{
    // With both fades at 0, the pressed picture shows for 0.1 s and is gone.
    cue.flash(cue.reused("sup_%d_button_%d.png", cue.number()), 0, 0.1, 0);
}

void takeCable(Cue& cue)
{
    cue.sound("box_1.mp3").fadeOut(cue.child("sup_%d_cable.png"), 0.5);
}

void beatHandleCode(Cue& cue)
{
    // The empty list leaves only the timing of the code.
    cue.then(stock::backActionForAnswer(handleCodeBack, 2.0, 1.0, {}));
}

} // namespace obrin::rooms
