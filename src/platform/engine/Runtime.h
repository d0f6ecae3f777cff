#pragma once

#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ResourceStore.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/Tweens.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioDevice;
class Behaviour;
class PreferenceStore;
namespace ads { class AdNetworks; }

struct Clock {
    double time = 0;              // game seconds since start
    double unscaledTime = 0;      // real seconds since start
    float deltaTime = 0;          // this frame's game seconds: frame time (capped) × timeScale
    float unscaledDeltaTime = 0;  // this frame's real seconds (capped)
    float smoothDeltaTime = 0;    // deltaTime smoothed over recent frames
    float timeScale = 1;
    std::uint64_t frameCount = 0;
};

struct RuntimeOptions {
    PreferenceStore* store = nullptr;       // null: an in-memory store owned by the runtime
    AudioDevice* audio = nullptr;           // null: silent
    ads::AdNetworks* ads = nullptr;         // null: no ads
    std::unique_ptr<RandomSource> random;   // null: SeededRandom(seed)
    std::uint32_t seed = 1;
    bool echoLog = false;                   // write log lines to stderr
    bool captureLog = true;                 // keep log lines for tests
};

// Everything one running game has: its objects and scenes, clock, random numbers, physics, tweens,
// templates, preference store, audio, ads and log. There is one current runtime; the game reaches it through
// the static accessors below, and each test makes its own.
//
// One frame runs, in order: start of new behaviours → input and UI callbacks → start of behaviours the input
// made → physics step and trigger callbacks → update → timed sequences and scheduled calls → tweens →
// render → end-of-frame destruction → scene load.
class Runtime {
public:
    static constexpr float maxFrameSeconds = 1.0f / 3.0f;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static Runtime* currentOrNull();

    // Scenes
    void registerScene(std::string name, std::function<void()> builder);
    bool hasScene(std::string_view name) const;
    // Replaces the scene after the current frame: every object not kept with dontDestroyOnLoad goes, and the
    // new scene starts at time scale 1.
    void loadScene(std::string name);
    // Builds a scene now (the first scene of a run, and tests).
    void startScene(std::string name);
    const std::string& sceneName() const { return sceneName_; }
    bool sceneLoadPending() const { return pendingScene_.has_value(); }

    // Frames
    void frame(double realSeconds, const std::function<void()>& render = {});
    // Runs fn in the input phase of the next frame (presses, clicks, keys).
    void post(std::function<void()> fn);

    // Objects
    SceneObject& createObject(std::string name, SceneObject* parent = nullptr);
    // A template lives outside the scene: never updated, drawn or found; children made under it are
    // templates too. It goes with the scene unless kept with dontDestroyOnLoad (the resource store keeps its
    // templates).
    SceneObject& createTemplate(std::string name);
    // Copies a template or a live object with all its children and components; references inside the copied
    // hierarchy point at the copies. Awake and onEnable run before it returns.
    SceneObject& instantiate(const SceneObject& original, std::optional<Vec3> position = std::nullopt,
                             SceneObject* parent = nullptr);
    void destroy(SceneObject& object, float delaySeconds = 0);
    void dontDestroyOnLoad(SceneObject& object);

    // The first active object with this name / tag, in creation order.
    SceneObject* find(std::string_view name) const;
    SceneObject* findWithTag(std::string_view tag) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const {
        for (const auto& o : objects_)
            if (!o->template_ && o->activeInHierarchy())
                if (T* found = o->get<T>()) return found;
        return nullptr;
    }
    // Every live, non-template object in creation order (parents before their children).
    std::vector<SceneObject*> sceneObjects() const;
    std::size_t objectCount() const { return objects_.size(); }
    bool isAlive(ObjectHandle handle) const;

    // Services
    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    Log& log() { return log_; }
    RandomSource& random() { return *random_; }
    void setRandom(std::unique_ptr<RandomSource> source) { random_ = std::move(source); }
    PreferenceStore& prefs() { return *store_; }
    AudioDevice* audio() const { return audio_; }
    ads::AdNetworks* ads() const { return ads_; }
    PhysicsWorld& physics() { return physics_; }
    Tweens& tweens() { return tweens_; }
    ResourceStore& resources() { return resources_; }

    // Used by Behaviour and SceneObject.
    void startSequence(Behaviour& owner, Sequence sequence);
    void stopSequences(const Behaviour& owner);
    std::size_t sequenceCount() const { return sequences_.size(); }
    void invoke(Behaviour& owner, std::function<void()> fn, float seconds);
    void cancelInvokes(const Behaviour& owner);
    void suspendCurrentSequence(WaitKind kind, double seconds, std::function<bool()> condition,
                                std::coroutine_handle<> handle);

private:
    friend class SceneObject;
    friend class Behaviour;
    friend class Transform;

