#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::sdl {

// A few threads that share out the rows of one large drawing (a full-screen copy, a big blend) with the thread
// that asks, in bands. `run` returns only once every row is drawn, so drawings keep their order. The asking
// thread draws bands too, as many as no worker has taken: a worker slow to wake on a busy machine only draws
// less, and where no thread starts (the browser's build) the asking thread draws every row itself.
class RowWorkers {
public:
    explicit RowWorkers(unsigned threads);
    RowWorkers(const RowWorkers&) = delete;
    RowWorkers& operator=(const RowWorkers&) = delete;
    ~RowWorkers();

    // Calls draw(first, end) over rows [0, rows), each row once, in bands on any of the threads.
    template <class Draw>
    void run(int rows, const Draw& draw) {
        runBands(rows, [](const void* d, int first, int end) { (*static_cast<const Draw*>(d))(first, end); }, &draw);
    }
    unsigned threads() const { return static_cast<unsigned>(threads_.size()); }

private:
    using Band = void (*)(const void* draw, int first, int end);
    struct Job {
        Band band = nullptr;
        const void* draw = nullptr;
        int rows = 0;
        int bands = 0;
    };
    void runBands(int rows, Band band, const void* draw);
    void work();
    // Draws bands of job `generation` until none is left to take.
    void take(const Job& job, std::uint64_t generation);

    std::mutex lock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    Job job_;                                 // the job of `generation_`, under the lock
    std::atomic<std::uint64_t> generation_{0};
    std::atomic<std::uint64_t> claims_{0};    // the job's generation in the top half, the next band's index below
    std::atomic<int> finished_{0};            // bands of the job drawn
    std::vector<std::thread> threads_;
};

}  // namespace engine::sdl
