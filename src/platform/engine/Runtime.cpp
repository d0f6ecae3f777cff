#include "platform/engine/Runtime.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/CloneContext.h"
#include "platform/prefs/MemoryPreferenceStore.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

namespace engine {

namespace {
Runtime* currentRuntime = nullptr;
// Serials are unique across every runtime of the process, so a handle never matches a later object.
std::uint64_t nextSerial = 1;
// Game and real clocks are sums of frame times; a wait that ends on a frame boundary must not slip a frame.
constexpr double clockEpsilon = 1e-6;

void collectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (SceneObject* child : object.transform().children()) collectSubtree(*child, out);
}
}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : store_(options.store),
      audio_(options.audio),
      ads_(options.ads),
      random_(std::move(options.random)),
      previous_(currentRuntime) {
    if (!store_) {
        ownedStore_ = std::make_unique<MemoryPreferenceStore>();
        store_ = ownedStore_.get();
    }
    if (!random_) random_ = std::make_unique<SeededRandom>(options.seed);
    log_.setEcho(options.echoLog);
    log_.setCapture(options.captureLog);
    slots_.push_back({});  // slot 0 stays empty, so a default handle is never alive
    currentRuntime = this;
}

Runtime::~Runtime() {
    // Sequences first: their frames may hold references into objects.
    sequences_.clear();
    scheduled_.clear();
    objects_.clear();
    currentRuntime = previous_;
}

Runtime& Runtime::current() {
    if (!currentRuntime) {
        std::fprintf(stderr, "no game runtime exists\n");
        std::abort();
    }
    return *currentRuntime;
}

Runtime* Runtime::currentOrNull() { return currentRuntime; }

bool Runtime::isAlive(ObjectHandle handle) const {
    return handle.serial != 0 && handle.index < slots_.size() && slots_[handle.index].serial == handle.serial;
}

template <class Fn>
void Runtime::guarded(const Behaviour& behaviour, const char* hook, Fn&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        logError(std::string("exception in ") + hook + " of \"" + behaviour.object().name + "\": " + e.what());
    } catch (...) {
        logError(std::string("exception in ") + hook + " of \"" + behaviour.object().name + "\"");
    }
}

// ---- scenes

void Runtime::registerScene(std::string name, std::function<void()> builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool Runtime::hasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }

void Runtime::loadScene(std::string name) {
    if (!hasScene(name)) {
        logError("cannot load scene \"" + name + "\": no such scene");
        return;
    }
    pendingScene_ = std::move(name);
}

void Runtime::startScene(std::string name) {
    pendingScene_.reset();
    if (!hasScene(name)) {
        logError("cannot start scene \"" + name + "\": no such scene");
        return;
    }
    buildScene(name);
}

bool Runtime::persistentRoot(const SceneObject& object) {
    const SceneObject* root = &object;
    while (root->transform().parent()) root = root->transform().parent();
    return root->persistent_;
}

void Runtime::buildScene(const std::string& name) {
    sceneName_ = name;
    // A freeze belongs to the scene that set it: a scene left frozen must not start the next one frozen.
    clock_.timeScale = 1;
    const std::size_t first = objects_.size();
    building_ = true;
    try {
        scenes_.at(name)();
    } catch (const std::exception& e) {
        logError("building scene \"" + name + "\" failed: " + e.what());
    }
    building_ = false;
    for (std::size_t i = first; i < objects_.size(); ++i) {
        SceneObject& o = *objects_[i];
        if (!o.live_ && !o.template_ && !o.destroying_) activate(o);
    }
}

void Runtime::runSceneLoad() {
    if (!pendingScene_) return;
    const std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    for (const auto& o : objects_) {
        if (!o->transform().parent() && !persistentRoot(*o)) {
            markDestroying(*o);
            destroyQueue_.push_back(o->handle());
        }
    }
    destroyQueued();
    input_.clear();
    buildScene(name);
}

// ---- frames

void Runtime::post(std::function<void()> fn) { input_.push_back(std::move(fn)); }

