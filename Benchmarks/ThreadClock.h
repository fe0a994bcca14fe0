#pragma once

#include <time.h>

namespace obrin {

/// The processor time that the calling thread has had, in seconds: what work on this thread alone costs it, without
/// the time that a busy machine gives to other programs in between. Not for work that waits or that other threads do.
inline double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace obrin
