#pragma once

#include "Classes/Core/ShowType.h"
#include "Classes/Gadgets/FingerSprite.h"
#include "Engine/Base/Singleton.h"

#include <optional>

namespace obrin {

class ChangingSprite;
class ClippingNode;
class CountUpLabel;
class CustomActionManager;
class DragSprite;
class OrderSprite;
class ParticleBatchNode;
class ParticleSystem;
class PatternSprite;
class RotateSprite;
class Skeleton;
class SliderSprite;
class SwitchSprite;

/// How a passcode's picture answers a press. Any other number in the data flashes.
enum class SupAnimateType { Flash = 1, FadeOut = 2, FadeIn = 3, Turn = 4 };

/// Dresses the picture of a back or an item with its supplements: the pictures, gadgets and particles that its data
/// lists and the play state allows.
///
/// It keeps the gadgets of the last live build, in the order of their data; builds for other views leave those lists
/// alone. Every node may be null, and a missing picture is logged and left out.
class SupplementsManager : public Singleton<SupplementsManager> {
public:
    template <class T>
    using List = std::vector<Handle<T>>;

    /// The name of every hint finger.
    static constexpr std::string_view fingerName = "finger";
    /// The tag of the particles that rise in a way out once it stands open: those of an entry marked `wayOut`, whatever
    /// their file.
    static constexpr int wayOutSignTag = 7401;

    SupplementsManager();
    ~SupplementsManager();

    // Whole pictures

    /// A live build with gadgets replaces the live lists, also when the node is only an overlay.
    void addSupplementToMain(Node* node, int back, bool withGadgets = false, ShowType view = ShowType::Live);
    void addSupplementToPopUp(Node* node, int itemID, int angle, bool withGadgets, ShowType view);
    /// An item's icon; null for an unknown item. The live lists stay as they are.
    Node* createItemBox(int itemID);
    /// The stage view; null outside the stage scene.
    static Node* getMainSprite();

    // The live gadgets

    List<SwitchSprite>& getSwitchSprites(bool onPopUp) { return onPopUp ? live_.popUpSwitchList : live_.switchList; }
    List<RotateSprite>& getRotateSprites(bool onPopUp) { return onPopUp ? live_.popUpRotateList : live_.rotateList; }
    List<CountUpLabel>& getlabelSupplements(bool onPopUp) { return onPopUp ? live_.popUpLabelList : live_.labelList; }
    List<PatternSprite>& getPatternSprites(bool onPopUp)
    {
        return onPopUp ? live_.popUpPatternList : live_.patternList;
    }
    List<ChangingSprite>& getChangingSprites() { return live_.changingList; }
    List<SliderSprite>& getSliderSprites() { return live_.sliderList; }
    List<OrderSprite>& getOrderSprites() { return live_.orderList; }
    List<DragSprite>& getDragSprites() { return live_.dragList; }
    List<ParticleSystem>& getParticles() { return live_.particleList; }

    /// Puts the stage's switches back to their lowest states.
    void closeSwitches(bool playSE);
    /// The pop-up's pad goes in either case.
    void clearPatternSprites(bool onPopUp);

    // The room's script

    /// The script picked for this title; picks it, by the played stage's key or this one, when there is none yet.
    CustomActionManager* getCustomActionManager();
    CustomActionManager* getCustomActionManager(std::string_view stageName);
    void resetNowManager() { nowManager_ = nullptr; }

    /// Lets the script add to a back, or an item, that has just been built.
    void customBackAction(Node* node, int back, const std::string& key, ShowType view);
    void customBackAction(Node* node, int back, bool isItem, int angle, const std::string& key, ShowType view);
    void customTouchAction(Node* node, const std::string& key, std::function<void(bool)> done);

    // Conditions and names

