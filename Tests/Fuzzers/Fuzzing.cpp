/*
 * Hands each input of a fuzzer to one feeder that is kept for the whole process.
 */
#include "Tests/Fuzzers/Fuzzing.h"

#include "Engine/Base/Log.h"
#include "Engine/Files/FileSystem.h"

namespace obrin {

int fuzzReader(FedReader reader, std::string_view name, const std::uint8_t* data, std::size_t size)
{
    static const TemporaryFolder folder;
    // Made after the folder it uses, and so destroyed before it.
    static ReaderFeeder feeder = [] {
        setLogSink([](LogLevel, std::string_view) {});
        FileSystem::getInstance()->setWritablePath(folder.path());
        FileSystem::getInstance()->setSearchPaths({folder.path()});
        return ReaderFeeder(folder);
    }();
    feeder.feed(reader, {reinterpret_cast<const char*>(data), size}, name);
    return 0;
}

} // namespace obrin
