// One committed preference write on the SQLite store, as the game makes at most once a frame (a coin
// balance, a roster document after an upgrade). The store lives in a fresh folder under the temporary
// directory (TMPDIR picks the disk). Each iteration is timed on its own so that the counters show the
// median and the 99th percentile, WAL checkpoints included.

#include "platform/prefs/SqlitePreferenceStore.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct BenchStore {
    fs::path dir;
    std::unique_ptr<engine::SqlitePreferenceStore> store;
    BenchStore() {
        std::string pattern = (fs::temp_directory_path() / "lanestrike-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data());
        store = engine::SqlitePreferenceStore::open(
            dir / "prefs.sqlite3", [](const std::string& line) { std::fprintf(stderr, "%s\n", line.c_str()); });
    }
    ~BenchStore() {
        store.reset();
        fs::remove_all(dir);
    }
};

double percentile(std::vector<double>& samples, double fraction) {
    const auto rank = static_cast<std::ptrdiff_t>(fraction * static_cast<double>(samples.size() - 1));
    const auto at = samples.begin() + rank;
    std::nth_element(samples.begin(), at, samples.end());
    return *at;
}

template <class Write>
void timeWrites(benchmark::State& state, Write write) {
    BenchStore bench;
    if (!bench.store) {
        state.SkipWithError("no store");
        return;
    }
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        write(*bench.store, i++);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    state.counters["p50_us"] = percentile(micros, 0.50);
    state.counters["p99_us"] = percentile(micros, 0.99);
    state.counters["max_us"] = *std::max_element(micros.begin(), micros.end());
}

void setInt(benchmark::State& state) {
    timeWrites(state, [](engine::PreferenceStore& store, int i) { store.setInt("VARNO_COINS", i); });
}

void setString(benchmark::State& state) {
    // About the size of a ten-hero roster document.
    const std::string document(static_cast<std::size_t>(state.range(0)), 'r');
    timeWrites(state, [&](engine::PreferenceStore& store, int i) {
        std::string text = document;
        text[static_cast<std::size_t>(i) % text.size()] = 'w';
        store.setString("Key_Char", text);
    });
}

}  // namespace

BENCHMARK(setInt)->Name("PrefsWrite/setInt")->UseRealTime()->MinTime(2.0);
BENCHMARK(setString)->Name("PrefsWrite/setString")->Arg(64)->Arg(8 << 10)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
