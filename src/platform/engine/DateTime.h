#pragma once

#include <chrono>
#include <compare>
#include <locale>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A moment in UTC to the whole second. The default value is the zero date-time, which the game reads as
// "unset".
class DateTime {
public:
    DateTime() = default;
    explicit DateTime(std::chrono::sys_seconds moment) : moment_(moment) {}

    static DateTime utcNow();

    bool isSet() const { return moment_.has_value(); }
    // The zero date-time stays unset whatever is added to it.
    DateTime plusSeconds(double seconds) const;
    std::chrono::sys_seconds moment() const { return moment_.value_or(std::chrono::sys_seconds{}); }

    // The player's culture: the locale the environment names, or the classic one when it names none that
    // this system has.
    static const std::locale& culture();

    // The culture's default form: its short date and long time, no time-zone marker ("05/17/25 14:03:09" in
    // the classic culture). Unset reads as the empty text.
    std::string toText(const std::locale& locale = culture()) const;
    // Reads the form toText writes; nothing when the text is not exactly that.
    static std::optional<DateTime> parse(std::string_view text, const std::locale& locale = culture());

    friend bool operator==(const DateTime&, const DateTime&) = default;
    // Unset comes before every moment.
    friend std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        if (a.isSet() != b.isSet()) return a.isSet() <=> b.isSet();
        return a.moment().time_since_epoch().count() <=> b.moment().time_since_epoch().count();
    }

private:
    std::optional<std::chrono::sys_seconds> moment_;
};

}  // namespace engine
