/*
 * Turns real time into game frames and fixes the order in which behaviours, physics, timed work
 * and destruction take part. What would disturb a running frame is only recorded: destroy() marks
 * and queues, loadScene() stores a name, post() stores a callback, and frame() carries them out at
 * set points. Objects, hook states and waits live in the registry, the lifecycle and the
 * scheduler, and destroyQueued() has to clear dead objects from all three. Construction makes a
 * runtime current and destruction restores the one before it, so nested runtimes must end in
 * reverse order.
 */
#include "platform/engine/Runtime.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/HookGuard.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace engine {

using detail::guarded;

namespace {

// Destroying an object takes its whole subtree; each object goes once, in the order first asked for.
void collectSubtree(SceneObject& object, std::vector<SceneObject*>& out, std::unordered_set<const SceneObject*>& seen) {
    // The set is shared across calls: with a child queued before its parent, the list becomes
    // child, parent, then the parent's other children.
    if (seen.insert(&object).second) out.push_back(&object);
    for (SceneObject* child : object.transform().children()) collectSubtree(*child, out, seen);
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : store_(options.store),
      audio_(options.audio),
      ads_(options.ads),
      random_(std::move(options.random)),
      previous_(current_) {
    if (!store_) {
        ownedStore_ = std::make_unique<MemoryPreferenceStore>();
        store_ = ownedStore_.get();
    }
    if (!random_) random_ = std::make_unique<SeededRandom>(options.seed);
    log_.setEcho(options.echoLog);
    log_.setEchoLevel(options.echoLevel);
    log_.setCapture(options.captureLog);
    current_ = this;
}

Runtime::~Runtime() {
    // Sequences first: their frames may hold references into objects.
    scheduler_.clear();
    // Objects go while this runtime is still current, because references ask the current runtime
    // whether their object is there.
    objects_.clear();
    current_ = previous_;
}

Runtime& Runtime::current() {
    // The log is a member of a runtime, so without one the message can only go to stderr.
    if (!current_) {
        std::fprintf(stderr, "no game runtime exists\n");
        std::abort();
    }
    return *current_;
}

// ---- scenes

void Runtime::registerScene(std::string name, std::function<void()> builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool Runtime::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

// A later request in the same frame replaces an earlier one; an unknown name leaves the earlier
// one standing.
void Runtime::loadScene(std::string name) {
    if (!hasScene(name)) {
        logError("cannot load scene \"" + name + "\": no such scene");
        return;
    }
    pendingScene_ = std::move(name);
}

// Adds the scene to whatever objects exist, removing none. A pending load is dropped even when the
// name turns out to be unknown.
void Runtime::startScene(std::string name) {
    pendingScene_.reset();
    if (!hasScene(name)) {
        logError("cannot start scene \"" + name + "\": no such scene");
        return;
    }
    buildScene(name);
}

void Runtime::buildScene(const std::string& name) {
    sceneName_ = name;
    // A freeze belongs to the scene that set it: a scene left frozen must not start the next one frozen. So
    // does a pause.
    clock_.paused = false;
    clock_.timeScale = 1;
    ++scenesBuilt_;
    // The registry keeps creation order, so what the builder makes stands from this index on.
    const std::size_t first = objects_.size();
    // While this is set, createObject() leaves new objects not live, so no component wakes before
    // the whole scene has been built.
    building_ = true;
    try {
        scenes_.at(name)();
    } catch (const std::exception& e) {
        logError("building scene \"" + name + "\" failed: " + e.what());
    }
    building_ = false;
    const auto& all = objects_.objects();
    // The size is read again on each turn because activation can run hooks that create objects.
    // Those made live at once are skipped.
    for (std::size_t i = first; i < all.size(); ++i) {
        SceneObject& o = *all[i];
        if (!o.live_ && !o.template_ && !o.destroying_) lifecycle_.activate(o);
    }
}

void Runtime::runSceneLoad() {
    if (!pendingScene_) return;
    // Taken out and reset before anything else runs, so a loadScene() called by a destruction hook
    // or the builder is kept for the next frame instead of being wiped.
    const std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    // Testing roots is enough: destroy() takes the subtree, and dontDestroyOnLoad() puts its mark
    // on the root.
    for (const auto& o : objects_.objects()) {
        if (!o->transform().parent() && !o->persistent_) {
            destroy(*o);
        }
    }
    destroyQueued();
    // Callbacks still waiting were meant for the old scene and may refer to objects that are now
    // gone.
    input_.clear();
    buildScene(name);
}

// ---- game time

void Runtime::setTimeScale(float scale) {
    // A negative scale counts as 0. Paused at scale 1, a call with 0.5 leaves timeScale at 0, and
    // resume() then sets 0.5.
    const float wanted = scale < 0 ? 0 : scale;
    // Behind a pause the fight stays still: a change made then waits for the end of the pause.
    if (clock_.paused)
        clock_.pausedScale = wanted;
    else
        clock_.timeScale = wanted;
}

void Runtime::pause() {
    // A second pause would save the scale 0 over the real one, and resume() would leave the game
    // frozen.
    if (clock_.paused) return;
    clock_.pausedScale = clock_.timeScale;
    clock_.timeScale = 0;
    clock_.paused = true;
}

void Runtime::resume() {
    if (!clock_.paused) return;
    clock_.paused = false;
    clock_.timeScale = clock_.pausedScale;
}

void Runtime::applicationPause(bool paused) {
    std::vector<Behaviour*>& behaviours = objects_.behaviours();
    // Fixed count and index access, since a hook may add behaviours and make the vector
    // reallocate. Those added are not told.
    const std::size_t n = behaviours.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours[i];
        if (!b->hooksEnabled() || b->object().destroying()) continue;
        guarded(*b, "onApplicationPause", [&] { b->onApplicationPause(paused); });
    }
}

// ---- frames

void Runtime::post(std::function<void()> fn) { input_.push_back(std::move(fn)); }

void Runtime::frame(double realSeconds, const std::function<void()>& render) {
    // A stall of 2 seconds counts as a third of a second and a negative time as 0, so no frame
    // makes game time leap or run backwards.
    const float real = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(maxFrameSeconds)));
    clock_.unscaledDeltaTime = real;
    clock_.deltaTime = real * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    clock_.unscaledTime += real;
    ++clock_.frameCount;
    // Each frame closes a fifth of the gap to the newest step: from 0.010, a frame of 0.020 gives
    // 0.012. The first frame has nothing to blend with and is taken whole.
    clock_.smoothDeltaTime = clock_.frameCount == 1
                                 ? clock_.deltaTime
                                 : clock_.smoothDeltaTime + 0.2f * (clock_.deltaTime - clock_.smoothDeltaTime);

