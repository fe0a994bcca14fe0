#include "Tests/Support/Engine/PeakMemory.h"

#include <sys/resource.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#if defined(__SANITIZE_THREAD__)
#define OBRIN_COUNTS_THE_HEAP 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define OBRIN_COUNTS_THE_HEAP 1
#endif
#endif

namespace obrin {
namespace {

void resetResidentPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

long residentPeakMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:"))
            return std::stol(line.substr(6)) / 1024;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

#ifdef OBRIN_COUNTS_THE_HEAP

} // namespace obrin

// ThreadSanitizer's allocator answers these.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*allocated)(const volatile void*, std::size_t),
                                              void (*freed)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* pointer);
std::size_t __sanitizer_get_current_allocated_bytes();
}

namespace obrin {
namespace {

// ThreadSanitizer's shadow of every byte that the program touches stands in the resident set beside the program's
// own, several times over. So there the peak is that of the heap: the bytes of every block that the program holds at
// once, counted as the allocator hands them out and takes them back, on any thread. Elsewhere the resident set stays
// the measure: AddressSanitizer's shadow is an eighth of what is touched, and a block that is reserved but never
// filled costs the resident set nothing, though it would count in full in the heap.
std::atomic<std::int64_t> heldBytes{0};
std::atomic<std::int64_t> peakBytes{0};

void raisePeak(std::int64_t held)
{
    std::int64_t peak = peakBytes.load(std::memory_order_relaxed);
    while (held > peak && !peakBytes.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
    }
}

void allocated(const volatile void*, std::size_t size)
{
    const auto bytes = static_cast<std::int64_t>(size);
    raisePeak(heldBytes.fetch_add(bytes, std::memory_order_relaxed) + bytes);
}

void freed(const volatile void* pointer)
{
    if (pointer)
        heldBytes.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(pointer)),
                            std::memory_order_relaxed);
}

// Without the hooks, the resident set is measured after all, and a test of memory says how inflated it is.
const bool countsTheHeap = __sanitizer_install_malloc_and_free_hooks(allocated, freed) != 0;

} // namespace

void resetPeakMemory()
{
    if (!countsTheHeap) {
        resetResidentPeak();
        return;
    }
    // Blocks made before the hooks were installed are freed uncounted: the allocator's own count puts that right.
    const auto held = static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
    heldBytes.store(held, std::memory_order_relaxed);
    peakBytes.store(held, std::memory_order_relaxed);
}

long peakMegabytes()
{
    if (!countsTheHeap)
        return residentPeakMegabytes();
    return static_cast<long>(peakBytes.load(std::memory_order_relaxed) >> 20);
}

#else

void resetPeakMemory()
{
    resetResidentPeak();
}

long peakMegabytes()
{
    return residentPeakMegabytes();
}

#endif

} // namespace obrin
