/*
 * Offers four conversions on the bridge, each wrapping its argument in a Value; the text's data is
 * moved in.
 */
#include "Host/System/Boxing.h"

namespace obrin::host {

Boxing::Boxing()
{
    bridge_.offer("transInt", [](int number) { return Value(number); });
    bridge_.offer("transFloat", [](float number) { return Value(number); });
    bridge_.offer("transDouble", [](double number) { return Value(number); });
    bridge_.offer("transSafeString", [](Bytes text) { return Value(std::move(text.data)); });
}

} // namespace obrin::host