    // Behaviours start before the frame's input, so a tap in the first frame of a scene finds it set up;
    // those made by the input's callbacks start right after, still before their first update.
    lifecycle_.runStarts();
    runInput();
    lifecycle_.runStarts();
    runPhysics();
    runUpdates();
    scheduler_.runSequences();
    scheduler_.runScheduledCalls();
    // A pause stops both kinds of tween, while a time scale of 0 without a pause stops only those
    // on game time.
    tweens_.step(clock_.deltaTime, clock_.paused ? 0 : clock_.unscaledDeltaTime);
    if (render) render();
    // Timed destructions join the queue before it is emptied, so they finish in the frame they
    // fall due.
    for (const Ref<SceneObject>& due : scheduler_.takeDueDestroys())
        if (due) destroy(*due);
    destroyQueued();
    runSceneLoad();
}

void Runtime::runInput() {
    // The batch is taken out first, so a callback that posts another leaves it for the next frame
    // and cannot keep this loop going.
    auto batch = std::move(input_);
    input_.clear();
    for (auto& fn : batch) {
        // Caught one by one, so a failing callback does not cost the others their turn.
        try {
            fn();
        } catch (const std::exception& e) {
            logError(std::string("exception in input handling: ") + e.what());
        }
    }
}

void Runtime::runPhysics() {
    // With game time standing still there is no step, so no contact begins or ends.
    if (clock_.deltaTime <= 0) return;
    const auto contacts = physics_.step(objects_.colliders(), objects_.rigidbodies(), clock_.deltaTime);
    auto deliver = [](Collider& self, Collider& other, bool begin) {
        SceneObject& o = self.object();
        if (!o.activeInHierarchy()) return;
        const Ref<Collider> otherRef(other);
        for (Behaviour* b : o.getComponents<Behaviour>()) {
            // Asked again before each hook, because the hook before it may have disabled this
            // behaviour or removed the other collider.
            if (!b->hooksEnabled() || !otherRef) continue;
            if (begin)
                guarded(*b, "onTriggerEnter", [&] { b->onTriggerEnter(other); });
            else
                guarded(*b, "onTriggerExit", [&] { b->onTriggerExit(other); });
        }
    };
    for (const auto& contact : contacts) {
        Collider* a = contact.a.get();
        Collider* b = contact.b.get();
        if (!a || !b) continue;
        deliver(*a, *b, contact.begin);
        deliver(*b, *a, contact.begin);
    }
}

