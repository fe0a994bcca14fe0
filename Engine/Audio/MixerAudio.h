#pragma once

#include "Engine/Audio/AudioBackend.h"

namespace obrin {

/// The back end for the machine's sound device, for `Audio::setBackend`. Null when there is none, which is no error.
/// Short sounds are decoded once and kept; long music is streamed.
std::unique_ptr<AudioBackend> openMixerAudio();

} // namespace obrin
