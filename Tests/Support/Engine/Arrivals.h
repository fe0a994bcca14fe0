#pragma once

#include <string>

namespace obrin {

/// Counts the files put in place under one name in a folder, from now on: every write of the engine is a rename onto
/// the name, whichever thread makes it.
class Arrivals {
public:
    Arrivals(const std::string& folder, std::string name);
    Arrivals(const Arrivals&) = delete;
    Arrivals& operator=(const Arrivals&) = delete;
    ~Arrivals();

    /// Those that have arrived so far.
    int count();

private:
    int descriptor_;
    std::string name_;
    int arrived_ = 0;
};

} // namespace obrin
