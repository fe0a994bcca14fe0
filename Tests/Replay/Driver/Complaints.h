#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace obrin::replay {

/// Collects what the game finds wrong: every warning in its log, and every picture or sound that it asks for in vain.
/// There is one at a time, because it takes over the log.
class Complaints {
public:
    /// With `echoesLog` the whole log also goes to the standard error stream.
    explicit Complaints(bool echoesLog);
    ~Complaints();

    /// Complaints that contain this text are let pass from now on.
    void allow(std::string text);
    /// Safe on any thread.
    void add(std::string complaint);
    /// Those since the last call, each once.
    std::vector<std::string> take();

private:
    std::mutex mutex_;
    std::vector<std::string> allowed_;
    std::vector<std::string> heard_;
};

} // namespace obrin::replay
