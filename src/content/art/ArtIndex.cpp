/*
 * Reads the picture list into entries and writes entries back as such a list. Parsing cuts the
 * text into lines and each line into words, then checks the word count, the name, the two sizes
 * and whether the name is new, in that order. The first check that fails adds one numbered problem
 * and drops only that line, so the rest of the list still loads. The heading that format() writes
 * consists of '#' lines, which parse() skips.
 */
#include "content/art/ArtIndex.h"

#include "platform/engine/Compat.h"

#include <cmath>
#include <set>

namespace content {
namespace {

// The words are views into the line, so they last only as long as the parsed text. Counting '\r'
// as a blank lets files with Windows line ends read the same.
std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos) return out;
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        out.push_back(line.substr(at, end - at));
        at = end;
    }
}

// The number must use up the whole word, so "12px" fails although it starts with 12; infinity,
// zero and negative sizes fail too.
bool positive(std::string_view text, float& value) {
    const auto [end, error] = engine::compat::fromChars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(value) && value > 0;
}

// Names become paths under the art folder: they must stay inside it.
bool safeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/' || name.find('\\') != std::string_view::npos)
        return false;
    // Checks the parts between slashes one by one: "a/../b" fails at its second part, and "a//b"
    // at the empty one.
    for (std::size_t at = 0; at <= name.size();) {
        const std::size_t end = std::min(name.find('/', at), name.size());
        const std::string_view part = name.substr(at, end - at);
        if (part.empty() || part == "." || part == "..") return false;
        at = end + 1;
    }
    return true;
}

}  // namespace

ArtIndex::Parsed ArtIndex::parse(std::string_view text) {
    Parsed parsed;
    std::set<std::string, std::less<>> seen;
    int number = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Blank and comment lines count too, so a reported number matches the line in the file.
        ++number;
        const std::vector<std::string_view> w = words(line);
        if (w.empty() || w[0].starts_with('#')) continue;
        const auto problem = [&](const std::string& why) {
            parsed.problems.push_back("line " + std::to_string(number) + ": " + why);
        };
        Entry entry;
        if (w.size() != 3) {
            problem("wants a name, a width and a height");
        } else if (!safeName(w[0])) {
            problem("\"" + std::string(w[0]) + "\" is not a picture name (a path inside the art folder)");
        } else if (!positive(w[1], entry.size.x) || !positive(w[2], entry.size.y)) {
            // Uses the name last, so a line refused for its size doesn't claim it and a later good
            // line with that name is still accepted.
            problem("the size of \"" + std::string(w[0]) + "\" must be two numbers above 0");
        } else if (!seen.insert(std::string(w[0])).second) {
            problem("\"" + std::string(w[0]) + "\" is listed already");
        } else {
            entry.name = std::string(w[0]);
            parsed.entries.push_back(std::move(entry));
        }
    }
    return parsed;
}

std::string ArtIndex::format(const std::vector<Entry>& entries) {
    std::string out =
        "# Every picture of the game: its name (the file is <name>.svg) and the size it covers, width then\n"
        "# height, in world units for battle pictures (the view is 10 units tall) or in reference pixels of a\n"
        "# 1920x1080 screen for canvas pictures.\n";
    for (const Entry& e : entries) {
        out += e.name;
        for (const float v : {e.size.x, e.size.y}) {
            char buffer[32];
            out += ' ';
            // The text in the buffer has no closing null; the returned pointer marks its end.
            out.append(buffer, engine::compat::toChars(buffer, buffer + sizeof buffer, v).ptr);
        }
        out += '\n';
    }
    return out;
}

}  // namespace content
