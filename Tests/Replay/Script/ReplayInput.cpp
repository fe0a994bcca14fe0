/*
 * Acts for the person at the game: taps, drags, turns the wheel, shakes, types, sends the game to
 * the background and back, or lets a Monkey play. Each method reads its words first. Touches go
 * through find, which waits for the place to appear, so a script need not do so itself.
 */
#include "Tests/Replay/Script/Replay.h"

#include "Engine/Widgets/EditBox.h"
#include "Engine/Widgets/TextInput.h"
#include "Tests/Replay/Driver/Monkey.h"
#include "Tests/Replay/Script/Step.h"

#include <iostream>

namespace obrin::replay {
namespace {

constexpr double secondsPerLeg = 0.4;

/// Null, and a failure, while no edit box takes keys.
TextInput* keyboard(Step& step)
{
    if (!TextInput::getInstance()->isWanted())
        step.fail("no edit box is being edited");
    // isComplete also refuses words left over, so callers must have read all of theirs before they
    // ask for the keyboard.
    return step.isComplete() ? TextInput::getInstance() : nullptr;
}

} // namespace

void Replay::background(Step& step)
{
    if (step.isComplete())
        player_.enterBackground();
}

void Replay::foreground(Step& step)
{
    if (step.isComplete())
        player_.enterForeground();
}

void Replay::tap(Step& step)
{
    const Place place = readPlace(step);
    const int times = step.accept("times") ? step.integer() : 1;
    for (int count = 0; count < times && step.isComplete(); ++count) {
        // Only between taps: after the last one, perform settles, unless the step hurries.
        if (count > 0)
            settle(step);
        // The place is looked up anew for each tap, so a button that has moved meanwhile is still
        // hit.
        if (const auto point = find(place, step))
            player_.tap(*point);
    }
}

void Replay::drag(Step& step)
{
    std::vector places{readPlace(step)};
    while (step.accept("to"))
        places.push_back(readPlace(step));
    // Three places make two legs, and so 0.8 seconds. "in" must come before "fling".
    const double seconds = step.accept("in") ? step.number() : secondsPerLeg * static_cast<double>(places.size() - 1);
    const bool flings = step.accept("fling");

    // Every point is found before the drag begins. The zero point only fills the gap when find has
    // failed the step, and then no drag is made.
    std::vector<Vec2> path;
    for (const Place& place : places) {
        if (step.isComplete())
            path.push_back(find(place, step).value_or(Vec2{}));
    }
    if (step.isComplete())
        player_.drag(path, seconds, flings);
}

void Replay::wheel(Step& step)
{
    const Place place = readPlace(step);
    const double notches = step.number();
    if (const auto point = step.isComplete() ? find(place, step) : std::nullopt)
        player_.turnWheel(*point, notches);
}

void Replay::shake(Step& step)
{
    if (step.isComplete())
        player_.shake();
}

void Replay::type(Step& step)
{
    const std::string text = step.word();
    if (TextInput* input = keyboard(step))
        input->type(text);
}

void Replay::press(Step& step)
{
    static constexpr std::pair<std::string_view, EditKey> keys[]{
        {"backspace", EditKey::Backspace}, {"delete", EditKey::Delete}, {"left", EditKey::Left},
        {"right", EditKey::Right},         {"home", EditKey::Home},     {"end", EditKey::End},
        {"return", EditKey::Return},       {"escape", EditKey::Escape},
    };
    const EditKey* key = step.choose(keys, "key");
    // There is an input only if the step has not failed, so choose has found an entry and key is
    // not null.
    if (TextInput* input = keyboard(step))
        input->press(*key);
}

} // namespace obrin::replay

namespace obrin::replay {

void Replay::monkey(Step& step)
{
    // Read even when the command line overrides it, so the line must be whole either way.
    const int inputs = step.integer();
    const auto seed = static_cast<std::uint64_t>(step.accept("seed") ? step.integer() : 1);
    if (step.isComplete()) {
        Monkey monkey(player_, monkeySeed_.value_or(seed));
        if (auto report = monkey.play(monkeyInputs_.value_or(inputs)))
            step.fail(std::move(*report));
        // The summary is printed after a failure too.
        std::cout << monkey.summary() << '\n';
    }
}

} // namespace obrin::replay
