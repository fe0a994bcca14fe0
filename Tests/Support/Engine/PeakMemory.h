#pragma once

namespace obrin {

/// Makes the peak of the program's memory what it holds now, so that a test measures its own. Where the system does
/// not allow it, the peak stays that of the whole run.
void resetPeakMemory();
/// The resident set at its peak; under ThreadSanitizer, whose own memory stands in that set several times over, the
/// peak of the bytes that the program holds in its heap.
long peakMegabytes();

} // namespace obrin
