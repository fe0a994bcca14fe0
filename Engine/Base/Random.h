#pragma once

#include <cstdint>

namespace obrin {

/// Makes every later draw repeatable. Without it the numbers differ from run to run.
void seedRandom(std::uint64_t seed);

/// Uniform, with both ends included.
int randomInt(int least, int most);
double randomReal(double least, double most);
/// +1 or -1.
int randomSign();

} // namespace obrin
