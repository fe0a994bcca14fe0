/*
 * Drives a text box through simulated taps, typing, keys and pastes, and checks both its text and
 * what it reports. The fixture is the box's delegate and writes each report into one log, so a
 * test can compare the order of events as well as their content. Input reaches the box only
 * between the start and the end of editing.
 */
#include "Engine/Widgets/EditBox.h"

#include "Tests/Support/Engine/EngineTest.h"

namespace obrin {
namespace {

class EditBoxTest : public EngineTest, public EditBoxDelegate {
protected:
    EditBoxTest()
    {
        box->setPosition({500, 500});
        box->setDelegate(this);
        showScene(box);
    }

    void editBoxEditingDidBegin(EditBox*) override { heard.emplace_back("begin"); }
    void editBoxEditingDidEnd(EditBox*) override { heard.emplace_back("end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override { heard.push_back(text); }
    void editBoxReturn(EditBox*) override { heard.emplace_back("return"); }

    TextInput& input = *TextInput::getInstance();
    EditBox* box = EditBox::create({400, 80}, nullptr);
    std::vector<std::string> heard;
};

TEST_F(EditBoxTest, TakesTextFromATapUntilReturn)
{
    input.type("early");
    tap(box);
    EXPECT_TRUE(input.isWanted());
    input.type("hi");
    // Text set from code replaces what was typed but is not reported, so "ho" is missing from the
    // log.
    box->setText("ho");
    input.press(EditKey::Return);
    input.type("late");
    EXPECT_FALSE(input.isWanted());
    EXPECT_EQ(box->text(), "ho");
    EXPECT_THAT(heard, testing::ElementsAre("begin", "hi", "end", "return"));
}

TEST_F(EditBoxTest, EditsWholeLettersAtTheCaret)
{
    using enum EditKey;
    box->beginEditing();
    input.type("aあ😀z");
    // From "aあ😀z" with the caret at the end, Right and Delete do nothing, Left and Backspace
    // remove the emoji, and after Home only Delete has an effect, removing "a". The last Right
    // puts the caret behind "あ", where "-" goes in.
    for (const EditKey key : {Right, Delete, Left, Backspace, Home, Left, Backspace, Delete, Right})
        input.press(key);
    input.type("-");
    input.press(End);
    input.type("!\n");
    EXPECT_EQ(box->text(), "あ-z!");
}

TEST_F(EditBoxTest, APasteIsTrimmedFilteredAndBounded)
{
    box->beginEditing();
    input.paste(" a b\r\n");
    EXPECT_EQ(box->text(), "a b");
    box->setText("");
    box->setInputMode(EditBox::InputMode::Numeric);
    input.paste("id: 12-3/4");
    // The numeric mode keeps a minus sign even between digits.
    EXPECT_EQ(box->text(), "12-34");
    input.paste(std::string(100'000, '7'));
    EXPECT_LE(box->text().size(), 1000U);
}

TEST_F(EditBoxTest, GivesUpTheKeyboardToAnotherBoxOrWhenItLeavesTheScene)
{
    EditBox* other = EditBox::create({100, 50}, nullptr);
    box->parent()->addChild(other);
    box->beginEditing();
    other->beginEditing();
    input.type("x");
    EXPECT_EQ(other->text(), "x");
    EXPECT_THAT(heard, testing::ElementsAre("begin", "end"));
    other->removeFromParent();
    EXPECT_FALSE(input.isWanted());
}

} // namespace
} // namespace obrin
