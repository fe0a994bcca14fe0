/*
 * Checks that a view stops adding pictures and particles at the limits of ViewBudget, and says so
 * in the log. The tests build entries that ask for far more than they spell out: a thousand
 * switches of about a thousand pictures each come to about a million. The results are counted in
 * the finished node tree and in the list of particle systems.
 */
#include "Classes/Runtime/ViewBudget.h"

#include "Classes/Gadgets/EscapeStageSprite.h"
#include "Engine/Base/Format.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Tests/Support/Game/ViewTest.h"

namespace obrin {
namespace {

using testing::HasSubstr;

/// A list of so many copies of the entry, as JSON.
std::string repeated(std::string_view entry, int times = 1000)
{
    std::string list = "[";
    for (int copy = 0; copy < times; ++copy)
        list += std::string(copy > 0 ? ", " : "") + std::string(entry);
    return list + "]";
}

/// Every switch names the same thousand pictures, which a small archive holds.
const std::string multipliedSwitches =
    formatText(R"({"sprites": %s})", repeated(R"({"name": "sw", "count": 1000, "addType": 1, "index": 1000})"));

// Counts the sprites in the whole tree, the given node included. Other nodes add nothing
// themselves but are still searched. The node must not be null.
int picturesIn(const Node* node)
{
    int pictures = dynamic_cast<const EscapeStageSprite*>(node) ? 1 : 0;
    for (const Node* child : node->children())
        pictures += picturesIn(child);
    return pictures;
}

class ViewBudgetTest : public ViewTest {
protected:
    ViewBudgetTest()
    {
        writeResource("heavy.plist", value(R"({"textureFileName": "spark.png", "count": 10000, "life": [1, 0]})"));
    }

    int build()
    {
        supplements().addSupplementToMain(newView(), back, true);
        return picturesIn(view);
    }

    long budgetWarnings(std::string_view what) const
    {
        return std::ranges::count_if(warnings(), [what](const std::string& line) {
            return line.find("The view asks for more than") != std::string::npos &&
                   line.find(what) != std::string::npos;
        });
    }
};

TEST_F(ViewBudgetTest, SwitchesThatMultiplyMakeTheBudgetsPicturesAndEachViewHasItsOwn)
{
    const std::string back = formatText(R"({"switchSprites": %s})", multipliedSwitches);
    play({.back = back});

    EXPECT_EQ(build(), ViewBudget::maxPictures);
    EXPECT_EQ(budgetWarnings("pictures"), 1);
    EXPECT_EQ(build(), ViewBudget::maxPictures);
    // The log is not cleared between the builds, so 2 means one warning for each view, however
    // many pictures it refused.
    EXPECT_EQ(budgetWarnings("pictures"), 2);
}

TEST_F(ViewBudgetTest, ParticleSystemsBeyondTheBudgetAreLeftOut)
{
    const std::string back = formatText(R"({"particles": %s})", repeated(R"({"name": "heavy.plist"})"));
    play({.back = back});
    build();

    int particles = 0;
    for (const ParticleSystem* system : supplements().getParticles())
        particles += system->settings().count;
    // A thousand systems of 10000 would make ten million particles; those that were kept fill the
    // budget exactly.
    EXPECT_EQ(particles, ViewBudget::maxParticles);
    EXPECT_EQ(budgetWarnings("particles"), 1);
}

TEST_F(ViewBudgetTest, AViewOfTheLargestEntriesIsMadeWhole)
{
    const std::string back = formatText(
        R"({"supplements": {"0": %s}, "switchSprites": {"sprites": [{"count": 1000, "addType": 1, "index": 999}]},
            "particles": [{"name": "heavy.plist"}, {"name": "heavy.plist"}]})",
        repeated(R"("sup_flat.png")"));
    play({.back = back});

    // A thousand flat pictures, and 1 + 999 for the switch with index 999, make 2000 without a
    // warning.
    EXPECT_EQ(build(), 1000 + 1 + 999);
    EXPECT_EQ(supplements().getParticles().size(), 2u);
    EXPECT_THAT(warnings(), testing::Each(testing::Not(HasSubstr("The view asks for more than"))));
}

TEST_F(ViewBudgetTest, AnItemIconShowsWhateverItsSupplementsAskFor)
{
    const std::string entry = formatText(R"({"name": "item_7.png", "switchSprites": %s})", multipliedSwitches);
    play({.item = entry});

    // The item bar dresses all its icons within one budget.
    const ViewBudget bar;
    // Both icons must be made while bar exists, though nothing names it. The first spends the
    // whole budget; the second still shows its own picture, which is not charged, and so counts 1.
    const Node* spending = supplements().createItemBox(item);
    const Node* spent = supplements().createItemBox(item);
    ASSERT_NE(spent, nullptr);
    EXPECT_EQ(picturesIn(spending), 1 + ViewBudget::maxPictures);
    EXPECT_EQ(picturesIn(spent), 1);
}

} // namespace
} // namespace obrin
