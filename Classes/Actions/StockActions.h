#pragma once

#include "Classes/Actions/StockTypes.h"
#include "Classes/Core/ShowType.h"

namespace obrin {

class AnchorSprite;
class ClippingNode;
class PopUpLayer;
class Sprite;
class ValueMap;

/// The animations that rooms are put together from.
///
/// They build an action and leave the running to the caller. Pictures that an animation needs are added, hidden, while
/// it is being built. Every node may be null and every picture missing: the step then keeps its time and its sounds.
/// Anchors and paths are fractions of the parent's size; offsets and heights are points.
class StockActions {
public:
    // Pictures

    /// A picture laid over the whole parent and named after its file. With `reuse`, a child of that name is given
    /// back as it is.
    static Sprite* createSpriteToCenter(std::string_view name, StrictBool hidden, Node* parent, StrictBool add = false,
                                        StrictBool reuse = false);
    /// The same, turning and scaling about the anchor.
    static Sprite* createAnchorSprite(std::string_view name, Vec2 anchor, StrictBool hidden, Node* parent,
                                      StrictBool add, StrictBool reuse = false);
    /// A picture inside the pop-up's frame, lined up with the item's.
    static Sprite* createSpriteOnClip(std::string_view name, StrictBool hidden, PopUpLayer* popUp, StrictBool add);
    static Sprite* createBlackSprite(Node* parent, StrictBool hidden = false, StrictBool add = false);
    static Sprite* createBlackSprite(Node* parent, StrictBool hidden, Color3B color, StrictBool add);

    /// Clips to the parent's rectangle, to a picture's shape or to a stencil; always added to the parent.
    static ClippingNode* createClippingNodeToCenter(Node* parent);
    static Node* createClippingNodeToCenter(std::string_view name, Node* parent, StrictBool reuse = true);
    static ClippingNode* createClippingNodeToCenter(Node* stencil, Node* parent);

    /// Anchors the target at this fraction of itself, and places it at the same fraction of the reference.
    static void transformToAnchorSprite(Node* reference, Node* target, Vec2 anchor);
    static void setPositionWithMap(Node* reference, Node* target, const ValueMap& map);
    /// A step that moves the anchor of a picture as large as the reference, and leaves the picture where it is.
    static Action changeAnchorAction(Node* reference, Node* target, Vec2 anchor);

    /// A hidden dimming layer whose first child shows an item large, as the pop-up would.
    static Sprite* getItemImageLayer(std::string_view name, Node* parent);
    static Action showItemImageLayerAction(Node* layer);

    /// Pictures that sway like water. The grid's cell counts, the amplitude and the radius are in parent widths.
    static Sprite* createWave3DSprite(Node* parent, std::string_view name, double duration, Size grid, int waves,
                                      double amplitude, long long times);
    static Sprite* createRipple3DSprite(Node* parent, std::string_view name, double duration, Size grid, Vec2 center,
                                        double radius, int waves, double amplitude, long long times);

    // Showing and changing

    /// Fades in, then sounds, then holds.
    static Action putAction(Node* node, std::string_view sound, double fadeIn = 0.5, double hold = 0.5,
                            ShowType view = ShowType::Live);
    static Action putAction(Node* node, std::string_view sound, double fadeIn, double hold, double volume,
                            ShowType view);
    static Action giveAction(Node* node, double duration, double scale, StrictBool fadeOut,
                             std::string_view sound = {});
    static Action setItemAction(Node* sprite);
    static void runSetItemAction(Node* node, Node* sprite, Completion completion);
    /// A hint that blinks twice.
    static Action supportAction(Node* node);

    /// A cross-fade; the sound starts with it.
    static Action createChangeAction(double fadeOut, double fadeIn, Node* from, Node* to, std::string_view sound = {},
                                     ShowType view = ShowType::Live);
    static Action createChangeAction(double fadeOut, double fadeIn, const NodeList& outs, const NodeList& ins,
                                     std::string_view sound = {});
    static Action createChangeSequenceAction(double fadeOut, double fadeIn, const NodeList& nodes,
                                             const SoundList& sounds);
    /// Through the pictures "<prefix>_<first>.png" to "<prefix>_<last>.png"; unless `repeat` is 1, round again.
    static Action createChangeSequenceAction(Node* parent, double fadeOut, double fadeIn, std::string_view prefix,
                                             int first, int last, long long repeat, std::string_view sound,
                                             ShowType view);

    /// A hidden node lights up and goes dark again; a visible one goes dark and comes back.
    static Action flashAction(Node* node, double in, double hold, double out);
    /// To `level` (0 to 1) and back to the opacity the node has now.
    static Action flashAction(Node* node, double to, double hold, double back, double level);

    static Action getActionWithTargets(const NodeList& targets, const Action& action);
    static Action getActionsWithSound(const Action& action, std::string_view sound);

    // Motion