void Runtime::frame(double realSeconds, const std::function<void()>& render) {
    const float real = static_cast<float>(std::clamp(realSeconds, 0.0, static_cast<double>(maxFrameSeconds)));
    clock_.unscaledDeltaTime = real;
    clock_.deltaTime = real * clock_.timeScale;
    clock_.time += clock_.deltaTime;
    clock_.unscaledTime += real;
    ++clock_.frameCount;
    clock_.smoothDeltaTime = clock_.frameCount == 1
                                 ? clock_.deltaTime
                                 : clock_.smoothDeltaTime + 0.2f * (clock_.deltaTime - clock_.smoothDeltaTime);

    // Behaviours start before the frame's input, so a tap in the first frame of a scene finds it set up;
    // those made by the input's callbacks start right after, still before their first update.
    runStarts();
    runInput();
    runStarts();
    runPhysics();
    runUpdates();
    runSequences();
    runScheduledCalls();
    tweens_.step(clock_.deltaTime, clock_.unscaledDeltaTime);
    if (render) render();
    runDestruction();
    runSceneLoad();
}

void Runtime::runInput() {
    auto batch = std::move(input_);
    input_.clear();
    for (auto& fn : batch) {
        try {
            fn();
        } catch (const std::exception& e) {
            logError(std::string("exception in input handling: ") + e.what());
        }
    }
}

void Runtime::runStarts() {
    while (!pendingStart_.empty()) {
        auto batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (Behaviour* b : batch) {
            if (!b) continue;
            b->startQueued_ = false;
            if (b->started_ || !b->enabledCalled_) continue;
            b->started_ = true;
            guarded(*b, "start", [&] { b->start(); });
        }
    }
}

void Runtime::runPhysics() {
    if (clock_.deltaTime <= 0) return;
    const auto contacts = physics_.step(colliders_, rigidbodies_, clock_.deltaTime);
    auto deliver = [this](Collider& self, Collider& other, bool begin) {
        SceneObject& o = self.object();
        if (!o.activeInHierarchy()) return;
        std::vector<Behaviour*> receivers;
        for (const auto& c : o.components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) receivers.push_back(b);
        const Ref<Collider> otherRef(other);
        for (Behaviour* b : receivers) {
            if (!b->enabledCalled_ || !otherRef) continue;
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
    const std::size_t n = behaviours_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (!b || !b->started_ || !b->enabledCalled_) continue;
        guarded(*b, "update", [&] { b->update(); });
    }
}

// ---- objects

SceneObject& Runtime::newObject(std::string name, SceneObject* parent, bool asTemplate) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    const ObjectHandle handle{index, nextSerial++};
    std::unique_ptr<SceneObject> object(new SceneObject(*this, std::move(name), handle, nextInstanceId_++));
    object->template_ = asTemplate || (parent && parent->template_);
    if (parent) {
        object->transform_.parent_ = parent;
        parent->transform_.children_.push_back(object.get());
    }
    slots_[index] = {object.get(), handle.serial};
    objects_.push_back(std::move(object));
    return *objects_.back();
}

SceneObject& Runtime::createObject(std::string name, SceneObject* parent) {
    SceneObject& o = newObject(std::move(name), parent, false);
    // Outside a scene build an object is live at once: components added to it wake as they are added.
    if (!building_ && !o.template_ && (!parent || parent->live_)) o.live_ = true;
    return o;
}

SceneObject& Runtime::createTemplate(std::string name) { return newObject(std::move(name), nullptr, true); }

void Runtime::attachComponent(SceneObject& object, Component& component) {
    if (auto* c = dynamic_cast<Collider*>(&component)) colliders_.push_back(c);
    if (auto* r = dynamic_cast<Rigidbody*>(&component)) rigidbodies_.push_back(r);
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    behaviours_.push_back(b);
    if (!object.live_ || !object.activeInHierarchy()) return;
    b->awoken_ = true;
    guarded(*b, "awake", [&] { b->awake(); });
    if (b->enabled_ && object.activeInHierarchy()) enableBehaviour(*b);
}

