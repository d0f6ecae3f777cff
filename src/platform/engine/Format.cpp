/*
 * Prints numbers at a fixed precision, then tidies what printf leaves over.
 */
#include "platform/engine/Format.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace engine {

std::string formatInt(int value) { return std::to_string(value); }

std::string formatReal(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string text = buffer;
    // Negative zero prints as "-0".
    if (text == "-0") text = "0";
    return text;
}

std::string formatDecimal(double value) {
    std::string text = std::to_string(value);
    // The decimal point stops the trimming, so zeros of the whole part survive: "600.000000"
    // becomes "600." and then "600".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace engine
