#include "state/Preferences.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/KeptAside.h"
#include "platform/prefs/PreferenceStore.h"


namespace game {

namespace {

using Value = engine::PreferenceStore::Value;
enum Kind : std::size_t { IntKind = 0, FloatKind = 1, StringKind = 2 };

engine::PreferenceStore& store() { return engine::Runtime::current().prefs(); }

const char* kindName(std::size_t kind) {
    switch (kind) {
        case IntKind: return "an integer";
        case FloatKind: return "a real";
        default: return "a string";
    }
}

// Whether key holds a value of the expected kind. `answersAlike` says the store gave the same value for two
// different defaults, which only a value of the expected kind does; otherwise the key is missing or holds
// another kind (or a real that is not a number). Only then is the whole store looked at.
bool holds(std::string_view key, Kind expected, bool answersAlike) {
    if (answersAlike) return true;
    engine::PreferenceStore& s = store();
    if (!s.hasKey(key)) return false;
    for (const engine::PreferenceStore::Entry& entry : s.entries()) {
        if (entry.key != key) continue;
        if (entry.value.index() == expected) return true;
        const engine::KeptAside kept = engine::KeptAside::keep(s, key, entry.value);
        engine::logError("preference \"" + std::string(key) + "\" holds " + kindName(entry.value.index()) +
                         " where the game keeps " + kindName(expected) + "; " + kept.said() +
                         ", and the game goes on as if the key were missing");
        return false;
    }
    return false;
}

bool holdsInt(std::string_view key) {
    return holds(key, IntKind, store().getInt(key, 0) == store().getInt(key, 1));
}

bool holdsFloat(std::string_view key) {
    return holds(key, FloatKind, store().getFloat(key, 0) == store().getFloat(key, 1));
}

}  // namespace

std::string Preferences::cooldownKey(std::string_view buttonName, int instanceId) {
    return std::string(cooldownPrefix) + std::string(buttonName) + std::to_string(instanceId);
}

std::string Preferences::unreadableKey(std::string_view key) { return engine::KeptAside::copyKey(key, 1); }

int Preferences::readInt(std::string_view key, int whenMissing) {
    return holdsInt(key) ? store().getInt(key, whenMissing) : whenMissing;
}

float Preferences::readFloat(std::string_view key, float whenMissing) {
    return holdsFloat(key) ? store().getFloat(key, whenMissing) : whenMissing;
}

std::string Preferences::readString(std::string_view key) {
    const bool alike = store().getString(key, "") == store().getString(key, "-");
    return holds(key, StringKind, alike) ? store().getString(key, "") : std::string();
}

int Preferences::readIntOrStore(std::string_view key, int value) {
    if (holdsInt(key)) return store().getInt(key, value);
    store().setInt(key, value);
    return value;
}

float Preferences::readFloatOrStore(std::string_view key, float value) {
    if (holdsFloat(key)) return store().getFloat(key, value);
    store().setFloat(key, value);
    return value;
}

}  // namespace game
