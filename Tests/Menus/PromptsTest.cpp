#include "Classes/Core/Common.h"
#include "Engine/Text/Label.h"
#include "Engine/Text/TextLayout.h"
#include "Tests/Menus/MenuTest.h"

namespace obrin {
namespace {

using PromptsTest = MenuTest;

/// The fit as it was first written: one layout for every step of 5%.
double sizeFoundStepByStep(const std::string& text, double fontSize, Size room)
{
    Label* label = Label::create(text, Common::getLocalizeFontPath(), fontSize);
    label->setFixedWidth(room.width);
    while (label->height() > room.height && label->fontSize() > 16)
        label->setFontSize(0.95 * label->fontSize());
    return label->fontSize();
}

TEST_F(PromptsTest, AFittedTextTakesTheFirstStepThatFitsInAFewLayouts)
{
    struct Case {
        int letters;
        double fontSize;
        Size room;
    };
    // One that fits as it is, some that fit a few or many steps down, and one that fits at no size.
    for (const Case& fitted : {Case{10, 60, {900, 200}}, Case{200, 60, {900, 400}}, Case{2'000, 200, {900, 900}},
                               Case{10'000, 300, {600, 300}}, Case{10'000, 60, {300, 50}}}) {
        const std::string text = std::string(static_cast<std::size_t>(fitted.letters), 'W');
        SCOPED_TRACE(formatText("%d letters at %g in %gx%g", fitted.letters, fitted.fontSize, fitted.room.width,
                                fitted.room.height));
        Label* label = Label::create(text, Common::getLocalizeFontPath(), fitted.fontSize);

        const LayoutCount before = layoutCountSoFar();
        fitInto(label, fitted.room);
        EXPECT_LE(layoutCountSoFar().layouts - before.layouts, 8U);
        EXPECT_DOUBLE_EQ(label->fontSize(), sizeFoundStepByStep(text, fitted.fontSize, fitted.room));
        EXPECT_EQ(label->width(), fitted.room.width);
    }
}

} // namespace
} // namespace obrin
