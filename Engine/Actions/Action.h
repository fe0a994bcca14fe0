#pragma once

#include <memory>
#include <vector>

namespace obrin {

class Step;

/// Something a node does over time, built with the functions of Actions.h.
///
/// An action is an immutable value: the state of a run lives in the runner, so one action can be run twice or on two
/// nodes at once. It keeps its targets and call steps alive. The default action does nothing and takes no time.
class Action {
public:
    Action() noexcept;
    explicit Action(std::shared_ptr<const Step> step);
    Action(const Action& other) noexcept;
    Action(Action&& other) noexcept;
    Action& operator=(Action other) noexcept;
    ~Action();

    /// Seconds; infinity for an action that never ends.
    double duration() const;
    /// False for the default action.
    explicit operator bool() const { return step_ != nullptr; }
    const Step* step() const { return step_.get(); }

private:
    std::shared_ptr<const Step> step_;
};

using ActionList = std::vector<Action>;

/// The repeat count of what never ends.
inline constexpr long long endless = -1;

} // namespace obrin
