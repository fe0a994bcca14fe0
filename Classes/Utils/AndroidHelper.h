#pragma once

#include "Engine/Base/Value.h"

namespace obrin {

/// Converts between the game's values and the host's objects. An object travels as a Value too, in which an integer
/// stands for a boxed long and null for no object.
class AndroidHelper {
public:
    /// Whole numbers arrive as reals.
    static Value transformToValue(const Value& object);
    /// Null crosses as an empty text, a truth value as 0 or 1, and an empty map as no object.
    static Value transformToJObject(const Value& value);
    /// Lets go of the value as it goes, so that it and its objects are never both held whole.
    static Value transformToJObject(Value&& value);
};

} // namespace obrin