void Runtime::activate(SceneObject& object) {
    object.live_ = true;
    if (!object.activeInHierarchy()) return;
    std::vector<Behaviour*> behaviours;
    for (const auto& c : object.components_)
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
    for (Behaviour* b : behaviours) {
        if (b->awoken_) continue;
        b->awoken_ = true;
        guarded(*b, "awake", [&] { b->awake(); });
    }
    for (Behaviour* b : behaviours)
        if (b->enabled_ && object.activeInHierarchy()) enableBehaviour(*b);
}

void Runtime::enableBehaviour(Behaviour& b) {
    if (b.enabledCalled_) return;
    b.enabledCalled_ = true;
    guarded(b, "onEnable", [&] { b.onEnable(); });
    if (!b.started_ && !b.startQueued_) {
        b.startQueued_ = true;
        pendingStart_.push_back(&b);
    }
}

void Runtime::disableBehaviour(Behaviour& b) {
    if (!b.enabledCalled_) return;
    b.enabledCalled_ = false;
    guarded(b, "onDisable", [&] { b.onDisable(); });
}

void Runtime::onBecameActive(SceneObject& object) {
    if (!object.active_) return;
    activate(object);
    const auto children = object.transform_.children_;
    for (SceneObject* child : children) onBecameActive(*child);
}

void Runtime::onBecameInactive(SceneObject& object) {
    for (const auto& c : object.components_) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
            stopSequences(*b);
            disableBehaviour(*b);
        }
    }
    const auto children = object.transform_.children_;
    for (SceneObject* child : children)
        if (child->active_) onBecameInactive(*child);
}

void Runtime::reparented(SceneObject& object, bool wasActive) {
    if (!object.live_ || object.template_) return;
    const bool now = object.activeInHierarchy();
    if (wasActive && !now) onBecameInactive(object);
    if (!wasActive && now) onBecameActive(object);
}

SceneObject& Runtime::instantiate(const SceneObject& original, std::optional<Vec3> position, SceneObject* parent) {
    std::vector<std::pair<const SceneObject*, SceneObject*>> pairs;
    detail::CloneContext context;
    auto copyTree = [&](auto& self, const SceneObject& from, SceneObject* into) -> SceneObject& {
        SceneObject& copy = newObject(from.name, into, false);
        copy.tag = from.tag;
        copy.active_ = from.active_;
        copy.transform_.localPosition = from.transform_.localPosition;
        copy.transform_.localScale = from.transform_.localScale;
        copy.transform_.localRotation = from.transform_.localRotation;
        context.map(from, copy);
        pairs.emplace_back(&from, &copy);
        for (const SceneObject* child : from.transform_.children()) self(self, *child, &copy);
        return copy;
    };
    SceneObject& root = copyTree(copyTree, original, parent);
    for (auto [from, copy] : pairs) {
        for (std::size_t i = 0; i < from->components_.size(); ++i) {
            auto component = from->cloners_[i](*from->components_[i]);
            component->owner_ = copy;
            copy->components_.push_back(std::move(component));
            copy->cloners_.push_back(from->cloners_[i]);
        }
    }
    context.finish();
    if (position) root.transform().setPosition(*position);
    for (auto [from, copy] : pairs) {
        for (const auto& c : copy->components_) {
            if (auto* col = dynamic_cast<Collider*>(c.get())) colliders_.push_back(col);
            if (auto* r = dynamic_cast<Rigidbody*>(c.get())) rigidbodies_.push_back(r);
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours_.push_back(b);
        }
    }
    for (auto [from, copy] : pairs) {
        if (!copy->destroying_) activate(*copy);
    }
    return root;
}

void Runtime::dontDestroyOnLoad(SceneObject& object) {
    SceneObject* root = &object;
    while (root->transform().parent()) root = root->transform().parent();
    root->persistent_ = true;
}

