/*
 * Opens the menu dialogs one after another in seven languages and checks that each lies within the
 * window and that its texts are present, inside the box and clear of each other. The look method
 * examines whichever dialog is in front, so a test has to bring the right one there first;
 * lookAndClose then removes it and uncovers the one below. If a screenshot folder is set in the
 * environment, the same walk also saves pictures. A last test takes two picture atlases away and
 * checks that dialogs still open and close.
 */
#include "Classes/Catalogue/AnalyticsManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Menus/AchievementLayer.h"
#include "Classes/Menus/PromoteHintLayer.h"
#include "Classes/Menus/QALayer.h"
#include "Classes/Menus/SettingLayer.h"
#include "Classes/Menus/UserLayer.h"
#include "Classes/Menus/UtilsMethods.h"
#include "Classes/Utils/ConfirmAlertLayer.h"
#include "Engine/Graphics/ColorLayer.h"
#include "Engine/Text/Label.h"
#include "Engine/Widgets/TextInput.h"
#include "Tests/Menus/MenuTest.h"
#include "Tests/Support/Engine/OffscreenCanvas.h"

#include <cstdlib>

namespace obrin {
namespace {

/// Walks through every dialog in one language. With OBRIN_SCREENSHOTS set to a folder, it leaves a picture of each.
class LooksTest : public MenuTest, public testing::WithParamInterface<const char*> {
protected:
    LooksTest()
    {
        // The restart comes first, so that the background is added to the scene it leaves behind.
        restartInLanguage(GetParam());
        scene->addChild(ColorLayer::create({120, 190, 180, 255}));
    }

    /// The dialog in front lies on the screen, has all its texts, and keeps them inside its box and apart.
    void look(std::string_view name)
    {
        SCOPED_TRACE(name);
        settle();
        ASSERT_NE(front(), nullptr);
        const Rect box = onScreen(front()->getBoxSprite());
        // The union keeps the window's size just when the box sticks out nowhere. A box reaching
        // 10 past the right edge would make it 10 wider.
        EXPECT_EQ(box.united({{}, windowSize}).size, windowSize);

        std::vector<Label*> earlier;
        for (Label* label : labelsIn(front())) {
            // This wording in a label means that its text was not found.
            EXPECT_NE(label->text(), "text is null.");
            const Rect place = onScreen(label);
            EXPECT_TRUE(place.left() >= box.left() && place.right() <= box.right()) << label->text();
            // Texts in a scroll view may lie scrolled out of sight beneath other parts, so they
            // are checked for their sides but not for overlaps, and are not kept for later labels
            // to be compared with.
            if (scrolls(label))
                continue;
            for (const Label* other : earlier)
                EXPECT_FALSE(inkOf(label).intersects(inkOf(other))) << label->text() << " over " << other->text();
            earlier.push_back(label);
        }

        // The language ends the file name, as in settings-en.png, so the languages do not
        // overwrite each other's pictures.
        if (const char* folder = std::getenv("OBRIN_SCREENSHOTS")) {
            OffscreenCanvas canvas;
            canvas.drawScene();
            canvas.savePng(formatText("%s/%s-%s.png", folder, name, GetParam()));
        }
    }

    void lookAndClose(std::string_view name)
    {
        look(name);
        front()->removeFromParent();
    }

private:
    static Rect onScreen(const Node* node) { return node->toWorldTransform().apply(Rect{{}, node->size()}); }

    /// Without the room that the font leaves above and below its letters.
    static Rect inkOf(const Label* label)
    {
        // At font size 20 this takes 4 off the top and the bottom, so labels set closely may share
        // that room without counting as overlapping.
        const double spare = 0.2 * label->fontSize();
        return label->toWorldTransform().apply(Rect{{0, spare}, {label->width(), label->height() - 2 * spare}});
    }

