#include "platform/prefs/PreferencesJson.h"

#include "platform/json/Json.h"

namespace engine {

std::string dumpPreferencesJson(const PreferenceStore& store) {
    json::Json all = json::Json::object();
    for (const PreferenceStore::Entry& entry : store.entries()) {
        std::visit([&](const auto& value) { all[entry.key] = value; }, entry.value);
    }
    // Invalid UTF-8 in a value shows as U+FFFD instead of failing the whole dump.
    return all.dump(-1, ' ', false, json::Json::error_handler_t::replace);
}

}  // namespace engine
