#pragma once

#include "Tests/Support/Engine/TemporaryFolder.h"

#include <span>
#include <string>
#include <string_view>

namespace obrin {

/// The engine's readers of files that come from outside: a title's archives and what they unpack to.
enum class FedReader { PropertyList, Atlas, BitmapFont, Skeleton, Zip, Picture };

struct FedReaderName {
    FedReader reader;
    /// Of its fuzzer, and of its folders of seeds and kept cases.
    const char* name;
};

inline constexpr FedReaderName fedReaders[]{
    {FedReader::PropertyList, "property-list"}, {FedReader::Atlas, "atlas"}, {FedReader::BitmapFont, "bitmap-font"},
    {FedReader::Skeleton, "skeleton"},          {FedReader::Zip, "zip"},     {FedReader::Picture, "picture"},
};

/// Hands bytes to one of those readers as the game hands it a file, so that a fuzzer and the tests of what it found
/// go the same way. It needs the engine's file system, with `folder` as a search path and the writable path.
class ReaderFeeder {
public:
    /// Puts in the folder what a fed file may refer to: an atlas page, and a skeleton's atlas of two frames.
    explicit ReaderFeeder(const TemporaryFolder& folder);

    /// True when the reader took the bytes, read under `name`, and gave a value; drops whatever it made.
    bool feed(FedReader reader, std::string_view bytes, std::string_view name);

private:
    const TemporaryFolder& folder_;
};

} // namespace obrin
