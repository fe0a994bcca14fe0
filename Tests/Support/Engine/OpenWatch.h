#pragma once

#include <functional>
#include <string>
#include <vector>

namespace obrin {

/// Tells which files of a folder are opened while it watches: by anyone, for reading or writing, and whether or not
/// the opening came to anything.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& folder);
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    ~OpenWatch();

    /// The names opened since the last call, in order; the empty name for the folder itself.
    std::vector<std::string> opened() const;

private:
    int descriptor_;
};

/// Whether `act` opens the pipe for reading. A writer waits at the other end, so that an open that would wait for one
/// returns at once and the reading that follows ends; the writer is let go afterwards, whatever happened. So the old
/// fault shows as a failure, not as a test that never ends.
bool opensPipe(const std::string& pipe, const std::function<void()>& act);

} // namespace obrin
