#pragma once

#include "Tests/Support/Engine/ReaderFeeder.h"

#include <cstddef>
#include <cstdint>

namespace obrin {

/// One run of a fuzzer: the bytes go to the reader as the file `name`. The engine is set up at the first run, with
/// a folder of its own and a log that is dropped, since every refusal logs its reason.
int fuzzReader(FedReader reader, std::string_view name, const std::uint8_t* data, std::size_t size);

} // namespace obrin
