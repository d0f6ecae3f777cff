#pragma once

#include "platform/engine/Compat.h"
#include "platform/engine/Printable.h"

#include <cctype>
#include <cstdint>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

// Values read from the command line and from scripts: the whole text must be the value, nothing around it.
namespace app {

// The longest stretch of game time a run or a wait may ask for: over three months, far beyond any use, and
// small enough that its count of frames stays exact.
constexpr double longestRunSeconds = 1e7;
// The same stretch in frames of 1/60 s, for --frames and the script's frames.
constexpr std::uint64_t longestRunFrames = 600'000'000;

template <class Number>
std::optional<Number> wholeNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = engine::compat::fromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A finite real number; "nan" and "inf" are refused.
inline std::optional<double> realNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = engine::compat::fromChars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

// Screenshots are only ever written to files named *.png, so a typo cannot overwrite some other file.
inline bool isPngFileName(std::string_view path) {
    if (path.size() <= 4 || path.ends_with('/')) return false;
    std::string tail(path.substr(path.size() - 4));
    for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tail == ".png";
}

using engine::printable;

// Outside text inside double quotes, for a message, printable.
inline std::string inQuotes(std::string_view text) { return "\"" + printable(text) + "\""; }

}  // namespace app
