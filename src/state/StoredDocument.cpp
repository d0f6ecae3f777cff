/*
 * Does the untemplated part of the document store: plain text reads and writes, and what happens
 * when a stored text cannot serve. The load template in the header fetches the text, then ends in
 * reportEmpty when there is none or in setAside when it fails to parse or to pass its check. Both
 * rejected and replaced texts go through KeptAside, and a newly kept one also adds a notice for
 * the player.
 */
#include "state/StoredDocument.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/KeptAside.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/Preferences.h"
#include "state/SavedGameNotice.h"

namespace game {

namespace {

// What a document holds, as a player would say it.
std::string playerSentence(std::string_view key) {
    // Stays as it is for a key that matches none of the four below.
    std::string what = "part of your saved game";
    if (key == Preferences::roster) what = "your heroes";
    if (key == Preferences::progress) what = "your progress on the planets";
    if (key == Preferences::bosses) what = "the bosses";
    if (key == Preferences::layout) what = "the planet map";
    return "The saved record of " + what + " could not be read. It is kept aside for a later look, and the game "
           "goes on with a fresh one.";
}

}  // namespace

void StoredDocument::store(std::string_view key, const std::string& text) {
    engine::Runtime::current().prefs().setString(key, text);
}

std::string StoredDocument::fetch(std::string_view key) { return Preferences::readString(key); }

void StoredDocument::keepBeforeReplacing(std::string_view key, std::string_view why) {
    const std::string text = Preferences::readString(key);
    // With no text under the key there is nothing to keep, so neither a notice nor a log line is
    // made.
    if (text.empty()) return;
    const engine::KeptAside kept = engine::KeptAside::keep(engine::Runtime::current().prefs(), key, text);
    // The notice is added only for a newly kept text; the log line below is written either way.
    if (kept.isNew()) SavedGameNotice::add(playerSentence(key));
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
    if (kept.isNew()) SavedGameNotice::add(playerSentence(key));
    engine::logError("stored document \"" + std::string(key) + "\" cannot be used (" + problem + "); " + kept.said() +
                     ", and the game goes on with " + std::string(fallback));
}

}  // namespace game
