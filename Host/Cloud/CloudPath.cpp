#include "Host/Cloud/CloudPath.h"

#include <ranges>

namespace obrin::host {

std::optional<CloudPath> parseCloudPath(std::string_view path)
{
    CloudPath steps;
    for (const auto letters : std::views::split(path, '/')) {
        std::string step(letters.begin(), letters.end());
        if (step.starts_with('.') || step.find('\0') != std::string::npos) {
            return std::nullopt;
        }
        if (!step.empty()) {
            steps.push_back(std::move(step));
        }
    }
    return steps.empty() ? std::nullopt : std::optional(std::move(steps));
}

} // namespace obrin::host
