#pragma once

#include <string>

/// Sound files of the kinds that the mixer reads, made for a test.
namespace obrin::soundWriter {

/// Silent MPEG-1 layer III frames, each 26 ms (1152 samples at 44.1 kHz) and 417 bytes long.
std::string silentMp3(int frames);
/// A WAV of 8-bit mono samples: a square wave of `frames` samples at `rate`.
std::string wave(int rate, int frames);
/// A tracker module of 4 kB whose one pattern plays a tone and jumps back to its start at its last row: it never ends.
std::string endlessModule();

} // namespace obrin::soundWriter
