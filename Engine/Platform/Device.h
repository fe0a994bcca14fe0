#pragma once

#include "Engine/Base/Singleton.h"

#include <functional>
#include <string>

namespace obrin {

/// What the game may ask about the machine it runs on. The launcher fills it in; the defaults suit tests.
class Device : public Singleton<Device> {
public:
    std::string appVersion = "1.0.0";
    /// A language tag such as "en", "ja" or "zh-TW".
    std::string language = "en";
    double dotsPerInch = 420;
    std::function<bool(const std::string& url)> urlOpener;
    std::function<bool(const std::string& text)> clipboardWriter;

    bool openUrl(const std::string& url) const { return urlOpener && urlOpener(url); }
    bool copyToClipboard(const std::string& text) const { return clipboardWriter && clipboardWriter(text); }
};

} // namespace obrin
