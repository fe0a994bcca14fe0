/*
 * Builds the gadgets of a stage or pop-up from title data: labels, switches, dials, changing
 * pictures, order pieces, drag pieces and sliders. Each add method picks its group, lets buildEach
 * create the gadgets within the view's budget, and parents them to the node or its holder. In an
 * answer view, kinds other than drag pieces are then put to the group's answer text, if it has
 * one. Only a Live view writes to the stored lists, so building a hint, answer or photo view
 * leaves the player's gadgets registered.
 */
#include "Classes/Runtime/SupplementsManager.h"

#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/TitleRange.h"
#include "Classes/Core/ValueHelper.h"
#include "Classes/Gadgets/ChangingSprite.h"
#include "Classes/Gadgets/CountUpLabel.h"
#include "Classes/Gadgets/DragSprite.h"
#include "Classes/Gadgets/GadgetData.h"
#include "Classes/Gadgets/OrderSprite.h"
#include "Classes/Gadgets/RotateSprite.h"
#include "Classes/Gadgets/SliderSprite.h"
#include "Classes/Gadgets/SwitchSprite.h"
#include "Classes/Runtime/ViewBudget.h"
#include "Engine/Base/Backwards.h"
#include "Engine/Base/Format.h"
#include "Engine/Text/Utf8.h"

namespace obrin {

namespace {

using gadgetData::digitsFor;
using gadgetData::numberOr;

/// The text that an answer view puts a group's gadgets to; none in other views, or when the answer is a list.
std::optional<std::string> answerText(const ValueMap& group, ShowType view)
{
    const Value& solution = group["answer"]["answer"];
    return DataManager::isShowTypeAnswer(view) && solution.isString() ? std::optional(solution.asString())
                                                                      : std::nullopt;
}

/// In an answer view whose answer lists temporary flags, holds them set while the group's gadgets are made, so that
/// each starts in its solved state. The player's own values come back afterwards.
class AnswerFlags {
public:
    AnswerFlags(const ValueMap& group, ShowType view)
    {
        if (!DataManager::isShowTypeAnswer(view))
            return;

        // In the oldest titles most gadgets read the view's own keys, but labels and named keys the plain ones.
        for (const ShowType keysOf : {view, ShowType::Live}) {
            // Each pass sets its flags and hands back what they held before. The second pass
            // therefore sees what the first has already changed.
            for (Value& earlier : AnswerManager::manageTemporaryFlags(group["answer"]["answer"].asVector(), keysOf))
                earlier_.push_back(std::move(earlier));
        }
    }

    // A copy would restore the same flags a second time when it is destroyed, over whatever had
    // been set since.
    AnswerFlags(const AnswerFlags&) = delete;
    AnswerFlags& operator=(const AnswerFlags&) = delete;

