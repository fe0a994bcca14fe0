/*
 * Checks when a custom script is picked and which of its hooks the supplements call. A recording
 * script is registered under a key before the tests run, and its list of calls shows what reached
 * it and in what order. Both tests begin with resetNowManager, so that the next
 * getCustomActionManager picks anew.
 */
#include "Classes/Actions/StageRegistry.h"
#include "Engine/Base/Format.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

class RecordingScript : public CustomActionManager {
public:
    void onPicked() override { calls.emplace_back("picked"); }
    void backAction(const std::string& key, int back, Node*, ShowType view) override
    {
        calls.push_back(formatText("back %s %d view %d", key, back, view));
    }
    void itemBackAction(const std::string& key, Node*) override { calls.push_back("item " + key); }
    void itemBackActionWithNode(const std::string& key, Node*, ShowType view, int angle) override
    {
        calls.push_back(formatText("item %s view %d angle %d", key, view, angle));
    }

    std::vector<std::string> calls;
};

const StageRegistration<RecordingScript> registration{"recording"};

using ScriptHooksTest = ViewTest;

TEST_F(ScriptHooksTest, TheScriptStaysPickedUntilATitleIsEntered)
{
    supplements().resetNowManager();
    auto* script = dynamic_cast<RecordingScript*>(supplements().getCustomActionManager("recording"));
    ASSERT_NE(script, nullptr);
    // Once a script is picked the key no longer matters: another key, or none, gives the same one,
    // and onPicked is not called again.
    EXPECT_EQ(supplements().getCustomActionManager("other"), script);
    EXPECT_EQ(supplements().getCustomActionManager(), script);
    EXPECT_EQ(script->calls, Names{"picked"});

    supplements().resetNowManager();
    EXPECT_NE(supplements().getCustomActionManager(), script);
}

TEST_F(ScriptHooksTest, BacksItemsAndIconsReachTheirOwnHooks)
{
    play({.item = R"({"name": "box.png", "customActionKey": "box"})"});
    supplements().resetNowManager();
    auto& script = dynamic_cast<RecordingScript&>(*supplements().getCustomActionManager("recording"));

    supplements().customBackAction(view, back, "hall", ShowType::Photo);
    supplements().customBackAction(view, item, true, 1, "box", ShowType::Live);
    EXPECT_EQ(supplements().createItemBox(item)->size(), viewSize / 2);
    EXPECT_EQ(supplements().createItemBox(item + 1), nullptr);

    // The item reaches both item hooks, the plain one first; the icon reaches only the one that
    // takes a view. Photo prints as 3 and Live as 0. The item without an entry adds no call.
    EXPECT_EQ(script.calls, (Names{"picked", "back hall 12 view 3", "item box", "item box view 0 angle 1",
                                   "item box view 6 angle 0"}));
}

} // namespace
} // namespace obrin
