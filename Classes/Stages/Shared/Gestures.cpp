/*
 * Supplies the building blocks that rooms share. Most functions return a handler, which keeps its
 * own copies of its arguments and lays its steps on a cue when it is run. Others return steps or
 * points for a caller to work into a longer sequence, and one merely tests flags. Pictures are
 * made while the steps are being built, mostly hidden, so the steps only change props that already
 * exist.
 */
#include "Classes/Stages/Shared/Gestures.h"

#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Engine/Actions/Actions.h"

#include <iterator>

namespace obrin::rooms {

Handler turnKey(double pause)
{
    return [=](Cue& cue) { cue.then(stock::keyAction(cue, cue.back())).wait(pause); };
}

Handler putPicture(Name picture, double fade, double hold, std::string sound)
{
    return [=, picture = std::move(picture), sound = std::move(sound)](Cue& cue) {
        cue.put(cue.picture(picture, Start::Hidden), fade, hold, sound);
    };
}

Handler putNumberedPicture(std::string pattern, double fade, double hold, std::string sound)
{
    return [=, pattern = std::move(pattern), sound = std::move(sound)](Cue& cue) {
        cue.put(cue.hidden(pattern.c_str(), cue.number()), fade, hold, sound);
    };
}

// The wrapped handler lays its steps on the same cue first, so the sound is queued behind them.
Handler withMystery(Handler handler)
{
    return [handler = std::move(handler)](Cue& cue) {
        handler(cue);
        cue.sound(mysterySound);
    };
}

Handler refuse(std::string sound)
{
    return [sound = std::move(sound)](Cue& cue) {
        Prop locked = cue.reused("sup_%d_disable.png");
        cue.put(locked, 0, 0.2, sound).fadeOut(locked, 0);
    };
}

Handler speechBubble(Vec2 anchor)
{
    return [=](Cue& cue) {
        const Name bubble =
            cue.word() == "cloud" ? Name("sup_%d_cloud.png") : Name("sup_%d_cloud_%d.png", cue.number());
        cue.then(stock::cloudAction(cue, cue.name(bubble), anchor));
    };
}

Handler bouncingSpeaker(Name speaker, Vec2 feet, Name bubble, Vec2 bubbleAnchor, std::string sound)
{
    return [=, speaker = std::move(speaker), bubble = std::move(bubble), sound = std::move(sound)](Cue& cue) {
        cue.then(stock::cloudBounceAction(cue, {cue.name(speaker)}, feet, cue.name(bubble), bubbleAnchor, sound));
    };
}

Handler revealBack(Reveal reveal)
{
    return [reveal = std::move(reveal)](Cue& cue) {
        // A named back wins over the divisor. Otherwise the division drops the last digits: from
        // back 123 a divisor of 10 gives 12, and 100 gives 1.
        const int back = reveal.back != 0 ? reveal.back : cue.back() / reveal.divisor;
        Prop view = reveal.dressed ? cue.overlay(back) : cue.hidden("back_%d.png", back);
        Prop changed = cue.hidden("back_%d_1.png", back);
        // The contents are a child of the changed state and already shown in it, so they need no
        // step of their own and appear with its fade.
        if (!reveal.contents.empty())
            changed.picture(Name(reveal.contents).on(back), Start::Shown);

        cue.wait(reveal.before)
            .put(view, reveal.fade, reveal.hold)
            .sound(reveal.sound)
            .put(changed, reveal.changedFade, reveal.changedHold);
    };
}

Handler changeInParentBack(ParentChange change)
{
    return [change = std::move(change)](Cue& cue) {
        const int back = parentBack(cue.back());
        Prop view = cue.hidden("back_%d.png", back);
        // The change is a child of the parent back, not of the current view, so it must be made
        // from `view` and lies within that back.
        Prop changed = view.picture({change.changed.c_str(), back}, Start::Hidden);
        view.dress(back);
        cue.wait(change.before)
            .put(view, change.fade, 0.7)
            .sound(change.sound)
            .put(changed, change.changedFade, change.changedHold)
            .sound(mysterySound);
    };
}

// The piece's own flag is not asked for, so the answer is the same whether or not it has been set
// yet. With flags {3, 7, 9} and index 1, only 3 and 9 have to be set.
bool completesSet(int index, std::initializer_list<double> flags)
{
    if (index < 0 || index >= std::ssize(flags))
        return false;
    int piece = 0;
    for (double id : flags) {
        if (piece++ != index && !flag(id))
            return false;
    }
    return true;
}

Handler releaseBalloon()
{
    return [](Cue& cue) {
        Prop view = cue.hidden("back_11.png").z(1);
        Prop paper = view.hidden("sup_11_paper.png");
        Prop balloon = view.shown("sup_11_balloon.png");
        balloon.shown("sup_11_bar.png");
        Prop propeller = balloon.shown("sup_11_propela_0.png");

        Steps rise = together({fadeSound("propeller.mp3", 3.0, 5), moveBy(balloon, 3.0, cue.at(0, 1), Ease::in(2.0))});
        // The looping sound starts before the group, and `rise` is what fades it out again. The
        // propeller turns endlessly, so nothing placed after this group would be reached; the
        // closing step therefore sits inside it, behind the 2 s wait and the rise.
        cue.put(view, 1.0, 0.5)
            .sound("propeller.mp3", {.loop = true})
            .together({
                playFrames(propeller, "sup_11_propela_%d.png", {0, 1, 2, 1}, 0.1, endless, true),
                put(paper),
                wait(2.0).then(rise).then(cue.closingStep()),
            });
    };
}

Handler combineBrushAndInk()
{
    return [](Cue& cue) {
        Prop layer = cue.itemLayer("brush_and_ink.png");
        // The old picture on the switch is gone before the large one is shown. The layer's first
        // child is looked up now, while the steps are built, so the layer must already hold its
        // picture.
        cue.fadeOut(liveSwitch().firstChild(), 0.5)
            .wait(0.5)
            .showItem(layer)
            .wait(0.7)
            .then(dipBrushInInk(layer.firstChild()));
    };
}

// Both states are children of the picture and neither is taken away: the inked one fades in on top
// of the dipped one.
Steps dipBrushInInk(const Prop& picture)
{
    Prop dipped = picture.hidden("brush_and_ink_1.png");
    Prop inked = picture.hidden("brush_and_ink_2.png");
    return sound("bubble_short.mp3").put(dipped, 0.7, 0.7).sound("pop.mp3").put(inked, 0.7, 0.7);
}

// From {0, 0} with step {1, 0}, zag {0, 2} and count 4 the points are {0, 0}, {1, 2}, {2, 0} and
// {3, 2}. A count of zero or less gives an empty list.
PointList zigzag(Vec2 start, Vec2 step, Vec2 zag, int count)
{
    PointList points;
    for (int i = 0; i < count; ++i)
        points.push_back(start + step * i + zag * (i % 2));
    return points;
}

Steps quake(Node* node, Vec2 offset, double seconds, long long times, double rate)
{
    return step(stock::swingAction(offset, seconds, node, rate, Swing::TwoSided, times));
}

// The two moves cancel each other, but the turns do not: 10 - 55 + 25 leaves the hammer at -20
// degrees from where it began, so a second blow with the same prop would start tilted. The last
// wait begins when both the outcome and the follow-through, which takes 0.3 + 0.3 + 0.5 = 1.1 s,
// are over.
Steps hammerBlow(const Prop& view, const Prop& hammer, const Action& outcome)
{
    const Vec2 reach = Vec2{0.05, 0.05} * view.width();
    return fadeIn(hammer, 0.5)
        .wait(0.5)
        .together({rotateBy(hammer, 0.3, 10), moveBy(hammer, 0.3, reach)})
        .wait(0.2)
        .sound("swing_0.mp3")
        .together({rotateBy(hammer, 0.2, -55), moveBy(hammer, 0.2, -reach)})
        .sound("stone-break.mp3")
        .together({outcome, rotateBy(hammer, 0.3, 25).wait(0.3).fadeOut(hammer, 0.5)})
        .wait(0.5);
}

// The bucket first sinks by a twentieth of the view and is then lifted back to where it faded in,
// so the tipped picture takes over from the full one at its starting place. `pour` has to end
// before the tipped bucket sinks and fades; an endless action there would leave it standing.
Steps tipBucket(const Prop& view, const Prop& full, const Prop& tipped, double fade, const Action& pour)
{
    const Vec2 lift = view.at(0, 0.05);
    return fadeIn(full, fade)
        .moveBy(full, 0.2, -lift)
        .wait(0.7)
        .moveBy(full, 0.2, lift, Ease::inOut(1.5))
        .together({
            change(0.5, 0.1, full, tipped, "pop_3.mp3"),
            stock::swingAction(view.at(0, 0.01), 0.2, tipped, 1.2, Swing::OneSided),
        })
        .sound("bashaa.mp3")
        .then(pour)
        .together({fadeOut(tipped, 0.5), moveBy(tipped, 0.5, -lift)});
}

// `behind` starts only when the curtain has fully faded in, so pictures can be swapped there
// unseen. The curtain must lie above whatever changes, and an endless `behind` would keep it from
// lifting.
Steps behindCurtain(const Prop& curtain, double fall, const Action& behind, double lift)
{
    return fadeIn(curtain, fall).then(behind).fadeOut(curtain, lift);
}

// All frames are looked up before the first is shown, in the order of `numbers`, which may repeat.
// {0, 1, 2, 1} at 0.1 s makes a loop of 0.4 s that runs there and back without showing an end
// frame twice.
Steps playFrames(const Prop& prop, const char* pattern, const std::vector<int>& numbers, double secondsPerFrame,
                 long long loops, bool restore)
{
    std::vector<SpriteFrame*> frames;
    frames.reserve(numbers.size());
    for (int number : numbers)
        frames.push_back(prop.frame({pattern, number}));
    return on(prop, act::animate(frames, secondsPerFrame, loops, restore));
}

} // namespace obrin::rooms
