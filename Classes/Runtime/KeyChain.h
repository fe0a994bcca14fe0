#pragma once

#include "Engine/Base/Ref.h"
#include "Engine/Base/Value.h"

#include <functional>

namespace obrin {

class Node;

/// The three keys of a touched area, run one after another: each waits until the one before has answered true.
///
/// The chain keeps no time of its own: it ends when its keys have answered, however long their steps and pauses take,
/// and then holds nothing of the tap.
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
