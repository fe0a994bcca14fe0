// Sound and vibration steps, and the demonstration of an answer.

#include "Classes/Actions/StockActions.h"

#include "Classes/Core/AudioManager.h"
#include "Classes/Core/Common.h"
#include "Classes/Core/DataManager.h"
#include "Classes/Utils/NativeBridge.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Random.h"

#include <algorithm>

namespace obrin {

bool StockActions::makesSound(ShowType view)
{
    // Views not listed here are silent in createSoundAction, so a new ShowType makes no sound
    // until it is added.
    return view == ShowType::Live || view == ShowType::AnswerDialog || view == ShowType::HintDialog ||
           view == ShowType::ItemPopUp;
}

Action StockActions::createSoundAction(const SoundList& sounds, ShowType view, StrictBool loop, double volume,
                                       StrictBool noOverlap)
{
    // all_of is true for an empty list, so no names and only blank names both give a zero wait,
    // which still serves as a step in a sequence.
    if (!makesSound(view) || std::ranges::all_of(sounds.names(), &std::string::empty))
        return act::wait(0);
    // Captures by value because the action runs after this function has returned and its
    // parameters are gone.
    return act::call([=] {
        for (const std::string& name : sounds.names())
            AudioManager::getInstance()->playSE(name, noOverlap, loop, volume);
    });
}

Action StockActions::createSoundsSequenceAction(const SoundList& sounds, ShowType view, double base, double spread,
                                                int times)
{
    ActionList steps;
    for (int round = 0; round < times; ++round) {
        for (const std::string& name : sounds.names()) {
            const int sign = randomSign();
            // With base 0.5 and spread 0.2, a divisor of 1 gives 0.3 or 0.7, and 4 gives 0.45 or
            // 0.55. Keep spread no larger than base, or a delay can turn negative. The delays are
            // drawn while building, so replaying the same action keeps its rhythm.
            const double delay = base + sign * spread / randomInt(1, 10);
            logInfo("%s : delay:%f", "createSoundsSequenceAction", delay);
            steps.push_back(createSoundAction(name, view));
            steps.push_back(act::wait(delay));
        }
    }
    return act::sequence(std::move(steps));
}

Action StockActions::createSoundFadeAction(std::string_view sound, double duration, int steps, double from)
{
    return AudioManager::getInstance()->fadeOut(sound, duration, steps, from);
}

Action StockActions::useItemSoundAction()
{
    return act::call([] { Common::playSE("pa.mp3"); });
}

Action StockActions::correctSoundAction()
{
    return act::call([] { Common::playSE("pinpon.mp3"); });
}

Action StockActions::createVibrationAction(StrictBool strong)
{
    return act::call([strong] { NativeBridge::vibration3D(strong); });
}

Action StockActions::backActionForAnswer(std::string_view answer, double interval, double wait,
                                         const ActionList& actions, long long repeat)
{
    // Half the interval stands at each end, so repeated rounds are a full interval apart.
    ActionList steps{act::wait(interval / 2)};
    for (char character : answer) {
        // Each digit is an index: "021" runs actions 0, 2 and 1. Any other character counts as 0.
        // A digit beyond the list runs nothing but still takes its wait.
        const std::size_t digit = character >= '0' && character <= '9' ? character - '0' : 0;
        if (digit < actions.size())
            steps.push_back(actions[digit]);
        steps.push_back(act::wait(wait));
    }
    steps.push_back(act::wait(interval / 2));
    return act::repeat(act::sequence(std::move(steps)), repeat);
}

Action StockActions::backActionForAnswer(int back, std::string_view name, double interval, double wait,
                                         const ActionList& actions, long long repeat)
{
    // The answer is looked up when the action is built, so a later change to it does not alter the
    // demonstration.
    return backActionForAnswer(DataManager::getInstance()->getAnswerString(back, name), interval, wait, actions,
                               repeat);
}

Action StockActions::backActionForAnswer(int back, double interval, double wait, const ActionList& actions)
{
    return backActionForAnswer(back, "useInput", interval, wait, actions);
}

} // namespace obrin
