// Unloading a scene of N objects: the frame in which loadScene takes effect, destroying every object of the
// old scene (each with a behaviour that runs a timed sequence, half of them with a trigger area and nested
// under a parent) and building an empty one. The cost should grow in step with N.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

struct Waiter : Behaviour {
    void start() override { startSequence(wait()); }
    Sequence wait() { co_await waitSeconds(60); }
};

void buildCrowd(Runtime& runtime, int n) {
    SceneObject* group = nullptr;
    for (int i = 0; i < n; ++i) {
        if (i % 10 == 0) group = &runtime.createObject("group");
        SceneObject& o = runtime.createObject("member", i % 2 == 0 ? group : nullptr);
        o.add<Waiter>();
        o.transform().localPosition = {static_cast<float>(i % 100), static_cast<float>(i / 100), 0};
        if (i % 2 == 0) o.add<CircleCollider>().radius = 0.2f;
    }
}

void BM_UnloadScene(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RuntimeOptions options;
    options.captureLog = false;
    Runtime runtime(std::move(options));
    runtime.registerScene("crowd", [&] { buildCrowd(runtime, n); });
    runtime.registerScene("empty", [] {});
    for (auto _ : state) {
        state.PauseTiming();
        runtime.clock().timeScale = 1;
        runtime.startScene("crowd");
        runtime.frame(1.0 / 60);
        runtime.loadScene("empty");
        // The measured frame is the unload alone: at time scale 0 there is no physics step before it.
        runtime.clock().timeScale = 0;
        state.ResumeTiming();
        runtime.frame(1.0 / 60);
    }
    state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(BM_UnloadScene)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

BENCHMARK_MAIN();
