#pragma once

#include "platform/engine/BehaviourLifecycle.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Math.h"
#include "platform/engine/ObjectRegistry.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ResourceStore.h"
#include "platform/engine/Scheduler.h"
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

struct RuntimeOptions {
    PreferenceStore* store = nullptr;       // null: an in-memory store owned by the runtime
    AudioDevice* audio = nullptr;           // null: silent
    ads::AdNetworks* ads = nullptr;         // null: no ads
    std::unique_ptr<RandomSource> random;   // null: SeededRandom(seed)
    std::uint32_t seed = 1;
    bool echoLog = false;                   // write log lines to stderr
    LogLevel echoLevel = LogLevel::Debug;   // the least level written to stderr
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
    // Inline: every reference asks it whether its object is still there.
    static Runtime* currentOrNull() { return current_; }

    // Scenes
    void registerScene(std::string name, std::function<void()> builder);
    bool hasScene(std::string_view name) const;
    // Replaces the scene after the current frame: every object not kept with dontDestroyOnLoad goes, and the
    // new scene starts at time scale 1.
    void loadScene(std::string name);
    // Builds a scene now (the first scene of a run, and tests).
    void startScene(std::string name);
    const std::string& sceneName() const { return sceneName_; }
    // Counts the scenes built, so a scene loaded again under the same name is told apart.
    std::uint64_t scenesBuilt() const { return scenesBuilt_; }
    bool sceneLoadPending() const { return pendingScene_.has_value(); }

    // Frames
    void frame(double realSeconds, const std::function<void()>& render = {});
    // Runs fn in the input phase of the next frame (presses, clicks, keys).
    void post(std::function<void()> fn);
    // Told of every button press that goes through, by any route (a tap, a key, a script, the built-in
    // player), with the button's object, before the button's listeners run. One watcher; empty: none.
    void setPressWatcher(std::function<void(const SceneObject&)> watcher) { pressWatcher_ = std::move(watcher); }
    void notePress(const SceneObject& button) const {
        if (pressWatcher_) pressWatcher_(button);
    }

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
        return objects_.findObjectOfType<T>();
    }
    // Every live, non-template object in creation order (parents before their children).
    std::vector<SceneObject*> sceneObjects() const { return objects_.sceneObjects(); }
    std::size_t objectCount() const { return objects_.size(); }
    // Every object, templates and objects not yet awake included, in creation order (a handle's serial grows
    // with it, so what came since a given serial stands at the end).
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_.objects(); }
    bool isAlive(ObjectHandle handle) const { return objects_.isAlive(handle); }

    // The game time scale. While the game is paused it stays 0: a change made then is what the end of the
    // pause puts back.
    void setTimeScale(float scale);
    // Holds the game still (time scale 0, and real-time tweens stand too) until resume() or a scene load,
    // which starts the next scene at scale 1.
    void pause();
    void resume();
    bool paused() const { return clock_.paused; }
    // Tells every active behaviour that the application went to the background or came back.
    void applicationPause(bool paused);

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
    const ResourceStore& resources() const { return resources_; }

    // Used by Behaviour and SceneObject.
    void startSequence(Behaviour& owner, Sequence sequence) { scheduler_.startSequence(owner, std::move(sequence)); }
    void stopSequences(const Behaviour& owner) { scheduler_.stopSequences(owner); }
    std::size_t sequenceCount() const { return scheduler_.sequenceCount(); }
    void invoke(Behaviour& owner, std::function<void()> fn, float seconds) {
        scheduler_.invoke(owner, std::move(fn), seconds);
    }
    void cancelInvokes(const Behaviour& owner) { scheduler_.cancelInvokes(owner); }
    void suspendCurrentSequence(WaitKind kind, double seconds, std::function<bool()> condition,
                                std::coroutine_handle<> handle) {
        scheduler_.suspendCurrentSequence(kind, seconds, std::move(condition), handle);
    }

private:
    std::function<void(const SceneObject&)> pressWatcher_;

    friend class SceneObject;
    friend class Behaviour;
    friend class Transform;

    void attachComponent(SceneObject& object, Component& component);
    void reparented(SceneObject& object, bool wasActive);
    BehaviourLifecycle& lifecycle() { return lifecycle_; }
    void destroyQueued();
    void runInput();
    void runPhysics();
    void runUpdates();
    void runSceneLoad();
    void buildScene(const std::string& name);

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
    ObjectRegistry objects_;
    Scheduler scheduler_{clock_};
    BehaviourLifecycle lifecycle_{scheduler_};

    std::vector<ObjectHandle> destroyQueue_;
    std::vector<std::function<void()>> input_;
    std::map<std::string, std::function<void()>, std::less<>> scenes_;
    std::string sceneName_;
    std::uint64_t scenesBuilt_ = 0;
    std::optional<std::string> pendingScene_;
    bool building_ = false;
    Runtime* previous_;
    static inline Runtime* current_ = nullptr;   // the runtime made last and not yet gone
};

// The static accessors the game uses, on the current runtime.
struct Time {
    static float deltaTime() { return Runtime::current().clock().deltaTime; }
    static float unscaledDeltaTime() { return Runtime::current().clock().unscaledDeltaTime; }
    static float smoothDeltaTime() { return Runtime::current().clock().smoothDeltaTime; }
    static float time() { return static_cast<float>(Runtime::current().clock().time); }
    static float unscaledTime() { return static_cast<float>(Runtime::current().clock().unscaledTime); }
    static float timeScale() { return Runtime::current().clock().timeScale; }
    static void setTimeScale(float scale) { Runtime::current().setTimeScale(scale); }
    static void pause() { Runtime::current().pause(); }
    static void resume() { Runtime::current().resume(); }
    static bool paused() { return Runtime::current().paused(); }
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