    /// Squash and stretch around the node's present scale, or around `scale`.
    static Action createBounceAction(Node* node, double duration, double ratio = 0.1);
    static Action createBounceAction(Node* node, double duration, double ratio, double scale,
                                     Squash squash = Squash::WideFirst);
    static Action createBounceActionToTargetScale(Node* node, double duration, double ratio, double target, double rate,
                                                  double from);
    static Action bounceJumpAction(Node* node, Vec2 anchor, Node* parent, std::string_view sound, long long times);
    static Action bounceJumpToAction(Node* node, Vec2 anchor, Vec2 to, Node* parent, double duration, double height,
                                     std::string_view sound);
    static Action jumpAction(double height, double duration, Node* node, double rate, long long times = 1);
    static Action jumpAction(Vec2 offset, double duration, Node* node, double rate, long long times = 1);
    static Action swingAction(double angle, double duration, Node* node, double rate, Swing swing = Swing::OneSided,
                              long long times = 1);
    static Action swingAction(Vec2 offset, double duration, Node* node, double rate, Swing swing, long long times = 1,
                              double pause = 0);
    static Action swingActionForever(double angle, double duration, Node* node, double rate);
    static Action swingActionForever(Vec2 offset, double duration, Node* node, double rate);
    static Action skewAction(Node* node, double duration, double skew, long long times);

    // Bubbles and marks

    /// A bubble pops up at the anchor and vanishes. Without a sound step it plays "pop.mp3".
    static Action cloudAction(Node* parent, std::string_view name, Vec2 anchor);
    static Action cloudAction(Node* parent, std::string_view name, Vec2 anchor, double duration);
    static Action cloudAction(Node* parent, std::string_view name, Vec2 anchor, double duration, double hold,
                              const Action& sound = {});
    /// The named children bounce while the bubble shows.
    static Action cloudBounceAction(Node* parent, std::initializer_list<std::string> names, Vec2 anchor,
                                    std::string_view cloudName, Vec2 cloudAnchor, std::string_view sound);
    /// A sleeper's bubble, swelling and shrinking without end.
    static Action balloonAction(Node* parent, std::string_view name, Vec2 anchor, double duration, ShowType view);
    static Action attentionAction(Node* parent, std::string_view child, Vec2 anchor, std::string_view mark,
                                  double duration = 0.2, double ratio = 0.1);

    // Sound and vibration

    /// The previews, the photo and the item icons are built by the same code as the room, and must stay silent.
    static bool makesSound(ShowType view);
    static Action createSoundAction(const SoundList& sounds, ShowType view = ShowType::Live, StrictBool loop = false,
                                    double volume = 1, StrictBool noOverlap = false);
    /// The sounds in turn, `base` seconds apart give or take up to `spread`.
    static Action createSoundsSequenceAction(const SoundList& sounds, ShowType view, double base, double spread,
                                             int times);
    static Action createSoundFadeAction(std::string_view sound, double duration, int steps = 3, double from = 1);
    static Action useItemSoundAction();
    static Action correctSoundAction();
    static Action createVibrationAction(StrictBool strong);

    // Tools

    static Action keyAction(Node* parent, int back);
    static Action keyAction(Node* parent, std::string_view prefix);
    static Action wrenchAction(Node* parent, int back, int count = 1, StrictBool noWrench = false);
    /// A screwdriver for each screw, or one that visits the points.
    static Action driverAction(int back, int count, Node* parent, StrictBool withDriver = true);
    static Action driverAction(int back, const PointList& points, Node* parent, int zOrder = 0);
    static Action swipeAction(Node* tool, Node* parent, const SwipeWork& work);
    /// The forms that take no tool make it from the back's picture.
    static Action scopAction(int back, Vec2 grip, Node* parent, const DigWork& work);
    static Action scopAction(int back, Node* scoop, Node* parent, const DigWork& work);
    static Action wateringAction(int back, Node* parent, const PourWork& work);
    static Action wateringAction(Node* can, Node* parent, const PourWork& work);
    static Action hammerAction(int back, Node* parent, const HammerWork& work);
    static Action hammerAction(Node* hammer, Node* parent, const HammerWork& work);
    static Action knifeAction(Node* parent, int back, Vec2 move, const NodeList& shown, const NodeList& hidden);
    static Action knifeAction(Node* parent, Node* knife, const KnifeWork& work);
    static Action openDoorAction(Node* parent, const DoorWork& work);
    /// `flame` is a particle map; an empty one strikes the match without sound or fire.
    static Action matchAction(Node* parent, int back, const ValueMap& flame, const MatchWork& work = {});
    static Action matchAction(Node* parent, Node* match, const ValueMap& flame, const MatchWork& work = {});

    /// Sized for the node, and not yet added.
    static ParticleSystem* getWaterParticle(Node* node);
    static ParticleSystem* getSmokeParticle(Node* node);
    static void setParticleBlendFunc(ParticleSystem* particles, StrictBool additive);

    // Answers and endings

    /// Replays an answer, each digit by the action at that index and then a wait.
    static Action backActionForAnswer(std::string_view answer, double interval, double wait, const ActionList& actions,
                                      long long repeat = endless);
    static Action backActionForAnswer(int back, std::string_view name, double interval, double wait,
                                      const ActionList& actions, long long repeat = endless);
    /// The answer of the back's "useInput".
    static Action backActionForAnswer(int back, double interval, double wait, const ActionList& actions);

    /// Ends the title. "IntoClear" is posted at once, so the gauge fills while the door opens.
    static Action clearAction();

    /// Calls back after the delay; unless `keepTouch`, taps are refused meanwhile.
    static void delayAndCallBack(Node* node, double delay, StrictBool keepTouch, std::function<void()> callback);
};

} // namespace obrin
