#include "platform/sdl/RowWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using engine::sdl::RowWorkers;

// Every row of every drawing is drawn once, and all of it before `run` returns, with workers or without, whether
// the workers are still watching for the next drawing or have gone to sleep.
TEST(RowWorkers, DrawsEveryRowOnceBeforeReturning) {
    for (const unsigned threads : {0u, 3u}) {
        SCOPED_TRACE(threads);
        RowWorkers workers(threads);
        EXPECT_EQ(workers.threads(), threads);
        for (const int rows : {0, 1, 15, 17, 1080, 1081}) {
            SCOPED_TRACE(rows);
            for (int repeat = 0; repeat < 20; ++repeat) {
                if (repeat % 4 == 3) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::vector<std::atomic<int>> drawn(static_cast<std::size_t>(rows));
                workers.run(rows, [&](int first, int end) {
                    ASSERT_LE(0, first);
                    ASSERT_LT(first, end);
                    ASSERT_LE(end, rows);
                    for (int r = first; r < end; ++r) ++drawn[static_cast<std::size_t>(r)];
                });
                int once = 0;
                for (const auto& d : drawn) once += d.load() == 1 ? 1 : 0;
                ASSERT_EQ(once, rows);
            }
        }
    }
}
