/*
 * Gives stage tests a game that runs for real but leaves its traces in lists. FixtureScript
 * answers the title's hooks and notes them, RecordingScreens notes requests for other screens
 * without opening them, and the host methods note their calls. The constructor installs the
 * screens and host methods, and every restart installs them again. A test fills the title, calls
 * play, and then uses the helpers, which tap and let game time pass.
 */
#include "Tests/Runtime/StageTest.h"

#include "Classes/Actions/StageRegistry.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/TopMenuSprite.h"
#include "Classes/Runtime/WarpManager.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Format.h"
#include "Engine/Platform/HostMethods.h"
#include "Engine/Widgets/MenuItemToggle.h"

#include <algorithm>

namespace obrin {

namespace {

const StageRegistration<FixtureScript> registration{FixtureTitle::stageKey};

} // namespace

void FixtureScript::backAction(const std::string& key, int, Node*, ShowType view)
{
    if (!key.empty())
        heard.push_back((view == ShowType::Photo ? "photo:" : "back:") + key);
}

void FixtureScript::itemBackActionWithNode(const std::string& key, Node*, ShowType view, int angle)
{
    if (!key.empty() && view == ShowType::ItemPopUp)
        heard.push_back(formatText("itemBack:%s@%d", key, angle));
}

void FixtureScript::touchAction(const std::string& key, Node* node, Completion completion)
{
    answer("touch", key, node, std::move(completion));
}

void FixtureScript::itemAction(const std::string& key, PopUpLayer* popUp, Completion completion)
{
    answer("item", key, popUp, std::move(completion));
}

void FixtureScript::arrowAction(const std::string& key, Node* node, Completion completion)
{
    answer("arrow", key, node, std::move(completion));
}

void FixtureScript::dragAction(const std::string&, Node*, Vec2 point)
{
    draggedTo = point;
}

void FixtureScript::cameraShotAction(int back)
{
    heard.push_back(formatText("camera:%d", back));
}

void FixtureScript::answer(std::string_view hook, const std::string& key, Node* node, Completion completion)
{
    // An empty key is not noted but is still answered, with true, by the last branch below.
    if (!key.empty())
        heard.push_back(formatText("%s:%s", hook, key));
    if (key == "queue") {
        WarpManager::getInstance()->pushWarp(3);
        WarpManager::getInstance()->pushWarp(4);
    }

    // Here the completion is never called, so the tap gets no answer. The branches that run
    // actions need a node, while the last one answers within this call.
    if (key == "clear")
        node->run(clearAction());
    else if (key == "clearAndGoOn")
        node->run(
            act::sequence({clearAction(), act::call([completion = std::move(completion)] { completion(true); })}));
    else if (key == "slow")
        node->run(act::sequence({act::wait(1), act::call([completion = std::move(completion)] { completion(true); })}));
    else
        completion(key != "no");
}

class StageTest::RecordingScreens : public Screens {
public:
    explicit RecordingScreens(StageTest& test) : test_(test) {}

    void showHintDialog(HintOpening opening, std::function<void()> onClosed) override
    {
        // The dialog counts as open until the test itself calls closeHintDialog.
        test_.opened.emplace_back(opening == HintOpening::Automatic ? "hint offer" : "hints");
        test_.closeHintDialog = std::move(onClosed);
    }
    void showSettingsDialog(Node*) override { test_.opened.emplace_back("settings"); }
    void goToLoadingScene(LoadingType type, Fade fade) override
    {
        // No scene is changed, so the stage stays the running one after the request.
        test_.opened.push_back(formatText("loading %d in %.1f s", type, fade.seconds));
    }
    void goToClearScreen(Fade) override { test_.opened.emplace_back("clear screen"); }

private:
    StageTest& test_;
};

StageTest::StageTest()
{
    setUpGame();
}

void StageTest::onRestarted()
{
    GameTest::onRestarted();
    setUpGame();
}

void StageTest::setUpGame()
{
    FixtureTitle::standInForPictures();
    Screens::install(std::make_unique<RecordingScreens>(*this));

    HostMethods* host = HostMethods::getInstance();
    host->define({"BannerBridge", "getBannerHeight", "()F"}, [](const ValueVector&) { return bannerHeight; });
    const auto note = [&](const MethodName& method, std::function<std::string(const ValueVector&)> describe) {
        // The handler outlives this function, so it captures the test pointer and its own copy of
        // describe rather than references to locals.
        host->define(method, [this, describe = std::move(describe)](const ValueVector& arguments) {
            hostCalls.push_back(describe(arguments));
            return Value();
        });
    };
    note({"NotificationBridge", "cancelLocalNotification", "(I)V"},
         [](const ValueVector& call) { return formatText("cancel %d", call[0].asInt()); });
    // The two numbers are written in reverse: arguments 1 and 2 of 60 and 4 give "remind 4 in 60".
    note({"NotificationBridge", "fireLocalNotification", "(Ljava/lang/String;IILjava/lang/String;)V"},
         [](const ValueVector& call) { return formatText("remind %d in %d", call[2].asInt(), call[1].asInt()); });
    note({"FireBaseBridge", "analyticsWithName", "(Ljava/lang/String;)V"},
         [](const ValueVector& call) { return call[0].asString(); });
}

void StageTest::play()
{
    playTitle(title, FixtureTitle::key);
    Director::getInstance()->replaceScene(GameScene::createScene());
    // stage() dereferences the running GameScene, so it and the helpers built on it work only once
    // the title has been entered.
    advance();
}

FixtureScript& StageTest::script()
{
    // The cast is to a reference, so a manager of another type throws std::bad_cast.
    return dynamic_cast<FixtureScript&>(*SupplementsManager::getInstance()->getCustomActionManager());
}

int StageTest::timesPlayed(std::string_view sound) const
{
    return static_cast<int>(std::ranges::count(audio().names(), sound));
}

Vec2 StageTest::at(Vec2 fraction)
{
    const Rect box = popUp() ? popUp()->frame()->boundingBox() : view().boundingBox();
    // For a box at (100, 200) of 400 by 600, the fraction (0.5, 0.5) gives (300, 500).
    return box.origin + box.size.at(fraction);
}

void StageTest::press(std::initializer_list<int> cells)
{
    for (const int index : cells) {
        // The cell is worked out anew for each tap, since an earlier one may have opened a pop-up
        // and so moved the box that at() uses.
        tap(cell(index));
        advance(settleSeconds);
    }
}

void StageTest::pressButton(std::string_view name)
{
    tap(named(name));
    advance(settleSeconds);
}

void StageTest::pressItem(int id)
{
    tap(stage().topMenu()->itemBox(id));
    advance(settleSeconds);
}

void StageTest::openItem(int id)
{
    data().addNewItem(id);
    pressItem(id);
    // One press only selects the item; the second opens its pop-up.
    pressItem(id);
    ASSERT_NE(popUp(), nullptr);
}

void StageTest::shake()
{
    // A strong reading and then rest, with no time between them or after: the test must advance
    // the game itself.
    Events::getInstance()->accelerated({.x = 6});
    Events::getInstance()->accelerated({});
}

} // namespace obrin