void Runtime::destroy(SceneObject& object, float delaySeconds) {
    if (object.destroying_) return;
    if (delaySeconds > 0) {
        timedDestroys_.push_back({object.ref(), clock_.time + delaySeconds});
        return;
    }
    markDestroying(object);
    destroyQueue_.push_back(object.handle());
}

void Runtime::markDestroying(SceneObject& object) {
    object.destroying_ = true;
    for (SceneObject* child : object.transform_.children()) markDestroying(*child);
}

void Runtime::runDestruction() {
    for (auto it = timedDestroys_.begin(); it != timedDestroys_.end();) {
        if (!it->target) {
            it = timedDestroys_.erase(it);
        } else if (clock_.time + clockEpsilon >= it->at) {
            destroy(*it->target);
            it = timedDestroys_.erase(it);
        } else {
            ++it;
        }
    }
    destroyQueued();
}

void Runtime::destroyQueued() {
    // Hooks may destroy more objects; keep going until nothing is left to destroy.
    while (!destroyQueue_.empty()) {
        const auto queue = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<SceneObject*> doomed;
        for (const ObjectHandle h : queue) {
            if (!isAlive(h)) continue;
            SceneObject* o = slots_[h.index].object;
            if (std::find(doomed.begin(), doomed.end(), o) != doomed.end()) continue;
            std::vector<SceneObject*> subtree;
            collectSubtree(*o, subtree);
            for (SceneObject* s : subtree) {
                if (std::find(doomed.begin(), doomed.end(), s) == doomed.end()) doomed.push_back(s);
            }
        }
        if (doomed.empty()) break;
        std::vector<char> wasActive;
        for (SceneObject* o : doomed) wasActive.push_back(o->live_ && o->activeInHierarchy());
        for (std::size_t i = 0; i < doomed.size(); ++i) {
            SceneObject& o = *doomed[i];
            o.destroying_ = true;
            for (const auto& c : o.components_) {
                auto* b = dynamic_cast<Behaviour*>(c.get());
                if (!b) continue;
                stopSequences(*b);
                if (wasActive[i]) disableBehaviour(*b);
                if (b->awoken_) guarded(*b, "onDestroy", [&] { b->onDestroy(); });
            }
        }
        const std::unordered_set<const SceneObject*> dead(doomed.begin(), doomed.end());
        auto ownedByDead = [&](const Component* c) { return c && dead.count(&c->object()); };
        std::erase_if(behaviours_, ownedByDead);
        std::erase_if(pendingStart_, ownedByDead);
        std::erase_if(colliders_, ownedByDead);
        std::erase_if(rigidbodies_, ownedByDead);
        std::erase_if(sequences_, [&](const auto& s) { return !s->running && (!s->owner || dead.count(s->owner.get())); });
        for (SceneObject* o : doomed) {
            if (SceneObject* parent = o->transform_.parent_; parent && !dead.count(parent))
                std::erase(parent->transform_.children_, o);
            slots_[o->handle_.index] = {};
            freeSlots_.push_back(o->handle_.index);
        }
        std::erase_if(objects_, [&](const auto& o) { return dead.count(o.get()) > 0; });
    }
}

SceneObject* Runtime::find(std::string_view name) const {
    for (const auto& o : objects_)
        if (!o->template_ && o->name == name && o->activeInHierarchy()) return o.get();
    return nullptr;
}

SceneObject* Runtime::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (!o->template_ && o->tag == tag && o->activeInHierarchy()) return o.get();
    return nullptr;
}

std::vector<SceneObject*> Runtime::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (!o->template_ && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
    return out;
}

std::vector<SceneObject*> Runtime::sceneObjects() const {
    std::vector<SceneObject*> out;
    out.reserve(objects_.size());
    for (const auto& o : objects_)
        if (!o->template_ && o->live_) out.push_back(o.get());
    return out;
}

// ---- timed sequences and scheduled calls

