#include "state/StoredDocument.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/KeptAside.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/Preferences.h"

namespace game {

void StoredDocument::store(std::string_view key, const std::string& text) {
    engine::Runtime::current().prefs().setString(key, text);
}

std::string StoredDocument::fetch(std::string_view key) { return Preferences::readString(key); }

void StoredDocument::keepBeforeReplacing(std::string_view key, std::string_view why) {
    const std::string text = Preferences::readString(key);
    if (text.empty()) return;
    const engine::KeptAside kept = engine::KeptAside::keep(engine::Runtime::current().prefs(), key, text);
    engine::logWarning(std::string(why) + ": stored document \"" + std::string(key) + "\" is replaced by the scene's; " +
                       kept.said());
}

void StoredDocument::reportEmpty(std::string_view key, std::string_view fallback) {
    engine::logError("stored document \"" + std::string(key) + "\" is empty; the game goes on with " +
                     std::string(fallback));
}

void StoredDocument::setAside(std::string_view key, const std::string& text, const std::string& problem,
                              std::string_view fallback) {
    const engine::KeptAside kept = engine::KeptAside::keep(engine::Runtime::current().prefs(), key, text);
    engine::logError("stored document \"" + std::string(key) + "\" cannot be used (" + problem + "); " + kept.said() +
                     ", and the game goes on with " + std::string(fallback));
}

}  // namespace game
