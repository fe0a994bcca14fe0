#pragma once

#include "Classes/Stages/Shared/Kit/Cue.h"
#include "Classes/Stages/Shared/Kit/KeyTable.h"

/// What happens in the view in many rooms alike.
namespace obrin::rooms {

/// The sound of a discovery, which ends many a branch.
inline constexpr const char* mysterySound = "mystery.mp3";

/// The key goes in and turns.
Handler turnKey(double pause = 0.5);

/// One picture is put in place: it fades in, sounds and holds.
Handler putPicture(Name picture, double fade = 0.5, double hold = 0.5, std::string sound = {});
/// For a prefix key: the same with the key's number as the name's last placeholder.
Handler putNumberedPicture(std::string pattern, double fade = 0.5, double hold = 0.5, std::string sound = {});
/// The handler's steps, and then the sound of a discovery.
Handler withMystery(Handler handler);

/// Something is locked: "sup_%d_disable.png" blinks for 0.2 s.
Handler refuse(std::string sound = "doc.mp3");

/// For `exact("cloud")` and `prefix("cloud")`: "sup_%d_cloud.png" pops up, or for "cloud_N" "sup_%d_cloud_%d.png".
Handler speechBubble(Vec2 anchor);
/// A child of the view bounces on its feet while its bubble shows.
Handler bouncingSpeaker(Name speaker, Vec2 feet, Name bubble, Vec2 bubbleAnchor, std::string sound = {});

/// The back that holds this close-up.
inline int parentBack(int back)
{
    return back / 10;
}

struct Reveal {
    /// The back is the current one divided by this, unless `back` names one.
    int divisor = 10;
    int back = 0;
    double before = 0;
    /// Whether the back shows its supplements and gadgets.
    bool dressed = false;
    double fade = 0.7;
    double hold = 0.7;
    /// Between the back and its changed state.
    std::string sound;
    /// A picture that comes with the changed state, with that back's number.
    std::string contents;
    double changedFade = 0.7;
    double changedHold = 0.7;
};

/// Another back ("back_%d.png") fades in, and after a sound its changed state ("back_%d_1.png").
Handler revealBack(Reveal reveal);

struct ParentChange {
    double before = 0.3;
    double fade = 0.7;
    /// Between the back and the change.
    std::string sound;
    /// The picture that shows in the back, with that back's number.
    std::string changed = "back_%d_1.png";
    double changedFade = 0.7;
    double changedHold = 0.7;
};

/// The view steps back to the back that holds this close-up, dressed, and after a sound `changed` shows in it; then
/// the sound of a discovery.
Handler changeInParentBack(ParentChange change);

/// Whether piece `index` of a set is the last to be placed: the flags of all the others are set. An index outside
/// the set is no piece of it.
bool completesSet(int index, std::initializer_list<double> flags);

/// Back 11 fades in, and its balloon rises on a propeller. It completes while the propeller still turns.
Handler releaseBalloon();

/// The brush that lies on the first switch is dipped into the ink, shown large.
Handler combineBrushAndInk();
/// The dip itself, on a picture of the brush and the ink.
Steps dipBrushInInk(const Prop& picture);

/// `count` points that go from `start` in steps, every second one shifted by `zag`.
PointList zigzag(Vec2 start, Vec2 step, Vec2 zag, int count);

/// The ground trembles: the node is thrown by the offset to both sides, `times` over.
Steps quake(Node* node, Vec2 offset, double seconds, long long times, double rate = 1.5);

/// The hammer swings back and strikes with the sound of breaking stone, and `outcome` gives way while it follows
/// through and fades.
Steps hammerBlow(const Prop& view, const Prop& hammer, const Action& outcome);

/// The full bucket fades in, is lifted and tipped with a splash, `pour` happens, and the bucket is taken away.
Steps tipBucket(const Prop& view, const Prop& full, const Prop& tipped, double fade, const Action& pour);

/// Black falls over the view, `behind` happens, and the black lifts.
Steps behindCurtain(const Prop& curtain, double fall, const Action& behind, double lift);

/// Shows the pictures on the prop in turn. The number is the pattern's last placeholder.
Steps playFrames(const Prop& prop, const char* pattern, const std::vector<int>& numbers, double secondsPerFrame,
                 long long loops = 1, bool restore = false);

} // namespace obrin::rooms
