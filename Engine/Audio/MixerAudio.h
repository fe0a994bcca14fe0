#pragma once

#include "Engine/Audio/AudioBackend.h"

#include <cstdint>

namespace obrin {

/// What the mixer puts out: 44.1 kHz, two channels of 16 bits.
inline constexpr int mixerRate = 44'100;
inline constexpr int mixerBytesPerFrame = 4;
/// Some ten seconds of mp3: longer files are streamed while the stream is free.
inline constexpr std::uintmax_t longSoundFileBytes = 160 << 10;
/// What one clip decodes to at most: three minutes, so that a long effect plays whole beside the music. A longer one is
/// streamed, or cut there while the stream is taken.
inline constexpr std::int64_t mostClipBytes = std::int64_t{180} * mixerRate * mixerBytesPerFrame;

/// The back end for the machine's sound device, for `Audio::setBackend`. Null when there is none, which is no error.
/// Short sounds are decoded once and kept, on a thread of their own, and what one decodes to is bounded; long music is
/// streamed.
std::unique_ptr<AudioBackend> openMixerAudio();
/// The bytes of the largest clip that the mixer has decoded so far, to look at what a title cost it; 0 for another
/// back end.
std::int64_t largestClipBytes(const AudioBackend& mixer);

} // namespace obrin
