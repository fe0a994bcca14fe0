#include "Tests/Support/Engine/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace obrin {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "obrin-test-XXXXXX")
{
    if (!::mkdtemp(path_.data())) {
        std::perror(path_.c_str());
        std::abort();
    }
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder()
{
    // The folder leaves its place at once and is emptied out of sight, so that a program killed while it tidies up
    // does not leave a folder that is half gone.
    const fs::path folder = fs::path(path_).parent_path();
    const fs::path leaving = folder.parent_path() / ("." + folder.filename().string() + "-leaving");
    std::error_code error;
    fs::rename(folder, leaving, error);
    const fs::path doomed = error ? folder : leaving;
    fs::remove_all(doomed, error);
}

std::string TemporaryFolder::write(std::string_view name, std::string_view bytes) const
{
    fs::create_directories(fs::path(path(name)).parent_path());
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
}

std::string TemporaryFolder::read(std::string_view name) const
{
    std::ostringstream bytes;
    bytes << std::ifstream(path(name), std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

bool TemporaryFolder::contains(std::string_view name) const
{
    return fs::exists(path(name));
}

} // namespace obrin
