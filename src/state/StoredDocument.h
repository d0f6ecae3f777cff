#pragma once

#include "platform/json/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The game's JSON documents in the preference store: one root record as text under one key.
class StoredDocument {
public:
    // What a document must satisfy beyond parsing, so that the lists the game indexes have the entries it
    // looks for; an empty answer means it is fine.
    template <class Root>
    using Check = std::function<std::string(const Root&)>;

    // Whether a record may lack members (they keep their defaults) or must have every one, as the game
    // writes it, where a default would quietly change the game (a hero without "isLocked" would be unlocked).
    enum class Members { MayLack, Every };

    // Stores the record's text under key and returns the text.
    template <class Root>
    static std::string save(std::string_view key, const Root& root) {
        std::string text = engine::json::write(root);
        store(key, text);
        return text;
    }

    // A fresh record read from the text under key; `text` receives that text. When the text is empty, does
    // not parse or fails the check, a log line names the key, the problem and what the game uses instead
    // (`fallback`), the text (when there is any) is kept aside (engine::KeptAside), and the
    // result is empty. Nothing is thrown.
    template <class Root>
    static std::optional<Root> load(std::string_view key, std::string& text, std::string_view fallback,
                                    const Check<Root>& check = {}, Members members = Members::MayLack) {
        text = fetch(key);
        if (text.empty()) {
            reportEmpty(key, fallback);
            return std::nullopt;
        }
        engine::json::ReadResult<Root> read =
            members == Members::Every ? engine::json::readComplete<Root>(text) : engine::json::read<Root>(text);
        std::string problem = read.value ? (check ? check(*read.value) : std::string()) : read.error;
        if (!problem.empty()) {
            setAside(key, text, problem, fallback);
            return std::nullopt;
        }
        return std::move(read.value);
    }

    // Before a write replaces the document under key with the scene's (the first-launch seeding): a document
    // already there is kept aside, as an unreadable one is, and a log line says why.
    static void keepBeforeReplacing(std::string_view key, std::string_view why);

private:
    static void store(std::string_view key, const std::string& text);
    static std::string fetch(std::string_view key);
    static void reportEmpty(std::string_view key, std::string_view fallback);
    static void setAside(std::string_view key, const std::string& text, const std::string& problem,
                         std::string_view fallback);
};

}  // namespace game