    ~AnswerFlags()
    {
        DataManager* data = DataManager::getInstance();
        // Undone newest first, because both passes may touch one key. If the key was unset, pass
        // one records null and pass two records the solved value; going backwards writes the
        // solved value and then erases it, while going forwards would leave it set.
        for (const Value& flag : backwards(earlier_)) {
            // Null means that the key had no value before, so it is erased and not left behind as
            // an empty string.
            if (flag["value"].isNull())
                data->eraseTemporaryFlag(flag["key"].asString());
            else
                data->setTemporaryFlag(flag["key"].asString(), flag["value"].asString());
        }
    }

private:
    ValueVector earlier_;
};

void applyGroupSound(AnchorSprite& gadget, const ValueMap& group, const ValueMap& item)
{
    // A sound that the gadget already has wins over the group's. The volume goes by the item's
    // data instead: the group's applies unless the item has the key, whatever its value.
    if (gadget.getPlaySE().empty())
        gadget.setPlaySE(group["playSE"].asString());
    if (group.has("volume") && !item.has("volume"))
        gadget.setVolume(group["volume"].asDouble());
}

void applyGroupLooks(CountUpLabel& label, const ValueMap& group, const ValueMap& item)
{
    // The sound comes from the group without a look at the item, unlike in applyGroupSound.
    // Outline and text colour are fallbacks: the group's outline is used when the label's has no
    // width, and its colour when the item names none.
    label.setPlaySE(group["playSE"].asString());
    label.setZOrder(item["zOrder"].asInt());
    if (label.outlineWidth() == 0)
        label.setOutline(group);
    if (const std::string color = group["textColor"].asString(); !color.empty() && !item.has("textColor"))
        label.setTextColor(gadgetData::namedColor(color));
}

/// Calls `build(item, number)` for each of a group's items, as many as one entry and the view's budget allow, and gives
/// the gadgets that could be made.
template <class Gadget>
SupplementsManager::List<Gadget> buildEach(std::string_view kind, const ValueMap& group, std::string_view key,
                                           const auto& build)
{
    // Declared ahead of the loop so that it lives through each build call; the static ViewBudget
    // queries here and in the label builder are made within its lifetime.
    const ViewBudget budget;
    SupplementsManager::List<Gadget> gadgets;
    for (int number = 0; const Value& item : titleRange::listIn(group[key].asVector(), kind, key)) {
        if (ViewBudget::picturesSpent())
            break;
        // The number goes up even when nothing could be made, so it stays the item's place in the
        // data. If the second of three items fails, the third is still number 2 and still gets its
        // own part of the answer.
        if (Gadget* gadget = build(item.asMap(), number++))
            gadgets.push_back(gadget);
    }
    return gadgets;
}

/// The group, or none when it does not show. An answer view shows what the player cannot reach yet.
const ValueMap& shownGroup(std::string_view name, const Node* node, const ValueMap& entry, ShowType view)
{
    const ValueMap& group = DataManager::getCustomSupplementsMap(name, entry);
    // A null node gives the empty group too. The builders use node unchecked inside their lambdas
    // and rely on this: without items, the lambdas do not run.
    const bool shows = node && (DataManager::isShowTypeAnswer(view) || SupplementsManager::checkAddable(group, view));
    return shows ? group : ValueMap::none();
}

/// The same for the kinds whose conditions count in every view.
const ValueMap& allowedGroup(std::string_view name, const Node* node, const ValueMap& entry, ShowType view)
{
    const ValueMap& group = DataManager::getCustomSupplementsMap(name, entry);
    // Unlike shownGroup, an answer view gets no exemption here, so order pieces and sliders stay
    // hidden there until their conditions hold.
    return node && SupplementsManager::checkAddable(group, view) ? group : ValueMap::none();
}

/// For the kinds of which the stage and the pop-up share one list: the stage starts it afresh.
template <class Gadget>
void keepShared(SupplementsManager::List<Gadget>& list, const SupplementsManager::List<Gadget>& built, bool onPopUp)
{
    // The stage has to be built before its pop-up. Three stage pieces and then two from the pop-up
    // make a list of five; built the other way round, the stage would drop the pop-up's two.
    if (!onPopUp)
        list.clear();
    list.insert(list.end(), built.begin(), built.end());
}

} // namespace

void SupplementsManager::addLabelSupplement(Node* node, int id, bool onPopUp, const ValueMap& entry, ShowType view)
{
    const ValueMap& group = shownGroup("labelSupplements", node, entry, view);
    const Size area = node ? node->size() : Size{};
    // What the labels of the group have in common. The font size is stored as a fraction of the
    // view's width: 0.05 in a view 640 wide gives 32. A photo view takes the number of the photo
    // showing in place of the id passed in.
    const CountUpLabel::Group shared{
        .viewSize = area,
        .backNum = view == ShowType::Photo ? DataManager::getInstance()->getShowingPhotoID() : id,
        .onItem = onPopUp,
        .fontPath = group["fontPath"].asString(),
        .fontSize = titleRange::numberIn(group, "fontSize", titleFields::fraction, 0, "labelSupplements") * area.width,
        .useBM = group["useBM"].asBool(),
    };
    // Must stand before the gadgets are made and stay in scope until they are done: creation reads
    // the flags it sets, and its destructor puts the player's values back when the method returns.
    const AnswerFlags answerFlags(group, view);

    auto labels = buildEach<CountUpLabel>("labelSupplements", group, "labels", [&](const ValueMap& item, int number) {
        // Once a label has been refused, the rest would be laid out only to be refused in turn.
        if (ViewBudget::lettersSpent())
            return static_cast<CountUpLabel*>(nullptr);
        CountUpLabel* label = CountUpLabel::create(item, group["answer"], number, shared, view);
        applyGroupLooks(*label, group, item);
        node->addChild(label);
        if (const auto answer = answerText(group, view))
            label->setText(ValueHelper::substr(*answer, number));
        // Counted after the answer has replaced the text, so the budget is charged for the letters
        // that will show. By then the label is already a child of the node, so a refused one has
        // to be taken off again.
        if (!ViewBudget::takeLetters(countLetters(label->text(), Label::mostLetters))) {
            label->removeFromParent();
            return static_cast<CountUpLabel*>(nullptr);
        }
        return label;
    });
    // The result is assigned and not appended, so a Live call whose group does not show empties
    // the list for that stage or pop-up.
    if (view == ShowType::Live)
        getlabelSupplements(onPopUp) = std::move(labels);
}

void SupplementsManager::addSwitchSupplements(Node* node, int id, bool onPopUp, const ValueMap& entry, ShowType view)
{
    const ValueMap& group = shownGroup("switchSprites", node, entry, view);
    const AnswerFlags answerFlags(group, view);

    auto switches = buildEach<SwitchSprite>("switchSprites", group, "sprites", [&](const ValueMap& item, int number) {
        SwitchSprite* gadget = SwitchSprite::create(item, node, group["answer"], getSupplementHeaderName(group, id),
                                                    number, group["temporaryFlagKey"].asString(), view);
        // A switch that could not be made is passed on as null, which buildEach leaves out of the
        // list. The same holds for the other kinds that test their gadget.
        if (!gadget)
            return gadget;
        applyGroupSound(*gadget, group, item);
        node->addChild(gadget);
        // The solved index is set last, on top of the state that the switch took from the flags
        // when it was created.
        if (const auto answer = answerText(group, view))
            gadget->showIndex(digitsFor(number, *answer));
        return gadget;
    });
    if (view == ShowType::Live)
        getSwitchSprites(onPopUp) = std::move(switches);
}

void SupplementsManager::addRotateSupplements(Node* node, int id, bool onPopUp, const ValueMap& entry, ShowType view)
{
    const ValueMap& group = shownGroup("rotateSprites", node, entry, view);
    const AnswerFlags answerFlags(group, view);
    // The dials hang from the holder, but create is still given the node itself.
    Node* holder = holderFor(node, group);

    auto dials = buildEach<RotateSprite>("rotateSprites", group, "sprites", [&](const ValueMap& item, int number) {
        RotateSprite* dial =
            RotateSprite::create(formatText("%s_%d", getSupplementHeaderName(group, id), number), node, item,
                                 group["answer"], number, group["temporaryFlagKey"].asString(), view);
        if (!dial)
            return dial;
        applyGroupSound(*dial, group, item);
        holder->addChild(dial);
        if (const auto answer = answerText(group, view))
            dial->showIndex(digitsFor(number, *answer, RotateSprite::answerDigits));
        return dial;
    });
    if (view == ShowType::Live)
        getRotateSprites(onPopUp) = std::move(dials);
}

void SupplementsManager::addChangingSupplement(Node* node, bool onPopUp, const ValueMap& entry, ShowType view)
{
    const ValueMap& group = shownGroup("changingSprites", node, entry, view);
    // An answer view never animates, so the picture stays on the index that showIndex gives it.
    const bool cycles = !DataManager::isShowTypeAnswer(view) &&
                        DataManager::getInstance()->getEnableFlagWithFlagIDs(group["startFlags"].asVector());
    // Captured by reference and carried from item to item, so the order of the items matters. With
    // group name "a" and items named nothing, "b" and nothing, the stems are "a", "b" and "b". An
    // item changes the stem even if its picture cannot be made.
    std::string stem = group["name"].asString();

    auto pictures =
        buildEach<ChangingSprite>("changingSprites", group, "sprites", [&](const ValueMap& item, int number) {
            // An item's name also holds for the items after it.
            stem = gadgetData::textOr(item, "name", stem);
            ChangingSprite* picture = ChangingSprite::create(stem, item, group["answer"], number);
            if (!picture)
                return picture;

            // An item without "x" sits in the middle of the node, and a "y" given alone is not
            // read here.
            transformToAnchorSprite(node, picture,
                                    item.has("x") ? gadgetData::fractions(item, "changingSprites") : Vec2{0.5, 0.5});
            picture->setDeflection(group["deflection"].asDouble());
            picture->setPlaySE(group["playSE"].asString());
            picture->setDelay(titleRange::numberIn(group, "delay", titleFields::stepSeconds, 1, "changingSprites"));
            picture->setDuration(
                titleRange::numberIn(group, "duration", titleFields::stepSeconds, 1, "changingSprites"));
            node->addChild(picture, group["zOrder"].asInt());
            if (const auto answer = answerText(group, view))
                picture->showIndex(digitsFor(number, *answer));
            if (cycles)
                picture->startAnimate();
            return picture;
        });
    // Pictures on a pop-up are not recorded; after this call they are reachable only as children
    // of their node.
    if (view == ShowType::Live && !onPopUp)
        live_.changingList = std::move(pictures);
}

void SupplementsManager::addOrderSupplements(Node* node, int id, bool onPopUp, const ValueMap& entry, ShowType view)
{
    const ValueMap& group = allowedGroup("orderSprites", node, entry, view);
    Node* holder = holderFor(node, group);

    const auto pieces =
        buildEach<OrderSprite>("orderSprites", group, "sprites", [&](const ValueMap& item, int number) -> OrderSprite* {
            // Each piece can have conditions of its own besides the group's. A piece left out
            // keeps its number, so the answers of those after it do not shift.
            if (!checkAddable(item, view))
                return nullptr;
            OrderSprite* piece =
                OrderSprite::create(item, node, group["answer"], getSupplementHeaderName(group, id),
                                    group["temporaryFlagKey"].asString(), number, group["setItem"].asVector(), view);
            if (!piece)
                return nullptr;

            // The default position is the one that create gave the piece, so it is taken before
            // the piece is attached and changed.
            piece->setDefaultPos(piece->position());
            piece->setOrderAnimateType(static_cast<OrderAnimateType>(group["animate"].asInt()));
            applyGroupSound(*piece, group, item);
            holder->addChild(piece);
            if (const auto answer = answerText(group, view))
                piece->change(digitsFor(number, *answer), false, false);
            return piece;
        });
    if (view == ShowType::Live)
        keepShared(live_.orderList, pieces, onPopUp);
}

void SupplementsManager::addDragSupplements(Node* node, bool onPopUp, const ValueMap& entry, ShowType view)
{
    // The group's own conditions are not tested for drag pieces, only those of each item. As no
    // shownGroup stands in front, the null test for node has to be made inside the builder.
    const ValueMap& group = DataManager::getCustomSupplementsMap("dragSprites", entry);

    const auto pieces =
        buildEach<DragSprite>("dragSprites", group, "sprites", [&](const ValueMap& item, int) -> DragSprite* {
            if (!node || !checkAddable(item, view))
                return nullptr;
            DragSprite* piece = DragSprite::create(item, group["answer"], node->size());
            node->addChild(piece);
            return piece;
        });
    if (view == ShowType::Live)
        keepShared(live_.dragList, pieces, onPopUp);
}

void SupplementsManager::addSliderSupplements(Node* node, int id, bool onPopUp, const ValueMap& entry, ShowType view)
{
    const ValueMap& group = allowedGroup("sliderSprites", node, entry, view);
    Node* holder = holderFor(node, group);

    auto sliders = buildEach<SliderSprite>("sliderSprites", group, "sprites", [&](const ValueMap& item, int number) {
        SliderSprite* slider = SliderSprite::create(item, group["answer"], getSupplementHeaderName(group, id), number,
                                                    node, group["temporaryFlagKey"].asString(), view);
        if (!slider)
            return slider;
        applyGroupSound(*slider, group, item);
        // 0 stands for no duration given, and the slider then keeps the one it has.
        if (const double duration =
                titleRange::numberIn(group, "duration", titleFields::stepSeconds, 0, "sliderSprites");
            duration > 0)
            slider->setDuration(duration);
        holder->addChild(slider);
        if (const auto answer = answerText(group, view))
            slider->showIndex(digitsFor(number, *answer));
        return slider;
    });
    if (view == ShowType::Live && !onPopUp)
        live_.sliderList = std::move(sliders);
}

void SupplementsManager::closeSwitches(bool playSE)
{
    // Only the stage's switches are closed, not those of the pop-up. Closing means going to the
    // switch's lowest index, which need not be 0.
    for (SwitchSprite* gadget : getSwitchSprites(false)) {
        if (gadget->getClosableSwitch())
            gadget->switching({}, gadget->getMinIndex(), playSE);
    }
}

} // namespace obrin
