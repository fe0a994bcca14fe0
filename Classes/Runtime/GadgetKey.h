#pragma once

#include "Engine/Base/Ref.h"

#include <string_view>
#include <vector>

namespace obrin {

enum class GadgetKind { None, Switch, Changing, Label, Dial, Input, InputRotate, Order, Slider, Drag, Pattern };

/// What a touch area's key asks of the gadgets: "switch_3" works switch 3, and "input_12" types a 12.
/// Any key that begins with a gadget's word is that gadget's; a number that is missing reads as 0.
struct GadgetKey {
    GadgetKind kind = GadgetKind::None;
    int number = 0;

    static GadgetKey parse(std::string_view key);

    /// Null when the list has no gadget of this number.
    template <class Gadget>
    Gadget* findIn(const std::vector<Handle<Gadget>>& gadgets) const
    {
        return number >= 0 && number < std::ssize(gadgets) ? gadgets[number].get() : nullptr;
    }

    bool operator==(const GadgetKey&) const = default;
};

} // namespace obrin
