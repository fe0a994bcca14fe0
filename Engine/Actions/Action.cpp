/*
 * Copies of an action share one step through a counted pointer, and assignment swaps with its
 * by-value parameter, which then releases the old step.
 */
#include "Engine/Actions/Action.h"

#include "Engine/Actions/Step.h"

namespace obrin {

Action::Action() noexcept = default;
Action::Action(std::shared_ptr<const Step> step) : step_(std::move(step)) {}
Action::Action(const Action& other) noexcept = default;
Action::Action(Action&& other) noexcept = default;
Action::~Action() = default;

Action& Action::operator=(Action other) noexcept
{
    step_.swap(other.step_);
    return *this;
}

double Action::duration() const
{
    return step_ ? step_->duration() : 0;
}

} // namespace obrin
