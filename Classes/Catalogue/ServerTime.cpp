/*
 * Reads the time from the Firebase bridge; the date is derived from that same reading, not the
 * device's clock.
 */
#include "Classes/Catalogue/ServerTime.h"

#include "Classes/Core/Common.h"
#include "Classes/Utils/FireBaseBridge.h"

namespace obrin {

std::int64_t serverTime()
{
    return FireBaseBridge::getInstance()->getServerTimestamp();
}

std::int64_t serverDate(TimeUnit unit)
{
    return Common::dateWithTimeStamp(unit, serverTime());
}

} // namespace obrin