    static bool scrolls(const Node* node)
    {
        // Climbs through the parents until it meets a scroll view, or a null parent above the
        // root, which gives false.
        return node && (dynamic_cast<const ScrollView*>(node) || scrolls(node->parent()));
    }
};

TEST_P(LooksTest, Settings)
{
    open(SettingLayer::create(true));
    lookAndClose("settings-in-game");
    SettingLayer* settings = open(SettingLayer::create());
    look("settings");
    // Each dialog is closed before the next icon is pressed, since the icons belong to the
    // settings below it.
    for (const char* icon : {"progress_on", "trash", "review"}) {
        press(formatText("%s.png", icon));
        lookAndClose(formatText("settings-%s", icon));
    }
    settings->pushAboutUs();
    lookAndClose("settings-about");
    press("user.png");
    lookAndClose("user");
    settings->showMakingBackupAlert();
    lookAndClose("backup");
    settings->showDebugDLAlert();
    lookAndClose("backup-download");
    settings->showRestoringBackupAlert();
    // The typing goes to the shared text input and not to a dialog, so the restoring dialog has to
    // be open by then.
    TextInput::getInstance()->type("8888888888888888");
    look("restore");
    press("OK");
    // The answer to the code comes from work done by the host, which must be finished before the
    // error can be looked at.
    finishHostWork();
    look("restore-error");
}

TEST_P(LooksTest, Questions)
{
    QALayer* questions = open(QALayer::create());
    look("questions");
    TableView* table = questions->getTableView();
    for (int row = 0; row < questions->numberOfCellsInTableView(table); ++row) {
        // Brings the row to the lower edge of the table, so that it can be tapped. With 10 rows of
        // 50 the inner height is 500: the first row needs 50 - 500 = -450 and the last 0.
        table->setInnerPosition(
            {0, (row + 1) * questions->tableCellSizeForIndex(table, row).height - table->innerSize().height});
        tap(table->cellAtIndex(row));
        lookAndClose(formatText("questions-%d", row + 1));
    }
    questions->removeFromParent();

    open(QALayer::create(
        fromJson(R"([{"title": {"en": "Mail"}, "answer": {"en": "Write to us."}, "customKey": "mail"}])").asVector()));
    for (const char* subject : {"aboutBugs", "aboutMysteries"}) {
        press("Q: Mail");
        look("questions-mail");
        press(appText(subject));
        lookAndClose(formatText("questions-%s", subject));
    }
}

TEST_P(LooksTest, Achievements)
{
    user().incrementLaunchCount();
    user().increamentClearCount(CollectionMode::Normal, true);
    open(AchievementLayer::create());
    look("achievements");
}

TEST_P(LooksTest, Hints)
{
    FixtureTitle title;
    title.addItem(3, R"({"name": "stamp.png"})");
    title.flags.set("1", fromJson(R"({"hintArray": [
        {"id": 1, "fileName": "line@.png", "x": 0.5, "y": 0.5}, {"id": 1, "useItemID": 3}, {"id": 1, "useCamera": true},
        {"id": 3, "isItem": true, "text": {"en": "Turn it over."}}, {"id": 1, "isAnswer": true},
        {"isCommentary": true}, {"isCommentary": true}]})"));
    playTitle(title, FixtureTitle::key);
    AnalyticsManager::getInstance()->setHintJumpType(HintJumpType::Jump);
    const auto tapCell = [this](int index) {
        // The cast throws unless the hint list is in front, so a dialog opened from a cell must be
        // closed before the next tap.
        tap(dynamic_cast<PromoteHintLayer&>(*front()).getCollectionView()->cellAtIndex(index));
    };

    // A count of 1 adds the button that turns the automatic offer off, so its text is looked at
    // too.
    stored().set("closeautopromotecount", 1);
    open(PromoteHintLayer::create(true, {}));
    look("hints-offer");
    tapCell(0);
    look("hints-video");
    press(appText("view_video_button"));
    lookAndClose("hints-no-video");
    front()->removeFromParent();

    user().addCoin(1250, 0, true, "", LogType::StampMax);
    // Releases indices 0 to 5 of the seven hints. Index 6, tapped last below, is therefore still
    // on offer and shows that dialog.
    for (int index = 0; index < 6; ++index)
        data().setReleasedHintIndex(index);
    open(PromoteHintLayer::create({}));
    look("hints");
    for (int index : {0, 1, 2, 3, 4, 6}) {
        tapCell(index);
        lookAndClose(formatText("hints-%d", index + 1));
    }
}

TEST_P(LooksTest, PopUps)
{
    UtilsMethods::showPromoteBecomingFriendsPopup(5);
    lookAndClose("friends");
    UtilsMethods::showThanksAlert(appText("backup_success"));
    lookAndClose("thanks");
    open(ConfirmAlertLayer::create(ConfirmAlertType::Confirmation, appText("restart"), {}));
    lookAndClose("confirmation");
}

// Each LooksTest above runs once for each of these, with the language given by GetParam.
INSTANTIATE_TEST_SUITE_P(Languages, LooksTest, testing::Values("en", "ja", "zh-Hans", "zh-Hant", "ko", "id", "vi"));

using MissingPicturesTest = MenuTest;

TEST_F(MissingPicturesTest, EveryDialogStillOpensAndCloses)
{
    FixtureTitle title;
    // The test adds no item 9 to the title, so the last two hints refer to one it has not set up.
    title.flags.set("1", fromJson(R"({"hintArray": [
        {"id": 1, "useCamera": true, "x": 0.5}, {"id": 1, "useItemID": 9, "text": {"en": "Here"}},
        {"id": 9, "isItem": true, "angle": 4}, {"id": 9, "isItem": true, "isAnswer": true}]})"));
    playTitle(title, FixtureTitle::key);
    for (int index = 0; index < 4; ++index)
        data().setReleasedHintIndex(index);
    // The atlases go after the title is entered and before the dialogs are made, so the dialogs
    // have to be built without those pictures.
    Common::removeSpriteFramesWithFile("gameAtlas_p", true);
    Common::removeSpriteFramesWithFile("gameAtlas_j", false);

    open(SettingLayer::create());
    open(AchievementLayer::create());
    open(PromoteHintLayer::create({}));
    UtilsMethods::showPromoteBecomingFriendsPopup();
    settle();
    // The four dialogs lie on top of each other and are closed from the front: first the friends
    // pop-up by its own button, then the hints, the achievements and the settings.
    press(appText("promoteFriendsButton_No"));
    press("CLOSE");
    press("CLOSE");
    press("CLOSE");
    EXPECT_EQ(front(), nullptr);
}

} // namespace
} // namespace obrin
