/*
 * Builds the game's simple dialogs from lists of choices, covers a node while something loads, and
 * shrinks labels to fit a space. The dialog functions all end in one helper, which ties each
 * button to its action by position.
 */
#include "Classes/Menus/Prompts.h"

#include "Classes/Core/ObrinCommon.h"
#include "Classes/Utils/CustomAlert.h"
#include "Classes/Widgets/LoadingLayer.h"
#include "Engine/Text/Label.h"

namespace obrin {
namespace {

constexpr double leastFontSize = 16;

CustomAlert* show(Node* parent, std::string_view title, std::string_view message, std::vector<Choice> choices,
                  const AlertLayout& layout)
{
    // The titles are copied out before the choices move into the callback. Button n runs action n,
    // and a choice without an action merely closes the dialog.
    CustomAlert::ButtonTitles titles;
    for (const Choice& choice : choices)
        titles.push_back(choice.title);

    CustomAlert* alert =
        CustomAlert::create(title, message, titles, layout, [choices = std::move(choices)](CustomAlert* closed) {
            if (const auto& action = choices[closed->getSelectedButtonNum()].action)
                action();
        });
    alert->showAlert(parent);
    return alert;
}

} // namespace

std::string appText(std::string_view key)
{
    return ObrinCommon::getSystemMessage(key);
}

CustomAlert* showNotice(Node* parent, std::string_view title, std::string_view message, Choice button)
{
    return showChoices(parent, title, message, {std::move(button)});
}

CustomAlert* showChoices(Node* parent, std::string_view title, std::string_view message, std::vector<Choice> choices)
{
    return show(parent, title, message, std::move(choices), {});
}

CustomAlert* showStackedChoices(Node* parent, std::string_view title, std::string_view message,
                                std::vector<Choice> choices)
{
    return show(parent, title, message, std::move(choices), {.isVertical = true});
}

std::function<void()> coverWhileLoading(Node* parent)
{
    LoadingLayer* cover = LoadingLayer::create();
    parent->addChild(cover);
    // Both handles live as long as the returned function, so the cover can still be taken off
    // after a long wait.
    return [parent = Handle(parent), cover = Handle(cover)] { parent->removeChild(cover); };
}

void fitInto(Label* label, Size room)
{
    constexpr double step = 0.95;
    label->setFixedWidth(room.width);
    const double first = label->fontSize();
    if (label->height() <= room.height || first <= leastFontSize)
        return;

    // The sizes step down by 5% until one fits or the least is passed. A smaller size is never higher, so the first
    // that fits is found by halving the steps: a long text is laid out a few times, not once for every step.
    const auto sizeAfter = [first](int steps) {
        double size = first;
        for (int done = 0; done < steps; ++done)
            size *= step;
        return size;
    };
    // Counts the steps to the first size at or below the least. From 20 the sizes are 19, 18.05,
    // 17.15, 16.29 and 15.48, so lastStep is 5 and the text may end slightly under 16.
    int lastStep = 1;
    while (sizeAfter(lastStep) > leastFontSize)
        ++lastStep;
    int fits = lastStep;
    // Step tooHigh is known not to fit; step 0 was ruled out above. Step fits is either known to
    // fit or is the last one, which is accepted whatever its height. With five steps, 2 is tried
    // first, then 3 if that was too high.
    for (int tooHigh = 0; fits - tooHigh > 1;) {
        const int middle = (tooHigh + fits) / 2;
        label->setFontSize(sizeAfter(middle));
        (label->height() > room.height ? tooHigh : fits) = middle;
    }
    // The last size tried may have been too high, or none was tried at all when there is just one
    // step.
    if (label->fontSize() != sizeAfter(fits))
        label->setFontSize(sizeAfter(fits));
}

} // namespace obrin
