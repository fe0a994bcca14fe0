#pragma once

#include "Classes/Actions/CustomActionManager.h"
#include "Classes/Runtime/GameScene.h"
#include "Classes/Runtime/MainSprite.h"
#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Runtime/Screens.h"
#include "Engine/Base/Format.h"
#include "Engine/Scene/Events.h"
#include "Tests/Support/Game/FixtureTitle.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// Whether a line of the log says that a value of the title was brought into its range: a number moved, or a list or
/// a text cut.
inline bool broughtIn(std::string_view line)
{
    return line.find(" is used") != line.npos || line.find(" are used") != line.npos;
}

/// The fixture title's room. It notes every hook as "hook:key" and answers true at once, except to these keys:
/// "no" answers false, "slow" takes a second, "queue" asks for warps to 3 and 4, "clear" ends the title, and
/// "clearAndGoOn" ends it and then answers true.
class FixtureScript : public CustomActionManager {
public:
    void backAction(const std::string& key, int back, Node* node, ShowType view) override;
    void itemBackActionWithNode(const std::string& key, Node* node, ShowType view, int angle) override;
    void touchAction(const std::string& key, Node* node, Completion completion) override;
    void itemAction(const std::string& key, PopUpLayer* popUp, Completion completion) override;
    void arrowAction(const std::string& key, Node* node, Completion completion) override;
    void dragAction(const std::string& key, Node* node, Vec2 point) override;
    void cameraShotAction(int back) override;

    std::vector<std::string> heard;
    Vec2 draggedTo;

private:
    void answer(std::string_view hook, const std::string& key, Node* node, Completion completion);
};

/// Plays a fixture title through the real stage scene, with real touches.
class StageTest : public GameTest {
protected:
    static constexpr double bannerHeight = 130;
    /// Longer than any tap of the fixture title takes.
    static constexpr double settleSeconds = 3;

    StageTest();
    void onRestarted() override;

    /// Installs the title as it stands, and enters it with its saved progress.
    void play();
    static GameScene& stage() { return *GameScene::running(); }
    static MainSprite& view() { return *stage().mainSprite(); }
    static PopUpLayer* popUp() { return view().popUp(); }
    static FixtureScript& script();
    static Node* named(std::string_view name) { return stage().descendantNamed(name); }

    static int back() { return data().getNowBack(); }
    static bool flag(double id) { return data().getEnableFlagWithFlagID(id); }
    static const std::vector<int>& items() { return data().getOwnedItems(); }
    int timesPlayed(std::string_view sound) const;

    /// The place on screen of a point given in fractions: of the pop-up's frame when that is open, else of the view.
    static Vec2 at(Vec2 fraction);
    static Vec2 cell(int index) { return at(FixtureTitle::cell(index).center()); }
    /// Taps each cell, and lets what follows play out.
    void press(std::initializer_list<int> cells);
    void press(int index) { press({index}); }
    void pressButton(std::string_view name);
    void pressItem(int id);
    void openItem(int id);
    static void shake();

    FixtureTitle title;
    /// What the stage asked of the screens and of the host, in words.
    std::vector<std::string> opened;
    std::vector<std::string> hostCalls;
    std::function<void()> closeHintDialog;

private:
    class RecordingScreens;
    void setUpGame();
};

} // namespace obrin
