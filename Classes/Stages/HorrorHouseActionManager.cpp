// The haunted house: spiders that drop and bob, bats that fly up, a swinging mask, a crow that will not go, a book
// whose pages turn, a match that lights three fires, and a sparkle behind a switch.

#include "Classes/Core/ReplaceType.h"
#include "Classes/Gadgets/FingerSprite.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/WarpManager.h"
#include "Classes/Stages/Shared/Room.h"
#include "Engine/Graphics/ParticleSystem.h"

#include <array>

namespace obrin::rooms {
namespace {

constexpr double spidersHangFlag = 1;
constexpr double spidersGoneFlag = 5;
constexpr double maskSwingsFlag = 7;
constexpr double crowLeavesFlag = 7;
constexpr double pictureSlidFlag = 8;
constexpr double sparkleGoneFlag = 11;
/// The flags of the three pieces of the picture of back 2, in the order of their numbers.
constexpr std::initializer_list<double> pieceFlags{11, 12, 13};

constexpr int lowSpidersBack = 4;
constexpr int spidersBack = 5;
constexpr int manBack = 7;
constexpr int upperMaskBack = 15;
constexpr int lowerMaskBack = 16;
constexpr int narrowPictureBack = 30;
constexpr int fingersBack = 31;
constexpr int piecesDoneBack = 3;
constexpr int spiderCount = 4;
constexpr int batCount = 4;
constexpr int fireCount = 3;
constexpr int wrenchCount = 4;

/// The book's open spread: 0 closed, 1 after the first leaf, 2 after the second.
constexpr const char* pageKey = "page";
constexpr int lastSpread = 2;

Prop propOfBack(Node* node, int back)
{
    return {node, back};
}

// The spiders drop from above the view into their places, or are simply there; on backs 4 and 5 they then bob.
Steps spiderAction(const Prop& view, bool animated, int back)
{
    constexpr std::array<double, spiderCount> restHeights{0.65, 0.6, 0.55, 0.7};
    constexpr std::array<double, spiderCount> lowRestHeights{0.575, 0.55, 0.525, 0.6};
    const auto& heights = back == lowSpidersBack ? lowRestHeights : restHeights;
    const Prop spiders = propOfBack(view, back);
    Prop clip = spiders.clip("back_5.png").named("clip");

    ActionList drops;
    for (int i = 0; i < spiderCount; ++i) {
        Prop spider = clip.shown("sup_%d_spider_%d.png", i).placeY(1 + heights[i]);
        const Vec2 rest{spider.position().x, heights[i] * view.height()};
        if (animated)
            drops.push_back(wait(0.1 * i).moveTo(spider, 2.0, rest, Ease::in(1.5)).sound("nyu.mp3"));
        else
            drops.push_back(moveTo(spider, 0, rest));
    }

    const double amplitude = back == spidersBack      ? 0.01 * view.height()
                             : back == lowSpidersBack ? 0.005 * view.height()
                                                      : 0.0;
    const auto bob = [spiders, amplitude] {
        Prop clip = spiders.child("clip");
        for (int i = 0; i < spiderCount; ++i) {
            Prop spider = clip.child("sup_%d_spider_%d.png", i);
            spider.run(wait(0.1 * i).then(stock::jumpAction(amplitude, 1.0, spider, 1.2, endless)));
        }
    };
    return together(drops).call(bob);
}

void hangSpiders(Cue& cue)
{
    if (flag(spidersHangFlag) && !flag(spidersGoneFlag))
        cue.then(spiderAction(cue, false, cue.back()));
}

// The mask swings to and fro in a fixed order; on back 16 its bones rattle softly with each swing.
void swingMask(Cue& cue)
{
    if (!flag(maskSwingsFlag))
        return;
    Prop mask = cue.child("sup_%d_mask.png");
    if (cue.back() == lowerMaskBack)
        mask.pivotAt({0.5, 0.683});
    else if (cue.back() == upperMaskBack)
        mask.pivotAt({0.5, 0.358});

    cue.wait(1.0);
    for (int side : {1, 0, 1, 0, 0, 1, 1}) {
        if (cue.back() == lowerMaskBack)
            cue.sound("bones.mp3", {.view = cue.view(), .volume = 0.2});
        cue.then(stock::swingAction(side == 1 ? -15 : 15, 1.0, mask, 1.25));
    }
    cue.wait(2.0).loop();
}

// The picture slides aside, less far on back 30.
Steps openPicture(const Prop& view, bool animated, int back)
{
    Prop picture = propOfBack(view, back).child("sup_%d_picture.png");
    const double reach = back == narrowPictureBack ? 0.15 : 0.4;
    const Steps slide = moveBy(picture, animated ? 0.5 : 0, view.at(reach, 0), Ease::inOut(1.4));
    return animated ? together({sound("goro.mp3"), slide}) : slide;
}

void pointAtPicture(Cue& cue)
{
    for (int i = 0; i < 2; ++i) {
        const Vec2 spot{i == 0 ? 0.25 : 0.75, 0.5};
        const FingerDirectionX side = i == 0 ? FingerDirectionX::Left : FingerDirectionX::Right;
        Node* finger = SupplementsManager::addFinger(cue, spot, true, side, FingerDirectionY::Above);
        cue.prop(finger).z(1).named({"finger_%d", i});
    }
}

void showPicture(Cue& cue)
{
    if (flag(pictureSlidFlag))
        cue.then(openPicture(cue, false, cue.back()));
    else if (cue.back() == fingersBack)
        pointAtPicture(cue);
}

// A photo shows the book open at the spread it had: each turned leaf shows its back, mirrored.
void showTurnedPages(Cue& cue)
{
    if (cue.view() != ShowType::Photo)
        return;
    const int spread = temporaryFlag(pageKey, cue.view());
    if (spread == 1) {
        cue.child("sup_33_page_0.png").setPicture("sup_33_page_1.png").scaled(-1, 1);
    } else if (spread == 2) {
        cue.child("sup_33_page_0.png").removeNow();
        cue.child("sup_33_page_2.png").setPicture("sup_33_page_3.png").scaled(-1, 1);
    }
}

// Unless the sparkle has been found, it shines on the switch while the switch is on.
void manageKirakiraParticle(const Prop& view, bool add)
{
    if (flag(sparkleGoneFlag))
        return;
    if (add)
        addParticles(view,
                     {.file = "kirakira.plist", .position = {0.5_w, 0.3_h}, .startSize = 0.05_w, .endSize = 0.05_w});
    else
        view.child("kirakira.plist").removeNow();
}

void showSparkleInHint(Cue& cue)
{
    const bool isHint = cue.view() == ShowType::HintPreview || cue.view() == ShowType::HintDialog;
    if (isHint && temporaryFlag("switch_sup_30_0hint") != 0)
        manageKirakiraParticle(cue, true);
}

void talkToMan(Cue& cue)
{
    if (cue.back() == manBack)
        bouncingSpeaker("sup_7_man_0.png", {0.48, 0.31}, "sup_7_cloud.png", {0.6, 0.57})(cue);
}

// The bats fly up out of their hole, and the switch beside it turns on.
void startleBats(Cue& cue)
{
    playNow("su.mp3");
    Prop hole = cue.shown("sup_4_0_1.png");
    Prop resting = hole.shown("sup_4_bat_0.png");

    ActionList flights{fadeOut(resting, 0.45), sound("pigeon-take-off1.mp3")};
    for (int i = 0; i < batCount; ++i) {
        Prop bat = cue.anchored({"sup_4_bat_1_%d.png", i}, {0.5, 0.15});
        const double scale = bat.scale();
        bat.setScale(scale / 2);
        flights.push_back(Ease::out(1.5)(together({
            scaleTo(bat, 1.5, 1.5 * scale),
            on(bat, act::jumpBy(1.5, {0, 0}, 0.02 * cue.height(), 3)),
            fadeIn(bat, 0.5).wait(0.5).fadeOut(bat, 0.5),
        })));
    }

    cue.wait(1.0).together(flights).wait(1.0).call([hole] {
        hole.removeNow();
        if (auto* light = dynamic_cast<SwitchSprite*>(static_cast<Node*>(liveSwitch())))
            light->switching([] {}, 1, false);
    });
}

void dropSpiders(Cue& cue)
{
    cue.then(spiderAction(cue, true, spidersBack)).wait(0.5);
}

// The match lights the three fires one after another, and the spiders flee from the light.
void lightFires(Cue& cue)
{
    playNow("pa.mp3");
    Prop match = cue.hidden("sup_5_match.png");
    cue.fadeIn(match, 1.0);

    for (int i = 0; i < fireCount; ++i) {
        cue.moveBy(match, 0.5, cue.at(i == 0 ? 0 : 0.09, 0), Ease::inOut(1.2));
        if (i == 0)
            cue.then(stock::jumpAction(0.01 * cue.height(), 0.1, match, 1.2, 2));
        cue.sound("huo.mp3").wait(0.1).call([view = cue.node(), match, i] {
            ParticleSystem* fire = addBackParticles(view, spidersBack, i);
            propOfBack(fire, view.back()).named({"fire_%d", i});
            if (i != 0 || !fire)
                return;
            ParticleSystem* flame = addBackParticles(match, spidersBack, i, view);
            if (!flame)
                return;
            flame->setPositionType(ParticleSystem::PositionType::Free);
            flame->setPosition(fire->position());
            flame->setName("fire");
        });
        cue.wait(0.1);
    }

    const auto blowOut = [match] {
        adjustParticles(dynamic_cast<ParticleSystem*>(static_cast<Node*>(match.child("fire"))), nullptr,
                        {.duration = 0});
    };
    cue.together({fadeOut(match, 1.0), moveBy(match, 1.0, cue.at(0, 0.05)), call(blowOut)}).wait(1.0);

    Prop clip = cue.child("clip");
    ActionList flights;
    for (int i = 0; i < spiderCount; ++i) {
        Prop spider = clip.child("sup_5_spider_%d.png", i);
        flights.push_back(wait(0.1 * i)
                              .moveBy(spider, 0.2, cue.at(0, -0.02), Ease::inOut(1.5))
                              .sound("pop_short.mp3")
                              .moveTo(spider, 1.0, {spider.position().x, 1.5 * cue.height()}, Ease::in(2.0)));
    }
    cue.together(flights).wait(0.3);
}

void putMask(Cue& cue)
{
    playNow("pa.mp3");
    Prop mask = cue.hidden("sup_16_mask.png");
    cue.shown("sup_16_cover.png");
    cue.put(mask, 0.5, 0.5, "koto.mp3");
}

// The fingers go, and the picture slides aside from the paper behind it.
void slidePicture(Cue& cue)
{
    for (int i = 0; i < 2; ++i)
        cue.child("finger_%d", i).run(act::fadeOut(0.5));
    cue.child("sup_31_picture.png").z(1);
    cue.shown("sup_31_paper.png");
    cue.then(openPicture(cue, true, fingersBack));
}

// The paper is lit, and drifts up in flames.
void burnPaper(Cue& cue)
{
    playNow("pa.mp3");
    Prop paper = cue.anchored("sup_5_paper.png", {0.43, 0.55});
    cue.fadeIn(paper, 0.5)
        .sound("huo.mp3")
        .together({
            stock::swingAction(15, 0.5, paper, 1.3, Swing::TwoSided),
            stock::swingAction(cue.at(0.2, 0.02), 0.7, paper, 1.2, Swing::OneSided, 2),
        })
        .together({moveBy(paper, 0.7, cue.at(0, 0.1)), fadeOut(paper, 0.5)});
}

// Four bolts come out, and each second one lets a board fall.
void unboltBoards(Cue& cue)
{
    playNow("pa.mp3");
    for (int i = 0; i < wrenchCount; ++i) {
        Prop wrench = cue.hidden("sup_3_wrench_%d.png", i).z(1);
        cue.fadeIn(wrench, 0.3)
            .sound("kacha_2.mp3")
            .together({
                stock::swingAction(Vec2{0.005, 0.005} * cue.width(), 0.2, wrench, 1.5, Swing::OneSided),
                fadeOut(cue.child("sup_3_bolt_%d.png", i), 0.3),
            })
            .fadeOut(wrench, 0.3);
        if (i % 2 == 1)
            cue.sound("pop.mp3").fadeOut(cue.child("sup_3_board_%d.png", i / 2), 0.5);
    }
    cue.wait(0.5);
}

// A piece goes into the picture of back 2; with the last one the view moves on to back 3.
void fitPiece(Cue& cue)
{
    const int piece = cue.number();
    playNow("pa.mp3");
    cue.put(cue.hidden("sup_2_r_%d.png", piece), 0.5, 0.5, "kacha.mp3");
    if (completesSet(piece, pieceFlags))
        WarpManager::getInstance()->pushWarp(piecesDoneBack, ReplaceType::Default);
}

void unlockCage(Cue& cue)
{
    playNow("pa.mp3");
    Prop door = cue.child("sup_5_door_0.png");
    cue.then(stock::keyAction(door, spidersBack));
    Prop opened = cue.hidden("sup_5_door_1.png");
    cue.change(0.5, 0.5, door, opened, "doorknob.mp3").wait(0.5);
}

// The crow caws; it flies off only once the mask is up, and until then the tap goes no further.
void chaseCrow(Cue& cue)
{
    playNow("crow.mp3");
    cue.wait(0.5);
    if (!flag(crowLeavesFlag)) {
        cue.answer(false);
        return;
    }
    cue.together({sound("pigeon-take-off1.mp3"), fadeOut(cue.child("sup_32_crow.png"), 0.5)}).wait(0.5);
}

struct PageTurn {
    const char* leaf;
    int face;
    int spread;
};

// Which leaf turns, to which face, and the spread it opens; none past either end of the book.
std::optional<PageTurn> pageTurn(bool forward, int spread)
{
    if (forward && spread == 0)
        return PageTurn{"sup_33_page_0.png", 1, 1};
    if (forward && spread == 1)
        return PageTurn{"sup_33_page_2.png", 3, 2};
    if (!forward && spread == 1)
        return PageTurn{"sup_33_page_0.png", 0, 0};
    if (!forward && spread >= lastSpread)
        return PageTurn{"sup_33_page_2.png", 2, spread - 1};
    return std::nullopt;
}

// A leaf of the book turns over; halfway it shows its other face and the book remembers the spread.
void turnPage(Cue& cue)
{
    const bool forward = cue.number() != 0;
    const std::optional<PageTurn> turn = pageTurn(forward, temporaryFlag(pageKey));
    Prop leaf = turn ? cue.child(turn->leaf) : Prop();
    if (!leaf) {
        logInfo("無い！！");
        return;
    }

    const bool isFirstLeaf = std::string_view(turn->leaf) == "sup_33_page_0.png";
    leaf.z(1);
    cue.child(isFirstLeaf ? "sup_33_page_2.png" : "sup_33_page_0.png").z(0);

    const double from = forward ? 0 : 180;
    const double by = forward ? 90 : -90;
    const auto halfway = [leaf, face = turn->face, spread = turn->spread] {
        playNow("page.mp3");
        leaf.setPicture({"sup_33_page_%d.png", face});
        setTemporaryFlag(pageKey, spread);
    };
    cue.on(leaf, act::turnAboutVertical(0.3, from, by))
        .call(halfway)
        .on(leaf, act::turnAboutVertical(0.3, from + by, by));
}

void refuseDoor(Cue& cue)
{
    playNow("doc.mp3");
    Prop locked = cue.shown("sup_30_disable.png");
    cue.wait(0.3).discard(locked);
}

void putSkull(Cue& cue)
{
    playNow("pa.mp3");
    cue.put(cue.hidden("sup_31_%d_0.png", cue.number()), 0.5, 0.3, "koto.mp3").wait(0.5);
}

void openSkull(Cue& cue)
{
    Prop skull = cue.overlay(narrowPictureBack);
    cue.fadeIn(skull, 1.0);
    Prop opened = skull.hidden("sup_30_1_1.png");
    opened.shown("sup_30_hint.png");
    cue.wait(0.5).sound("gacha.mp3").fadeIn(opened, 0.5).wait(0.5);
}

void raiseDollsArm(Cue& cue)
{
    Prop arm = cue.child("sup_5_arm_0.png");
    Prop raised = cue.hidden("sup_5_arm_1.png");
    cue.wait(0.3).change(0.5, 0.3, arm, raised, "bones.mp3").wait(0.5);
}

void toggleSparkle(Cue& cue)
{
    manageKirakiraParticle(cue, liveSwitchState() == 1);
}

void putTab(Cue& cue)
{
    Prop tab = cue.hidden("sup_20_0_0.png");
    cue.put(tab, 1.0, 0.5, "kacha.mp3");
    Prop opened = cue.hidden("sup_20_0_1.png");
    opened.shown("sup_20_key.png");
    cue.sound("zipper.mp3").fadeIn(opened, 0.7);
}

const KeyTable backKeys{
    exact("spider", hangSpiders),         exact("mask", swingMask),
    exact("picture", showPicture),        exact("pages", showTurnedPages),
    exact("kirakira", showSparkleInHint),
};

const KeyTable touchKeys{
    exact("cloud", talkToMan),
    exact("bats", startleBats),
    exact("key", turnKey(0)),
    exact("spider", dropSpiders),
    exact("match", lightFires),
    exact("putmask", putMask),
    exact("openpicture", slidePicture),
    exact("paper", burnPaper),
    exact("wrench", unboltBoards),
    prefix("putR", fitPiece),
    exact("cage", unlockCage),
    exact("crow", chaseCrow),
    prefix("page", turnPage),
    exact("disableDoor", refuseDoor),
    prefix("put_skull", putSkull),
    exact("skull_open", openSkull),
    exact("dolls", raiseDollsArm),
    exact("particle", toggleSparkle),
    exact("putTab", putTab),
    exact("clear", leaveByJoltingDoor("gacha.mp3")),
    prefix("clear", leaveThroughBack()),
};

const KeyTable hintKeys{
    exact("hint", flashMark()),
};

struct HorrorHouseActionManager final : RoomScript {
    HorrorHouseActionManager()
    {
        repair = Repair::OnFirstUse;
        otherArrows = Arrows::AtOnce;
        touchLog = TouchLog::None;
        tables.back = backKeys;
        tables.touch = touchKeys;
        tables.hint = hintKeys;
    }
};

const StageRegistration<HorrorHouseActionManager> registration{"horrorhouse"};

} // namespace
} // namespace obrin::rooms