    /// Whether the entry's conditions hold. Without an angle, that of the item in the pop-up counts.
    static bool checkAddable(const ValueMap& entry, ShowType view);
    static bool checkAddable(const ValueMap& entry, ShowType view, int angle);
    /// The key with "hint" or "answer" appended in those views.
    static std::string appendKey(std::string_view key, ShowType view);
    /// The same in the oldest titles, which keep the flags of those views apart; in all others the key itself.
    static std::string keyForView(std::string_view key, ShowType view);
    /// The stem of a group's pictures and flags.
    static std::string getSupplementHeaderName(const ValueMap& group, int back);

    // Placing and clipping

    /// A picture laid over the whole parent and named after its file. With `reuse`, a child of that name is given
    /// back as it is.
    static Node* addSupplementToCenter(Node* parent, std::string_view name, bool invisible, bool addChild,
                                       bool reuse = false);
    /// The same, visible and added at this z-order.
    static Node* addSupplementAtZ(Node* parent, std::string_view name, int zOrder);
    static void transformToAnchorSprite(const Node* reference, Node* node, Vec2 anchor);
    static void setPositionWithMap(const Node* reference, Node* node, const ValueMap& entry);

    /// Clips to the parent's rectangle, to a stencil or to a picture's shape; always added to the parent.
    static ClippingNode* createClippingNodeToCenter(Node* parent);
    static ClippingNode* createClippingNodeToCenter(Node* stencil, Node* parent);
    /// With `reuse`, a child of that name is given back as it is, whatever its kind.
    static Node* createClippingNodeToCenter(std::string_view name, Node* parent, bool reuse = true);
    /// The clipping node that the entry's "clipName" asks for, or null.
    static Node* createClipNodeWithMap(Node* parent, const ValueMap& entry);

    // One family at a time. `entry` is the data of the whole back or item, and `id` its number.

    static void addSupplementsCustomWithMap(Node* node, const ValueMap& entry, ShowType view);
    static void addSupplementsCustomWithMap(Node* node, const ValueMap& entry, ShowType view, int angle);
    static NodeList addSupplementsCustomWithVector(Node* node, const ValueVector& list, ShowType view, int angle);
    static void addAnchorSpritesToMain(Node* node, const ValueMap& entry, ShowType view);
    static void addClippingNode(Node* node, const ValueMap& entry, ShowType view);
    static void addSpineSupplement(Node* node, const ValueMap& entry, ShowType view);
    static Skeleton* addSpine(Node* node, std::string_view name);
    /// A live build shows the keys typed so far into the passcode of its view (`onPopUp`) as their presses left them.
    static void addInputSupplement(Node* node, int id, bool onPopUp, const ValueMap& entry, ShowType view);
    static void addInputRotateSupplement(Node* node, int id, const ValueMap& entry, ShowType view);

    void addLabelSupplement(Node* node, int id, bool onPopUp, const ValueMap& entry, ShowType view);
    void addSwitchSupplements(Node* node, int id, bool onPopUp, const ValueMap& entry, ShowType view);
    void addRotateSupplements(Node* node, int id, bool onPopUp, const ValueMap& entry, ShowType view);
    void addChangingSupplement(Node* node, bool onPopUp, const ValueMap& entry, ShowType view);
    void addOrderSupplements(Node* node, int id, bool onPopUp, const ValueMap& entry, ShowType view);
    void addDragSupplements(Node* node, bool onPopUp, const ValueMap& entry, ShowType view);
    void addSliderSupplements(Node* node, int id, bool onPopUp, const ValueMap& entry, ShowType view);
    void addPatternSprite(Node* node, bool onPopUp, const ValueMap& entry, ShowType view);
    void addParticle(Node* node, int id, bool onItem, ShowType view);

    // Hint fingers. Points are fractions of the node.

    static FingerSprite* addFinger(Node* node, Vec2 point, bool animate,
                                   FingerDirectionX x = FingerDirectionX::Automatic,
                                   FingerDirectionY y = FingerDirectionY::Automatic, long long times = endless);
    /// A step during which a finger pulses once.
    static Action addFingerTapAction(Node* node, Vec2 point, FingerDirectionX x, FingerDirectionY y, double seconds);
    /// Shows once how a stroke is drawn over the entry's pattern pad.
    static void addPatternFingerAction(Node* node, const ValueMap& entry, ShowType view);