void Runtime::startSequence(Behaviour& owner, Sequence sequence) {
    if (!sequence.valid()) return;
    if (!owner.object().activeInHierarchy() || !owner.object().live_) {
        logWarning("sequence not started: \"" + owner.object().name + "\" is inactive");
        return;
    }
    auto entry = std::make_unique<SequenceEntry>();
    entry->owner = owner.object().ref();
    entry->behaviour = &owner;
    entry->frameStarted = clock_.frameCount;
    entry->resumePoint = sequence.handle();
    entry->top = std::move(sequence);
    SequenceEntry& raw = *entry;
    sequences_.push_back(std::move(entry));
    resume(raw);
}

void Runtime::stopSequences(const Behaviour& owner) {
    for (const auto& s : sequences_)
        if (s->behaviour == &owner) s->cancelled = true;
}

void Runtime::suspendCurrentSequence(WaitKind kind, double seconds, std::function<bool()> condition,
                                     std::coroutine_handle<> handle) {
    if (!runningSequence_) {
        logError("a wait was awaited outside a running sequence; it will never resume");
        return;
    }
    SequenceEntry& e = *runningSequence_;
    e.resumePoint = handle;
    e.kind = kind;
    e.condition = std::move(condition);
    e.frameStarted = clock_.frameCount;
    e.until = (kind == WaitKind::RealSeconds ? clock_.unscaledTime : clock_.time) + seconds;
}

void Runtime::resume(SequenceEntry& entry) {
    SequenceEntry* const saved = runningSequence_;
    runningSequence_ = &entry;
    entry.running = true;
    const auto point = std::exchange(entry.resumePoint, {});
    point.resume();
    entry.running = false;
    runningSequence_ = saved;
    if (entry.top.done()) {
        entry.cancelled = true;
        if (auto error = entry.top.handle().promise().error) {
            const std::string who = entry.owner ? entry.owner->name : std::string("a destroyed object");
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                logError("exception in a sequence of \"" + who + "\": " + e.what());
            } catch (...) {
                logError("exception in a sequence of \"" + who + "\"");
            }
        }
    } else if (!entry.resumePoint) {
        logError("a sequence of \"" + entry.owner->name + "\" awaited something that is not a wait; it ends");
        entry.cancelled = true;
    }
}

void Runtime::runSequences() {
    const std::size_t n = sequences_.size();
    for (std::size_t i = 0; i < n; ++i) {
        SequenceEntry& e = *sequences_[i];
        if (e.cancelled || e.running) continue;
        if (!e.owner || !e.owner->activeInHierarchy()) {
            e.cancelled = true;
            continue;
        }
        if (clock_.frameCount <= e.frameStarted) continue;
        bool due = false;
        switch (e.kind) {
            case WaitKind::GameSeconds: due = clock_.time + clockEpsilon >= e.until; break;
            case WaitKind::RealSeconds: due = clock_.unscaledTime + clockEpsilon >= e.until; break;
            case WaitKind::NextFrame: due = true; break;
            case WaitKind::Until:
                try {
                    due = !e.condition || e.condition();
                } catch (...) {
                    due = true;
                }
                break;
        }
        if (due) resume(e);
    }
    std::erase_if(sequences_, [](const auto& s) { return s->cancelled && !s->running; });
}

void Runtime::invoke(Behaviour& owner, std::function<void()> fn, float seconds) {
    scheduled_.push_back({owner.object().ref(), &owner, std::move(fn), clock_.time + seconds, clock_.frameCount});
}

void Runtime::cancelInvokes(const Behaviour& owner) {
    std::erase_if(scheduled_, [&](const ScheduledCall& c) { return c.behaviour == &owner; });
}

void Runtime::runScheduledCalls() {
    std::vector<ScheduledCall> due;
    for (auto it = scheduled_.begin(); it != scheduled_.end();) {
        if (!it->owner) {
            it = scheduled_.erase(it);
        } else if (clock_.frameCount > it->frameStarted && clock_.time + clockEpsilon >= it->at) {
            due.push_back(std::move(*it));
            it = scheduled_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& call : due) {
        if (!call.owner) continue;
        guarded(*call.behaviour, "a scheduled call", [&] { call.fn(); });
    }
}

}  // namespace engine
