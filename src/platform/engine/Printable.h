#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text for a terminal: control characters (line breaks among them) are shown as \xNN, so a stored or typed
// text cannot move the cursor, clear the screen or recolour the terminal it is printed on, and a log line
// stays one line.
inline std::string printable(std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7f) {
            out += "\\x";
            out += hex[byte >> 4];
            out += hex[byte & 0xf];
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