    // Particles. They are not added to anything, and are null when their file cannot be loaded.

    /// The map's lengths are fractions of the node's width. A `texture` with more than a file's name gives null.
    static ParticleSystem* getParticle(const Node* node, const ValueMap& particle);
    static ParticleSystem* getParticle(const Node* node, const ValueVector& list, int index);
    static ParticleSystem* getParticleFromPlist(std::string_view file);
    /// The entry, laid over the one that its "copyIndex" names.
    static ValueMap getParticleMapFromCopy(const ValueMap& entry, const ValueVector& list);
    /// The parent's batch for the particle's texture, added when it is the first. Null when no texture is named.
    static ParticleBatchNode* getParticleBatchNode(Node* parent, const ValueMap& particle);

    // Animations

    /// The answer to pressing button `index` of a passcode; the default action when that button's conditions fail.
    static Action getAnimateBySupAnimateType(Node* node, SupAnimateType animate, ShowType view, int back, int index,
                                             const ValueMap& entry);
    /// Shows button `index` of a passcode whose presses stay, at once, as a press leaves it or as it was before.
    static void showPasscodeButton(Node* node, SupAnimateType animate, int back, int index, const ValueMap& entry,
                                   bool pressed);
    /// Whether a whole wrong entry of the passcode is answered with a sign (`incorrectPlaySE`, `shakeSupName`), after
    /// which the entry starts over.
    static bool answersWrongPasscode(const ValueMap& entry);
    /// That sign, on the keys `typed`: its sound plays, its picture shakes (laid over the view for it when the view
    /// has none of that name) and the lit keys turn red and go out. Touches are not held: the keys count meanwhile.
    static void showWrongPasscode(Node* node, SupAnimateType animate, int back, const ValueMap& entry,
                                  std::string_view typed);
    /// Plays it with touches blocked. `done` gets false when there is nothing to play.
    static void animateSupplement(Node* node, SupAnimateType animate, int back, int index, const ValueMap& entry,
                                  std::function<void(bool)> done);
    static Action getFlashAction(Node* target, std::string_view sound, ShowType view, double hold, double fade);
    /// The same for the parent's child of that name, which is added hidden when it is missing.
    static Action getFlashAction(Node* parent, std::string_view name, std::string_view sound, ShowType view,
                                 double hold, double fade);

    /// A transparent layer over the whole window that swallows every touch; not yet added.
    static Node* createDisableLayer();
    /// Flashes the touched rectangle, when the debug switch is on.
    static void addDebugSprite(Node* node, const Rect& rect);

    // Panel ads

    /// Shows the ad panel of the current back, or of this one, over the stage view.
    void showPanel(const Node* stageView);
    void showPanel(const Node* stageView, int back);
    void hidePanel();

private:
    struct LiveNodes {
        List<CountUpLabel> labelList, popUpLabelList;
        List<SwitchSprite> switchList, popUpSwitchList;
        List<RotateSprite> rotateList, popUpRotateList;
        List<PatternSprite> patternList, popUpPatternList;
        List<ChangingSprite> changingList;
        List<SliderSprite> sliderList;
        List<OrderSprite> orderList;
        List<DragSprite> dragList;
        List<ParticleSystem> particleList;
    };

    /// What the entry's pictures are added to: its clipping node, or else the parent.
    static Node* holderFor(Node* parent, const ValueMap& entry);
    /// A map of picture names by index, or a list of entries.
    static const Value& passcodeButtons(const ValueMap& group);
    static std::string passcodePicture(const ValueMap& group, const ValueMap& item, int id, int index);
    struct PasscodeButton {
        const ValueMap& item;
        std::string picture;
    };
    /// None when the button's conditions fail in that view.
    static std::optional<PasscodeButton> passcodeButton(const ValueMap& group, int back, int index, ShowType view);

    CustomActionManager* nowManager_ = nullptr;
    LiveNodes live_;
    std::vector<std::string> shownPanelList_;
};

} // namespace obrin
