/*
 * Plays single script hooks of a title in a small world of its own, and records what they do. The
 * constructor resets the game, writes the title into a temporary folder and enters it with the
 * given flags and items. `call` then shows a view, starts a hook and ticks the director until the
 * hook reports, the title is cleared or time runs out. Fakes for sounds, screens and pictures,
 * along with the completion callback, fill `trace_`, which is handed back by reference and
 * overwritten by the next call.
 */
#include "Tests/Support/Rooms/RoomWorld.h"

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Catalogue/EscapeDataManager.h"
#include "Classes/Core/AnswerManager.h"
#include "Classes/Core/AudioManager.h"
#include "Classes/Core/DataFiles.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Core/ReplaceType.h"
#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Runtime/Screens.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/WarpManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"
#include "Engine/Files/FileSystem.h"
#include "Engine/Files/PropertyList.h"
#include "Engine/Graphics/Pictures.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>

namespace obrin {
namespace {

constexpr Size pictureSize{1080, 1080};
constexpr double popInSeconds = 1;

constexpr const char* particleFiles[]{
    "fire.plist",          "smoke.plist",         "kirakira.plist",        "wind.plist",
    "particle_snow.plist", "particle_wave.plist", "particle_shower.plist", "particle_galaxy.plist",
};

// Takes the place of the real screens, so that leaving the title only sets a flag. The flag is a
// member of `RoomWorld::trace_`, which is reset by assignment and never moved, so the reference
// holds.
class ClearWatcher : public Screens {
public:
    explicit ClearWatcher(bool& cleared) : cleared_(cleared) {}

