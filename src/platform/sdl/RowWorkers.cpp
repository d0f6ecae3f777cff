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
constexpr auto watchForNext = std::chrono::microseconds(200);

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
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void RowWorkers::runBands(int rows, Band band, const void* draw) {
    if (rows <= 0) return;
    const int bands = std::min(rows / leastBandRows, bandsPerThread * static_cast<int>(threads_.size() + 1));
    if (bands <= 1) {
        band(draw, 0, rows);
        return;
    }
    const Job job{band, draw, rows, bands};
    std::uint64_t generation = 0;
    {
        std::lock_guard guard(lock_);
        generation = generation_.load() + 1;
        job_ = job;
        finished_.store(0);
        claims_.store(generation << 32);
        generation_.store(generation);
    }
    wake_.notify_all();
    take(job, generation);
    // Bands a worker took are being drawn now: short waits.
    while (finished_.load(std::memory_order_acquire) < bands) std::this_thread::yield();
}

void RowWorkers::work() {
    std::uint64_t seen = 0;
    for (;;) {
        // A frame's large drawings come close together: the next is likely to come before a sleeping thread
        // would be woken for it.
        const auto until = std::chrono::steady_clock::now() + watchForNext;
        while (generation_.load() == seen && std::chrono::steady_clock::now() < until) relax();
        Job job;
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [&] { return stopping_ || generation_.load() != seen; });
            if (stopping_) return;
            seen = generation_.load();
            job = job_;
        }
        take(job, seen);
    }
}

void RowWorkers::take(const Job& job, std::uint64_t generation) {
    for (;;) {
        std::uint64_t claim = claims_.load();
        const auto next = static_cast<int>(claim & 0xffffffffu);
        // A worker that woke late finds a later job's claims, or none left: it has nothing to draw.
        if (claim >> 32 != generation || next >= job.bands) return;
        if (!claims_.compare_exchange_weak(claim, claim + 1)) continue;
        const auto at = [&](int b) { return static_cast<int>(static_cast<long long>(job.rows) * b / job.bands); };
        job.band(job.draw, at(next), at(next + 1));
        finished_.fetch_add(1, std::memory_order_release);
    }
}

}  // namespace engine::sdl
