/*
 * Turns UTC moments into a locale's short date and long time and back. Both directions share
 * cultureFormat, so parse needs the locale that toText wrote with.
 */
#include "platform/engine/DateTime.h"

#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace engine {

namespace {

// The culture's short date and long time.
constexpr const char* cultureFormat = "%x %X";

std::locale environmentLocale() {
    try {
        // Throws when the environment names a locale the system lacks.
        return std::locale("");
    } catch (const std::exception&) {
        return std::locale::classic();
    }
}

}  // namespace

DateTime DateTime::utcNow() {
    return DateTime(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now()));
}

DateTime DateTime::plusSeconds(double seconds) const {
    if (!moment_ || !std::isfinite(seconds)) return *this;
    // Floor rounds towards the past: 1.9 adds one second, while -0.5 takes a whole second off.
    return DateTime(*moment_ + std::chrono::seconds(static_cast<long long>(std::floor(seconds))));
}

const std::locale& DateTime::culture() {
    // Built on the first call and kept, so later changes to the environment have no effect.
    static const std::locale locale = environmentLocale();
    return locale;
}

std::string DateTime::toText(const std::locale& locale) const {
    if (!moment_) return {};
    const std::time_t seconds = std::chrono::system_clock::to_time_t(*moment_);
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    std::ostringstream out;
    out.imbue(locale);
    out << std::put_time(&fields, cultureFormat);
    return out.str();
}

std::optional<DateTime> DateTime::parse(std::string_view text, const std::locale& locale) {
    std::istringstream in{std::string(text)};
    in.imbue(locale);
    std::tm fields{};
    in >> std::get_time(&fields, cultureFormat);
    if (in.fail()) return std::nullopt;
    in >> std::ws;
    // Trailing white space is accepted; anything else left over refuses the text.
    if (!in.eof()) return std::nullopt;

    using namespace std::chrono;
    // tm counts years from 1900 and months from 0: tm_year 125 with tm_mon 4 is May 2025.
    const year_month_day date{year(fields.tm_year + 1900), month(static_cast<unsigned>(fields.tm_mon + 1)),
                              day(static_cast<unsigned>(fields.tm_mday))};
    // Refuses dates no calendar has, such as 30 February, and a leap second's 60.
    if (!date.ok() || fields.tm_hour > 23 || fields.tm_min > 59 || fields.tm_sec > 59) return std::nullopt;
    return DateTime(sys_days(date) + hours(fields.tm_hour) + minutes(fields.tm_min) + seconds(fields.tm_sec));
}

}  // namespace engine
