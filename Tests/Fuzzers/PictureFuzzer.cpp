/*
 * Feeds each fuzzer input to the picture reader as fed.jpg.
 */
#include "Tests/Fuzzers/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return obrin::fuzzReader(obrin::FedReader::Picture, "fed.jpg", data, size);
}