    void goToLoadingScene(LoadingType, Fade) override { cleared_ = true; }
    void goToClearScreen(Fade) override { cleared_ = true; }

private:
    bool& cleared_;
};

// Lists picture names from parent to child, without the starting node's own. A hidden node takes
// its whole branch with it, whereas a fully transparent sprite is only left out itself and its
// children are still looked at.
void collectVisible(const Node& node, std::vector<std::string>& names)
{
    for (const Node* child : node.children()) {
        if (!child->isVisible())
            continue;
        const auto* sprite = dynamic_cast<const Sprite*>(child);
        if (sprite && sprite->frame() && !sprite->frame()->name().empty() && sprite->displayedOpacity() > 0)
            names.push_back(sprite->frame()->name());
        collectVisible(*child, names);
    }
}

ValueMap asNumbers(const ValueMap& flags)
{
    ValueMap numbers;
    for (const auto& [key, value] : flags)
        numbers.set(key, value.asInt());
    return numbers;
}

PlayState readPlayState()
{
    const DataManager* data = DataManager::getInstance();
    PlayState state{.temporaryFlags = asNumbers(data->getTemporaryFlagMap()),
                    .otherFlags = asNumbers(data->getOtherFlagMap()),
                    .items = data->getOwnedItems(),
                    .back = data->getNowBack(),
                    .passcode = AnswerManager::getInstance()->getPasscode(false)};
    for (const auto& [key, value] : data->getFlagMap()) {
        // Flag keys are texts. They are turned into numbers here and sorted below, so that two
        // states can be compared whatever the map's order.
        const double id = Value(key).asDouble();
        if (data->getEnableFlagWithFlagID(id))
            state.flags.push_back(id);
    }
    std::ranges::sort(state.flags);
    for (const Warp& warp : WarpManager::getInstance()->pending()) {
        state.warps.push_back(warp.warpID);
        state.warpTypes.push_back(static_cast<int>(warp.replaceType));
    }
    return state;
}

// As the stage does after a tap that went through, for a touch area with no effects of its own.
void applyQueues()
{
    AnswerManager* answers = AnswerManager::getInstance();
    answers->manageEnFlagIDs({});
    answers->manageRemoveItem({});
    answers->manageGetItem({});
    AnswerManager::manageTemporaryFlags(answers->queued().temporaryFlags, ShowType::Live);
    // Comes last, since the temporary flags are read from the queue just above.
    answers->clear();
}

} // namespace

RoomWorld::RoomWorld(const RoomSetup& setup)
{
    // The reset comes before the fakes and paths are set, so that they apply to the new game. The
    // fixed seed below makes random choices the same in each world.
    resetSingletons();
    seedRandom(1);
    setLogSink([](LogLevel, std::string_view) {});
    FileSystem::getInstance()->setWritablePath(folder_.path("data"));
    FileSystem::getInstance()->setSearchPaths({folder_.path()});
    audio_ = &RecordingAudio::install();
    Screens::install(std::make_unique<ClearWatcher>(trace_.cleared));

    // Notes each name once, in the order of first request, and also when the picture doesn't
    // exist. Without pictures in the setup, every name counts as missing.
    Pictures::getInstance()->setStandIn([this, exists = setup.hasPictures](std::string_view name) {
        if (std::ranges::find(trace_.pictures, name) == trace_.pictures.end())
            trace_.pictures.emplace_back(name);
        return exists && !name.empty() ? std::optional(pictureSize) : std::nullopt;
    });
    writeTitle(setup);
    enterTitle(setup);
    passcode_ = setup.passcode;
}

RoomWorld::~RoomWorld()
{
    // The nodes are let go before the engine they belong to is reset.
    node_ = nullptr;
    popUp_ = nullptr;
    resetSingletons();
    setLogSink({});
}

void RoomWorld::writeTitle(const RoomSetup& setup) const
{
    const auto write = [this](const std::string& name, const Value& value) {
        folder_.write(name, propertyList::serialize(value));
    };

    const ValueMap title{{"existLocalResource", true}};
    const ValueMap stage{{"file_name", setup.stage}, {"playable_version", "1.0"}, {"titleInfo", ValueVector(3, title)}};
    // Written before `EscapeDataManager` is first used below, because the catalogue is built only
    // once a run.
    write("LocalVersion/version.plist", ValueMap{{"StageInfo", ValueVector(1, stage)}});

    const std::string resources = EscapeDataManager::getInstance()->getTitleResourceDir(setup.column);
    write(resources + "back.plist", setup.backData);
    write(resources + "item.plist", setup.itemData);
    if (setup.hasPictures) {
        for (const char* file : particleFiles)
            write(file, ValueMap{{"count", 10}, {"life", 1.0}, {"duration", 1.0}});
    }
}

void RoomWorld::enterTitle(const RoomSetup& setup)
{
    EscapeDataManager::getInstance()->setPlayTitleNum(setup.column);
    DataManager* data = DataManager::getInstance();
    // Loading comes first, so that the flags and items of the setup are laid over the loaded
    // state.
    data->loadPlayingData();
    for (const Value& flag : setup.flags)
        data->setEnableFlag(flag.asDouble());
    for (const Value& item : setup.items)
        data->addNewItem(item.asInt());
    for (const auto& [key, value] : setup.temporaryFlags)
        data->setTemporaryFlag(key, value.asInt());
    for (const auto& [key, value] : setup.otherFlags)
        data->setOtherFlag(key, value.asInt());
    data->setValueToPhotoMap();
}

// Builds what the hook will act on. An item hook gets a real pop-up, with `node_` as the item's
// picture in it; the others get a plain square in the middle of the window. `popUp_` is null for
// these, which `call` relies on later.
void RoomWorld::showView(const HookCall& call)
{
    Director* director = Director::getInstance();
    DataManager::getInstance()->setNowBack(call.back, ReplaceType{}, false);

    Scene* scene = Scene::create(Layer::create());
    director->replaceScene(scene);
    // A tick of no length lets the director take up the scene without moving time on.
    director->tick(0);

    popUp_ = call.hook == Hook::Item ? PopUpLayer::create() : nullptr;
    if (popUp_) {
        scene->layer()->addChild(popUp_);
        node_ = popUp_->itemPicture();
        // Gives the pop-up a second of game time before the hook starts; `elapsed_` doesn't count
        // it.
        director->tick(popInSeconds);
    } else {
        node_ = Sprite::createRectangle(pictureSize);
        node_->setPosition(windowSize.center());
        scene->layer()->addChild(node_);
    }
    for (const std::string& child : call.children)
        SupplementsManager::addSupplementToCenter(node_, child, false, true);
}

// Replaces the running scene but leaves `node_` and `popUp_` alone. The scene owns the view, so
// the pointer is good only as long as that scene is.
Node* RoomWorld::liveView(Size size)
{
    Scene* scene = Scene::create(Layer::create());
    Director::getInstance()->replaceScene(scene);
    Director::getInstance()->tick(0);
    Node* view = Sprite::createRectangle(size);
    scene->layer()->addChild(view);
    return view;
}

void RoomWorld::startHook(const HookCall& call)
{
    CustomActionManager* script = SupplementsManager::getInstance()->getCustomActionManager();
    // Only the touch, item and arrow hooks are given this. The others never report, so `call` runs
    // them until the title is cleared or the time limit is reached.
    const Completion completion = [this](bool result) {
        trace_.completions.push_back(result);
        // Each report overwrites the time, so it is that of the latest one; a hook that reports at
        // once leaves 0.
        trace_.completedAt = elapsed_;
    };

    switch (call.hook) {
    case Hook::Touch:
        return script->touchAction(call.key, node_, completion);
    case Hook::Item:
        return script->itemAction(call.key, popUp_, completion);
    case Hook::Arrow:
        return script->arrowAction(call.key, node_, completion);
    case Hook::Back:
        // An id of 0 stands for the back being shown: with back 12, id 0 passes 12 and id 5 passes
        // 5.
        return script->backAction(call.key, call.id != 0 ? call.id : call.back, node_, call.view);
    case Hook::ItemBack:
        return script->itemBackActionWithNode(call.key, node_, call.view, call.id);
    case Hook::Hint:
        return script->showHintAction(call.key, node_, call.view, call.id);
    case Hook::Answer:
        return script->showAnswerAction(call.key, node_, call.view, call.id);
    }
}

// Returns the trace of one hook, from its start to its end. The state carries over from call to
// call, but the queues, sounds and trace begin empty.
const RoomTrace& RoomWorld::call(const HookCall& call)
{
    showView(call);
    AnswerManager::getInstance()->appendPasscode(passcode_, false);
    // The clearing comes after `showView`, so that sounds, queued changes and picture requests
    // made while the view was built aren't put down to the hook.
    AudioManager::getInstance()->stopAllSE();
    AnswerManager::getInstance()->clear();
    WarpManager::getInstance()->clear();
    audio_->clear();
    trace_ = {};
    elapsed_ = 0;

    startHook(call);
    // Read before the first frame, in case the hook has already reported and the loop doesn't run.
    trace_.state = readPlayState();
    // Half a frame is taken off the limit because the sum of frames is rounded. Ten frames of 0.1
    // add up to slightly less than 1, and a plain comparison with a limit of 1 would run an
    // eleventh.
    while (trace_.completions.empty() && !trace_.cleared && elapsed_ < call.timeLimit - call.frameSeconds / 2) {
        tick(call.frameSeconds);
        // The clear step wipes the play state, so that of the frame before it is kept.
        if (!trace_.cleared && call.hook == Hook::Touch)
            trace_.state = readPlayState();
    }

    trace_.sounds = audio_->sounds();
    if (popUp_) {
        collectVisible(*popUp_, trace_.visible);
        const SpriteFrame* own = popUp_->itemPicture()->frame();
        // The pop-up shows the item's own picture from the start, which says nothing about the
        // hook. It is dropped unless the name was requested again during this call.
        std::erase_if(trace_.visible, [&](const std::string& name) {
            return own && name == own->name() && std::ranges::count(trace_.pictures, name) == 0;
        });
    } else {
        collectVisible(*node_, trace_.visible);
    }

    // The first report decides. After a false one, or none, the queued flags and items aren't
    // applied.
    if (!trace_.completions.empty() && trace_.completions.front())
        applyQueues();
    // Read again to take in the queues just applied. After a clear the state kept earlier stands.
    if (!trace_.cleared)
        trace_.state = readPlayState();
    return trace_;
}

const RoomTrace& RoomWorld::runOn(double seconds, double frameSeconds)
{
    // Runs whole frames and may go past the end: 0.25 seconds in frames of 0.1 take three. Later
    // completions and picture requests still reach the trace, but its state, sounds and visible
    // names stay as `call` left them.
    for (const double end = elapsed_ + seconds; elapsed_ < end;)
        tick(frameSeconds);
    return trace_;
}

void RoomWorld::tick(double seconds)
{
    // Time moves on before the frame is played, so a completion during the first frame of 0.1 is
    // recorded at 0.1, not at 0.
    elapsed_ += seconds;
    Director::getInstance()->tick(seconds);
}

} // namespace obrin
