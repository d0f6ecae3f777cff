#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace engine::sdl {

// A few threads that share out the rows of one large drawing (a full-screen copy, a big blend) with the thread
// that asks, in bands. `run` returns only once every row is drawn, so drawings keep their order. The asking
// thread draws bands too, as many as no worker has taken: a worker slow to wake on a busy machine only draws
// less, and where no thread starts (the browser's build) the asking thread draws every row itself. One thread
// asks at a time.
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
    };
    void runBands(int rows, Band band, const void* draw);
    void work();
    // Draws bands of the job being run until none is left to take.
    void take();

    // Written by the asking thread only while no band is left to claim, so a thread that has claimed a band
    // reads the job that band belongs to.
    Job job_;
    std::atomic<std::uint64_t> claims_{0};    // the job's number, its count of bands and the next band to take
    std::atomic<int> finished_{0};            // bands of the job drawn
    std::atomic<std::uint32_t> posted_{0};    // changes with every job and at the end: what sleepers wait on
    std::atomic<bool> stopping_{false};
    std::vector<std::thread> threads_;
};

}  // namespace engine::sdl
