#pragma once

#include "Classes/Core/Achievement.h"
#include "Engine/Base/Singleton.h"
#include "Engine/Base/Value.h"

namespace obrin {

/// The achievements. Each is a ladder of counts, whose rungs the player claims one after another.
class AchievementDataManager : public Singleton<AchievementDataManager> {
public:
    /// The list, in the order of the dialog; `None` beyond its ends.
    int getAchievementCount() const;
    Achievement getAchievementAtIndex(int index) const;

    static std::string getAchievementFileKey(Achievement kind);
    const ValueMap& getAchievementFileMap() const;

    /// The next rung; 0 when the ladder is done.
    int getAchievementTargetPoint(Achievement kind) const;
    int getAchievementNowPoint(Achievement kind) const;
    std::string getAchievementString(Achievement kind) const;

    /// Claims the next rung.
    void achieve(Achievement kind);
    bool existAchievableItems() const;
};

} // namespace obrin
