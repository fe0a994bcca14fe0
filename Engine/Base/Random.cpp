/*
 * Draws all numbers from one generator behind a lock, seeded by the system's random device until
 * `seedRandom` replaces its state.
 */
#include "Engine/Base/Random.h"

#include <algorithm>
#include <mutex>
#include <random>

namespace obrin {

namespace {

std::mutex generatorMutex;

std::mt19937_64& generator()
{
    static std::mt19937_64 shared{std::random_device{}()};
    return shared;
}

// The standard's distributions differ between libraries; plain arithmetic keeps a seed's numbers the same everywhere.
std::uint64_t draw()
{
    const std::lock_guard lock(generatorMutex);
    return generator()();
}

} // namespace

void seedRandom(std::uint64_t seed)
{
    const std::lock_guard lock(generatorMutex);
    generator().seed(seed);
}

int randomInt(int least, int most)
{
    const std::int64_t low = std::min(least, most);
    // Counted in 64 bits, since the full int range holds 2^32 values. The bounds may come in
    // either order: 5 and 2 give low 2 and count 4, so 2 to 5.
    const auto count = static_cast<std::uint64_t>(std::max(least, most) - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(draw() % count));
}

double randomReal(double least, double most)
{
    // A double holds 53 bits exactly, and dividing by the largest such value lets the fraction
    // reach both 0 and 1.
    constexpr std::uint64_t steps = (1ULL << 53) - 1;
    return least + (most - least) * (static_cast<double>(draw() & steps) / static_cast<double>(steps));
}

int randomSign()
{
    return randomInt(0, 1) == 0 ? -1 : 1;
}

} // namespace obrin
