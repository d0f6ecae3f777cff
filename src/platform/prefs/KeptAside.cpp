/*
 * Finds a free slot for an unusable value and writes it there, reporting the result as an outcome
 * plus the slot's key. keep() tries the names from copyKey() in order, reads each through
 * valueOf(), and stops at the first slot that is free or already holds an equal value. said()
 * turns the result into the tail of a log sentence.
 */
#include "platform/prefs/KeptAside.h"

#include <optional>
#include <type_traits>

namespace engine {

namespace {

std::optional<PreferenceStore::Value> valueOf(const PreferenceStore& store, const std::string& key) {
    if (!store.hasKey(key)) return std::nullopt;
    // entries() returns a fresh vector, so moving a value out of it leaves the store untouched.
    for (PreferenceStore::Entry& entry : store.entries())
        if (entry.key == key) return std::move(entry.value);
    return std::nullopt;
}

}  // namespace

std::string KeptAside::copyKey(std::string_view key, int copy) {
    std::string name = std::string(key) + std::string(suffix);
    if (copy > 1) name += "-" + std::to_string(copy);
    return name;
}

KeptAside KeptAside::keep(PreferenceStore& store, std::string_view key, const PreferenceStore::Value& value) {
    for (int copy = 1; copy <= maxCopies; ++copy) {
        std::string slot = copyKey(key, copy);
        const std::optional<PreferenceStore::Value> there = valueOf(store, slot);
        // Equality covers the type as well as the content: an int 1 does not match a float 1.0f.
        if (there && *there == value) return {Outcome::AlreadyKept, std::move(slot)};
        if (there) continue;
        const bool held = writesHeld(store, [&] {
            std::visit(
                [&](const auto& v) {
                    using V = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<V, int>)
                        store.setInt(slot, v);
                    else if constexpr (std::is_same_v<V, float>)
                        store.setFloat(slot, v);
                    else
                        store.setString(slot, v);
                },
                value);
        });
        // A refused write ends the search too: no later slot is tried, and the key names the slot
        // that was attempted.
        return {held ? Outcome::Kept : Outcome::Refused, std::move(slot)};
    }
    return {Outcome::Full, {}};
}

std::string KeptAside::said() const {
    switch (outcome) {
        case Outcome::Kept: return "it is kept under \"" + key + "\"";
        case Outcome::AlreadyKept: return "it is kept already under \"" + key + "\"";
        case Outcome::Full:
            return "it is not kept: " + std::to_string(maxCopies) + " unreadable copies of this key are kept already";
        case Outcome::Refused: return "it could not be kept: the store refused the write";
    }
    return {};
}

}  // namespace engine
