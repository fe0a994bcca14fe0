#pragma once

#include "Engine/Base/Singleton.h"

#include <string>

namespace obrin {

/// Answers the game's questions about the device in the host's place, so that a title can be played without a host.
/// Its methods are defined from its first use on, and a host installed later replaces them. The language is Device's.
class StandInDevice : public Singleton<StandInDevice> {
public:
    StandInDevice();

    bool isTablet = false;
    int vibrations = 0;
    std::string sharedText;
};

} // namespace obrin
