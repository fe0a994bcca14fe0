#pragma once

#include <string>
#include <string_view>

namespace obrin {

/// A file that appears under its name whole or not at all: it is written aside, flushed and renamed.
/// Missing folders are created. A failure is logged once and makes every later call answer false.
class AtomicFile {
public:
    /// `nameInLog` stands in for a path that must stay out of the log.
    explicit AtomicFile(std::string path, std::string nameInLog = {});
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    /// Without a `commit`, what was written is thrown away.
    ~AtomicFile();

    bool append(std::string_view bytes);
    bool commit();

private:
    bool fail();
    void discard();

    std::string path_;
    std::string nameInLog_;
    std::string temporaryPath_;
    int descriptor_ = -1;
};

} // namespace obrin
