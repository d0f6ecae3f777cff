/*
 * Holds the non-template half of the JSON reader: parsing, type checks and error wording. A
 * failure is thrown with an empty path, gains its outer names as it passes up through the callers,
 * and is finally turned into one message.
 */
#include "platform/json/Json.h"

namespace engine::json::detail {

namespace {

// "a string", "an array", "a real", ... for messages.
std::string kindOf(const Json& value) {
    // Must come first, because is_number() is also true for reals.
    if (value.is_number_float()) return "a real";
    if (value.is_number()) return "an integer";
    const std::string name = value.type_name();
    if (name == "null") return "null";
    const bool vowel = name.find_first_of("aeiou") == 0;
    return (vowel ? "an " : "a ") + name;
}

}  // namespace

void fail(std::string problem) { throw ReadError{"", std::move(problem)}; }

void failWrongType(const Json& found, std::string_view expected) {
    fail("expected " + std::string(expected) + ", found " + kindOf(found));
}

void prependPath(ReadError& error, std::string_view outer) {
    // An index attaches without a dot: "mana" becomes "[0].mana", then "listSkill[0].mana".
    const bool joinsWithDot = !error.path.empty() && error.path.front() != '[';
    error.path = std::string(outer) + (joinsWithDot ? "." : "") + error.path;
}

void expectObject(const Json& value) {
    if (!value.is_object()) failWrongType(value, "an object");
}

bool parse(std::string_view text, Json& document, std::string& error) {
    // Blank text gets a short message of its own instead of the parser's.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        error = "empty document";
        return false;
    }
    try {
        document = Json::parse(text);
        return true;
    } catch (const Json::exception& parseError) {
        // Drop the library's "[json.exception.parse_error.101] " tag; keep the position and the reason.
        // A number beyond the range of a real ends up here too.
        const std::string what = parseError.what();
        const std::size_t tagEnd = what.find("] ");
        error = tagEnd == std::string::npos ? what : what.substr(tagEnd + 2);
        return false;
    }
}

void readValue(const Json& value, bool& out) {
    // The check comes before the assignment, so a value of the wrong type leaves the field
    // untouched.
    if (!value.is_boolean()) failWrongType(value, "true or false");
    out = value.get<bool>();
}

void readValue(const Json& value, std::string& out) {
    if (!value.is_string()) failWrongType(value, "a string");
    out = value.get<std::string>();
}

std::string describe(const ReadError& error) {
    // An empty path means that the outermost value itself was wrong, so there is no member to
    // name.
    if (error.path.empty()) return "the document: " + error.problem;
    return "member \"" + error.path + "\": " + error.problem;
}

}  // namespace engine::json::detail