    struct Slot {
        SceneObject* object = nullptr;
        std::uint64_t serial = 0;
    };
    struct SequenceEntry {
        Ref<SceneObject> owner;
        const Behaviour* behaviour;
        Sequence top;
        std::coroutine_handle<> resumePoint;
        WaitKind kind = WaitKind::NextFrame;
        double until = 0;
        std::function<bool()> condition;
        std::uint64_t frameStarted = 0;
        bool cancelled = false;
        bool running = false;
    };
    struct ScheduledCall {
        Ref<SceneObject> owner;
        const Behaviour* behaviour;
        std::function<void()> fn;
        double at;
        std::uint64_t frameStarted;
    };
    struct TimedDestroy {
        Ref<SceneObject> target;
        double at;
    };

    SceneObject& newObject(std::string name, SceneObject* parent, bool asTemplate);
    void attachComponent(SceneObject& object, Component& component);
    void activate(SceneObject& object);          // awake/onEnable for an object made live
    void onBecameActive(SceneObject& object);    // subtree became active in hierarchy
    void onBecameInactive(SceneObject& object);  // subtree stopped being active in hierarchy
    void reparented(SceneObject& object, bool wasActive);
    static bool persistentRoot(const SceneObject& object);
    void enableBehaviour(Behaviour& behaviour);
    void disableBehaviour(Behaviour& behaviour);
    void markDestroying(SceneObject& object);
    void destroyQueued();
    void runInput();
    void runStarts();
    void runPhysics();
    void runUpdates();
    void runSequences();
    void runScheduledCalls();
    void runDestruction();
    void runSceneLoad();
    void resume(SequenceEntry& entry);
    void buildScene(const std::string& name);
    template <class Fn>
    void guarded(const Behaviour& behaviour, const char* hook, Fn&& fn);

    Clock clock_;
    Log log_;
    std::unique_ptr<PreferenceStore> ownedStore_;
    PreferenceStore* store_;
    AudioDevice* audio_;
    ads::AdNetworks* ads_;
    std::unique_ptr<RandomSource> random_;
    PhysicsWorld physics_;
    Tweens tweens_;
    ResourceStore resources_;

    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> rigidbodies_;
    std::vector<Behaviour*> pendingStart_;
    std::vector<ObjectHandle> destroyQueue_;
    std::vector<TimedDestroy> timedDestroys_;
    std::vector<std::unique_ptr<SequenceEntry>> sequences_;
    SequenceEntry* runningSequence_ = nullptr;
    std::vector<ScheduledCall> scheduled_;
    std::vector<std::function<void()>> input_;
    std::map<std::string, std::function<void()>, std::less<>> scenes_;
    std::string sceneName_;
    std::optional<std::string> pendingScene_;
    int nextInstanceId_ = 1;
    bool building_ = false;
    bool destroyingNow_ = false;
    Runtime* previous_;
};

// The static accessors the game uses, on the current runtime.
struct Time {
    static float deltaTime() { return Runtime::current().clock().deltaTime; }
    static float unscaledDeltaTime() { return Runtime::current().clock().unscaledDeltaTime; }
    static float smoothDeltaTime() { return Runtime::current().clock().smoothDeltaTime; }
    static float time() { return static_cast<float>(Runtime::current().clock().time); }
    static float unscaledTime() { return static_cast<float>(Runtime::current().clock().unscaledTime); }
    static float timeScale() { return Runtime::current().clock().timeScale; }
    static void setTimeScale(float scale) { Runtime::current().clock().timeScale = scale < 0 ? 0 : scale; }
    static std::uint64_t frameCount() { return Runtime::current().clock().frameCount; }
};

struct Random {
    // [a, b): never b.
    static int range(int a, int b) { return Runtime::current().random().rangeInt(a, b); }
    // [a, b]: either bound may come up.
    static float range(float a, float b) { return Runtime::current().random().rangeFloat(a, b); }
};

inline SceneObject& instantiate(const SceneObject& original, std::optional<Vec3> position = std::nullopt,
                                SceneObject* parent = nullptr) {
    return Runtime::current().instantiate(original, position, parent);
}
inline void destroy(SceneObject& object, float delaySeconds = 0) { Runtime::current().destroy(object, delaySeconds); }
inline void loadScene(std::string name) { Runtime::current().loadScene(std::move(name)); }
inline SceneObject* find(std::string_view name) { return Runtime::current().find(name); }
inline SceneObject* findWithTag(std::string_view tag) { return Runtime::current().findWithTag(tag); }
inline void dontDestroyOnLoad(SceneObject& object) { Runtime::current().dontDestroyOnLoad(object); }

}  // namespace engine
