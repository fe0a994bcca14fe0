#pragma once

namespace obrin {

/// A change of a title's play record.
enum class RecordType { StartTiming, StopTiming, HintUsed };

} // namespace obrin
