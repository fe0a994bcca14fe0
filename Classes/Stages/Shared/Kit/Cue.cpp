/*
 * Turns one hook call into a running sequence and settles how it ends. The handler appends steps
 * and may choose an ending; perform() then adds the closing step if none was arranged, starts the
 * list, and calls the completion itself when the ending is immediate. The key readers work from
 * the point where the table's entry stopped matching.
 */
#include "Classes/Stages/Shared/Kit/Cue.h"

#include "Classes/Runtime/PopUpLayer.h"
#include "Classes/Stages/Shared/Kit/PlayState.h"
#include "Engine/Actions/Actions.h"
#include "Engine/Graphics/Sprite.h"

namespace obrin::rooms {

Cue::Cue(Setting setting, std::string word, std::size_t matched)
    : Prop(setting.node, setting.back), setting_(std::move(setting)), word_(std::move(word)), matched_(matched)
{
}

Cue::~Cue() = default;

Prop Cue::itemFrame() const
{
    return prop(popUp() ? popUp()->frame() : nullptr);
}

std::string Cue::suffix() const
{
    return matched_ < word_.size() ? word_.substr(matched_ + 1) : std::string();
}

int Cue::number() const
{
    return numberAt(suffix(), 0);
}

int Cue::digit() const
{
    return numberAt(suffix().substr(0, 1), 0);
}

int Cue::attachedNumber() const
{
    return numberAt(word_, matched_);
}

Action Cue::closingStep()
{
    ending_ = Ending::SeenTo;
    if (!setting_.completion)
        return {};
    // The result and the chime are read now, not when the step runs, so a handler that calls this
    // itself must call answer() and chime() first.
    const Action complete = act::call([completion = setting_.completion, result = result_] { completion(result); });
    return chimes_ ? act::sequence({stock::correctSoundAction(), complete}) : complete;
}

Completion Cue::handOver()
{
    ending_ = Ending::SeenTo;
    // An empty function stands in for a missing completion, so the handler can call what it gets
    // without a check.
    return setting_.completion ? setting_.completion : [](bool) {};
}

void Cue::endTitle()
{
    ending_ = Ending::SeenTo;
    then(stock::clearAction());
}

void Cue::perform()
{
    // In the pop-up the steps belong to the pop-up itself, and so outlive a change of the item's picture.
    Node* runner = popUp() ? popUp() : setting_.node;
    // Without a node no step can run, so the completion must be called directly or the hook would
    // never complete.
    if (!runner)
        ending_ = Ending::AtOnce;

    if (ending_ == Ending::AfterSteps && setting_.completion)
        then(closingStep());
    if (runner && !empty())
        runner->run(*this);
    if (ending_ == Ending::AtOnce && setting_.completion)
        setting_.completion(result_);
}

} // namespace obrin::rooms
