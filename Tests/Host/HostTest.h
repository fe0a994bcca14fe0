#pragma once

#include "Classes/Utils/FireBaseBridge.h"
#include "Engine/Files/FileSystem.h"
#include "Host/Cloud/CloudFolder.h"
#include "Tests/Support/Game/GameTest.h"

namespace obrin {

/// Bounds of the cloud folder small enough to reach with small files, for as long as it lives.
class SmallerCloud {
public:
    explicit SmallerCloud(const host::CloudBounds& bounds) { host::CloudFolder::useBounds(bounds); }
    SmallerCloud(const SmallerCloud&) = delete;
    SmallerCloud& operator=(const SmallerCloud&) = delete;
    ~SmallerCloud() { host::CloudFolder::useBounds({}); }
};

/// The game's real bridges in front of the real host.
class HostTest : public GameTest {
protected:
    struct Answer {
        bool ok = false;
        /// The first thing that came with it, if any.
        Value value;
    };

    /// Hands `request` a completion that fits any bridge, and expects one answer to it: later, and only once.
    Answer answerTo(auto request)
    {
        const auto answers = std::make_shared<std::vector<Answer>>();
        request([answers](bool ok, const auto&... rest) {
            answers->push_back({ok, valueAt(ValueVector{Value(rest)...}, 0)});
        });
        EXPECT_TRUE(answers->empty());
        finishHostWork();
        EXPECT_EQ(answers->size(), 1U);
        return answers->empty() ? Answer() : answers->front();
    }

    static FireBaseBridge& cloud() { return *FireBaseBridge::getInstance(); }
    static FileSystem& files() { return *FileSystem::getInstance(); }
};

} // namespace obrin
