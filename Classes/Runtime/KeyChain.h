#pragma once

#include "Classes/Core/TapHold.h"
#include "Engine/Base/Ref.h"
#include "Engine/Base/Value.h"

#include <functional>

namespace obrin {

class Node;

/// The three keys of a touched area, run one after another: each waits until the one before has answered true.
///
/// However long a title's steps and pauses, one tap holds the player for at most `tapHold::longest`: then the chain
/// ends as a false answer would. The touch-swallowing layers that came with it go, what a right answer had queued is
/// dropped, and an answer that comes after all is not heard.
struct KeyChain {
    /// The stage view, or the item pop-up.
    Handle<Node> view;
    bool fromPopUp = false;
    ValueMap touchMap;

    /// Optional.
    std::function<void()> afterFirstKey;
    /// Every key has answered true: the area's effects may follow.
    std::function<void()> onFinished;
    /// A key has answered false.
    std::function<void()> onStopped;

    void start() &&;
};

} // namespace obrin
