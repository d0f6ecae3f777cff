/*
 * Keeps values in a sorted map whose entries each remember their type. The typed setters funnel
 * into set(), while each getter looks its key up and checks the stored type before handing out a
 * copy. No lookup ever adds a key.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

namespace engine {

void MemoryPreferenceStore::set(std::string_view key, Value value) {
    // The map's transparent comparison lets find() take the string_view directly, so a std::string
    // key is built only for a new entry.
    if (const auto found = values_.find(key); found != values_.end()) {
        // Assigning the whole variant replaces the type with the value: after setFloat on a key
        // that held an int, getInt gives its default.
        found->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

void MemoryPreferenceStore::setInt(std::string_view key, int value) { set(key, value); }

void MemoryPreferenceStore::setFloat(std::string_view key, float value) { set(key, value); }

void MemoryPreferenceStore::setString(std::string_view key, std::string_view value) {
    set(key, std::string(value));
}

int MemoryPreferenceStore::getInt(std::string_view key, int defaultValue) const {
    const auto found = values_.find(key);
    // get_if yields null for another type, so a missing key and a mistyped one both end in the
    // default.
    const int* value = found != values_.end() ? std::get_if<int>(&found->second) : nullptr;
    return value ? *value : defaultValue;
}

float MemoryPreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    const auto found = values_.find(key);
    const float* value = found != values_.end() ? std::get_if<float>(&found->second) : nullptr;
    return value ? *value : defaultValue;
}

std::string MemoryPreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    const auto found = values_.find(key);
    const std::string* value = found != values_.end() ? std::get_if<std::string>(&found->second) : nullptr;
    return value ? *value : std::string(defaultValue);
}

bool MemoryPreferenceStore::hasKey(std::string_view key) const { return values_.contains(key); }

// The map's order supplies the sorting by key that the interface promises.
std::vector<PreferenceStore::Entry> MemoryPreferenceStore::entries() const {
    std::vector<Entry> all;
    all.reserve(values_.size());
    for (const auto& [key, value] : values_) all.push_back({key, value});
    return all;
}

}  // namespace engine
