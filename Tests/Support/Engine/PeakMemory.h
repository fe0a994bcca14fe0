#pragma once

namespace obrin {

/// Makes the peak of the program's memory what it holds now, so that a test measures its own. Where the system does
/// not allow it, the peak stays that of the whole run.
void resetPeakMemory();
long peakMegabytes();

} // namespace obrin