void Runtime::runUpdates() {
    // Behaviours made during the updates wait for the next frame; the list may grow while it is walked.
    std::vector<Behaviour*>& behaviours = objects_.behaviours();
    const std::size_t n = behaviours.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours[i];
        // The state is read when its turn comes, so a behaviour that an earlier update took out of
        // Running is skipped in this same frame.
        if (b->lifecycle() != Behaviour::Lifecycle::Running) continue;
        guarded(*b, "update", [&] { b->update(); });
    }
}

// ---- objects and their lifecycle

SceneObject& Runtime::createObject(std::string name, SceneObject* parent) {
    SceneObject& o = objects_.create(*this, std::move(name), parent, false);
    // Outside a scene build an object is live at once: components added to it wake as they are added.
    if (!building_ && !o.template_ && (!parent || parent->live_)) o.live_ = true;
    return o;
}

SceneObject& Runtime::createTemplate(std::string name) { return objects_.create(*this, std::move(name), nullptr, true); }

void Runtime::attachComponent(SceneObject& object, Component& component) {
    // Registered before the lifecycle hears of it, so that a hook run on attachment can already
    // find the component.
    objects_.registerComponent(component);
    lifecycle_.attached(object, component);
}

// The caller must read wasActive before the move; here the new parent is already in place, and
// hooks run only if the effective state differs.
void Runtime::reparented(SceneObject& object, bool wasActive) {
    if (!object.live_ || object.template_) return;
    const bool now = object.activeInHierarchy();
    if (wasActive && !now) lifecycle_.becameInactive(object);
    if (!wasActive && now) lifecycle_.becameActive(object);
}

SceneObject& Runtime::instantiate(const SceneObject& original, std::optional<Vec3> position, SceneObject* parent) {
    std::vector<SceneObject*> made;
    SceneObject& root = objects_.clone(*this, original, parent, made);
    // Placed before activation, so awake and onEnable see the final position.
    if (position) root.transform().setPosition(*position);
    // A hook of one copy may destroy another copy, which then must not wake.
    for (SceneObject* copy : made)
        if (!copy->destroying_) lifecycle_.activate(*copy);
    return root;
}

void Runtime::dontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->transform().parent()) root = root->transform().parent();
    root->persistent_ = true;
}

void Runtime::destroy(SceneObject& object, float delaySeconds) {
    if (object.destroying_) return;
    // A delayed destruction marks nothing yet: the object works as usual until its time, and can
    // still be destroyed sooner.
    if (delaySeconds > 0) {
        scheduler_.destroyLater(object, delaySeconds);
        return;
    }
    std::vector<SceneObject*> subtree;
    std::unordered_set<const SceneObject*> seen;
    collectSubtree(object, subtree, seen);
    // Marked now but freed in destroyQueued(), so pointers held by hooks still running stay valid
    // for the rest of the frame.
    for (SceneObject* o : subtree) o->destroying_ = true;
    // Only the top object is queued, by handle: the subtree is collected again later, which picks
    // up children added in between.
    destroyQueue_.push_back(object.handle());
}

void Runtime::destroyQueued() {
    // Hooks may destroy more objects; keep going until nothing is left to destroy.
    while (!destroyQueue_.empty()) {
        // Emptying the member lets hooks queue more objects for the next round while this batch is
        // worked through.
        const auto queue = std::exchange(destroyQueue_, {});
        std::vector<SceneObject*> doomed;
        std::unordered_set<const SceneObject*> dead;
        for (const ObjectHandle h : queue)
            if (SceneObject* o = objects_.get(h)) collectSubtree(*o, doomed, dead);
        if (doomed.empty()) break;
        std::vector<char> wasActive;
        // Activity is recorded for the whole batch before any hook runs, since hooks could change
        // it. Entry i of wasActive belongs to entry i of doomed.
        for (SceneObject* o : doomed) {
            wasActive.push_back(o->live_ && o->activeInHierarchy());
            o->destroying_ = true;
        }
        // Hooks come first, while the objects still exist. The lifecycle and the scheduler then
        // let go of them, and only after that does the registry free them.
        lifecycle_.destroying(doomed, wasActive);
        lifecycle_.forget(dead);
        scheduler_.forget(dead);
        objects_.remove(dead);
    }
}

SceneObject* Runtime::find(std::string_view name) const { return objects_.find(name); }

SceneObject* Runtime::findWithTag(std::string_view tag) const { return objects_.findWithTag(tag); }

std::vector<SceneObject*> Runtime::findAllWithTag(std::string_view tag) const { return objects_.findAllWithTag(tag); }

}  // namespace engine
