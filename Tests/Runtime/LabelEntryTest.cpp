#include "Classes/Gadgets/CountUpLabel.h"
#include "Classes/Runtime/SupplementsManager.h"
#include "Classes/Runtime/ViewBudget.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/TextLayout.h"
#include "Tests/Runtime/StageTest.h"

namespace obrin {
namespace {

using testing::HasSubstr;

class LabelEntryTest : public StageTest {};

// A thousand labels of the most letters that one holds would take seconds to lay out as the title is entered, and
// hundreds of megabytes to hold.
TEST_F(LabelEntryTest, AViewLaysOutTheLettersOfItsLabelsWithinItsBudgetAndLeavesOutTheRest)
{
    std::string text = "W";
    for (std::size_t accent = 1; accent < Label::mostLetters; ++accent)
        text += "\u0301";
    const ValueVector labels(1000, ValueMap{{"x", 0.5}, {"y", 0.5}, {"strings", ValueVector{text, "0"}}});
    title.addBack(1);
    title.backs.edit("1").editMap().set("labelSupplements", ValueMap{{"fontSize", 0.01}, {"labels", labels}});

    const LayoutCount before = layoutCountSoFar();
    play();
    const std::uint64_t laidOut = layoutCountSoFar().letters - before.letters;

    const auto& kept = SupplementsManager::getInstance()->getlabelSupplements(false);
    EXPECT_EQ(kept.size(), std::size_t{ViewBudget::maxLetters / Label::mostLetters});
    EXPECT_EQ(kept.front()->text(), text);
    // The label that was refused was laid out, and no other.
    EXPECT_LE(laidOut, ViewBudget::maxLetters + 2 * Label::mostLetters);
    EXPECT_EQ(
        std::ranges::count_if(
            warnings(), [](const std::string& line) { return line.find("letters of labels") != std::string::npos; }),
        1);
}

} // namespace
} // namespace obrin
