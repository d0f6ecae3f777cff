#include "platform/sdl/RowWorkers.h"

#include <algorithm>
#include <chrono>
#include <system_error>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {
// Bands of fewer rows cost more to hand out than they save; a few bands a thread even out a slow one.
constexpr int leastBandRows = 16;
constexpr int bandsPerThread = 4;
constexpr auto watchForNext = std::chrono::microseconds(30);

// A claim: the job's number in the top half, its count of bands and the next band's index in the lower two
// quarters.
constexpr std::uint64_t bandMask = 0xffff;
std::uint64_t claimsOf(std::uint64_t job, int bands) { return job << 32 | static_cast<std::uint64_t>(bands) << 16; }

void relax() {
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}
}  // namespace

RowWorkers::RowWorkers(unsigned threads) {
    for (unsigned i = 0; i < threads; ++i) {
        try {
            threads_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            break;   // a build without threads: the asking thread draws every band
        }
    }
}

RowWorkers::~RowWorkers() {
    stopping_.store(true, std::memory_order_relaxed);
    posted_.fetch_add(1, std::memory_order_release);
    posted_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void RowWorkers::runBands(int rows, Band band, const void* draw) {
    if (rows <= 0) return;
    const int bands = std::min(rows / leastBandRows, bandsPerThread * static_cast<int>(threads_.size() + 1));
    if (bands <= 1) {
        band(draw, 0, rows);
        return;
    }
    // Every band of the last job is drawn (run waited for it), so no thread reads the job while it changes.
    job_ = {band, draw, rows};
    finished_.store(0, std::memory_order_relaxed);
    claims_.store(claimsOf((claims_.load(std::memory_order_relaxed) >> 32) + 1, bands), std::memory_order_release);
    posted_.fetch_add(1, std::memory_order_release);
    posted_.notify_all();   // no system call while every worker is still watching
    take();
    // Bands a worker took are being drawn now: short waits.
    while (finished_.load(std::memory_order_acquire) < bands) std::this_thread::yield();
}

void RowWorkers::work() {
    for (;;) {
        const std::uint32_t seen = posted_.load(std::memory_order_acquire);
        if (stopping_.load(std::memory_order_relaxed)) return;
        take();
        // Large drawings often come one right after another (the backdrop's two copies): watch briefly for the
        // next, as a sleeping thread takes tens of microseconds to wake, often more. Longer gaps are spent
        // asleep: a watch over them costs the battery and draws nothing.
        const auto until = std::chrono::steady_clock::now() + watchForNext;
        while (posted_.load(std::memory_order_relaxed) == seen && std::chrono::steady_clock::now() < until) relax();
        posted_.wait(seen, std::memory_order_acquire);
    }
}

void RowWorkers::take() {
    for (;;) {
        std::uint64_t claim = claims_.load(std::memory_order_acquire);
        const auto next = static_cast<int>(claim & bandMask), bands = static_cast<int>(claim >> 16 & bandMask);
        if (next >= bands) return;
        if (!claims_.compare_exchange_weak(claim, claim + 1, std::memory_order_acquire, std::memory_order_relaxed))
            continue;
        // The job cannot end before this band is drawn, so job_ is still the job it belongs to.
        const auto at = [&](int b) { return static_cast<int>(static_cast<long long>(job_.rows) * b / bands); };
        job_.band(job_.draw, at(next), at(next + 1));
        finished_.fetch_add(1, std::memory_order_release);
    }
}

}  // namespace engine::sdl
