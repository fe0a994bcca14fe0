/*
 * Splits a slash-separated path into its steps, and refuses the whole path when one step is
 * unacceptable.
 */
#include "Host/Cloud/CloudPath.h"

#include <algorithm>

namespace obrin::host {

std::optional<CloudPath> parseCloudPath(std::string_view path)
{
    CloudPath steps;
    // The end of the path closes a step as a slash does: "a//b/" splits into "a", "", "b" and "",
    // and keeps two.
    for (std::size_t begin = 0; begin <= path.size();) {
        const std::size_t end = std::min(path.find('/', begin), path.size());
        std::string step(path.substr(begin, end - begin));
        if (step.starts_with('.') || step.find('\0') != std::string::npos) {
            return std::nullopt;
        }
        if (!step.empty()) {
            steps.push_back(std::move(step));
        }
        begin = end + 1;
    }
    return steps.empty() ? std::nullopt : std::optional(std::move(steps));
}

} // namespace obrin::host
