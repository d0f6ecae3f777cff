// One engine frame with N moving objects that carry trigger areas and a behaviour, crossing fixed targets:
// the shape of a busy battle (bullets and opponents along lanes). The field grows with N, one lane per 30
// movers, so each mover meets about as many others whatever N is and the figure shows the engine's cost.
#include "platform/engine/Behaviour.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace engine;

namespace {

// Moves right and wraps around, so the field keeps the same density for the whole run.
struct Drifter : Behaviour {
    float speed = 3;
    int touches = 0;
    void update() override {
        Transform& t = transform();
        Vec3 p = t.localPosition;
        p.x += speed * Time::deltaTime();
        if (p.x > 9) p.x = -9;
        t.localPosition = p;
    }
    void onTriggerEnter(Collider&) override { ++touches; }
};

void BM_Frame(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    RuntimeOptions options;
    options.captureLog = false;
    Runtime runtime(std::move(options));
    const int lanes = std::max(1, n / 30);
    for (int lane = 0; lane < lanes; ++lane) {
        SceneObject& target = runtime.createObject("target");
        target.transform().localPosition = {4, 1.8f * static_cast<float>(lane), 0};
        target.add<BoxCollider>().size = {1, 1};
    }
    for (int i = 0; i < n; ++i) {
        SceneObject& o = runtime.createObject("mover");
        o.transform().localPosition = {-9 + 18.0f * static_cast<float>(i / lanes % 30) / 30.0f,
                                       1.8f * static_cast<float>(i % lanes), 0};
        o.add<CircleCollider>().radius = 0.2f;
        o.add<Drifter>().speed = 2 + static_cast<float>(i % 5);
    }
    runtime.frame(1.0 / 60);
    for (auto _ : state) runtime.frame(1.0 / 60);
    state.SetComplexityN(n);
}

}  // namespace

BENCHMARK(BM_Frame)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

BENCHMARK_MAIN();
