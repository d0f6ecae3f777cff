#pragma once

// The few pieces of C++17 and C++20 the game uses that not every standard library it is built with has yet. The desktop's
// library has them all and the names below are its own; the browser build's library (an older libc++) lacks
// them, and gets the plain versions written here. This is the one place that knows the difference.

#include <cctype>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>
#include <utility>
#if __has_include(<bit>)
#include <bit>
#endif

namespace engine::compat {

// A real number read as std::from_chars reads one (general format): the longest prefix of [first, last) that is
// a number, no leading whitespace or '+', "inf" and "nan" accepted, the value left alone on an error. Built on
// strtold, which reads in the C locale: the browser build never sets another.
template <class Real>
std::from_chars_result realFromChars(const char* first, const char* last, Real& value) {
    static_assert(std::is_floating_point_v<Real>);
    const char* p = first;
    if (p != last && *p == '-') ++p;
    if (p == last || std::isspace(static_cast<unsigned char>(*p)) || *p == '+' || *p == '-')
        return {first, std::errc::invalid_argument};
    // strtold would read "0x1p3" as hexadecimal; from_chars reads its "0" and stops.
    const bool hex = p + 1 < last && p[0] == '0' && (p[1] == 'x' || p[1] == 'X');
    const std::string text(first, hex ? p + 1 : last);   // strtold needs its terminating zero
    char* end = nullptr;
    errno = 0;
    const long double parsed = std::strtold(text.c_str(), &end);
    if (end == text.c_str()) return {first, std::errc::invalid_argument};
    const char* const stop = first + (end - text.c_str());
    if (errno == ERANGE || (std::isfinite(parsed) && !std::isfinite(static_cast<Real>(parsed))))
        return {stop, std::errc::result_out_of_range};
    value = static_cast<Real>(parsed);
    return {stop, std::errc{}};
}

// std::from_chars for integers and reals alike.
template <class Number>
std::from_chars_result fromChars(const char* first, const char* last, Number& value) {
#if defined(__cpp_lib_to_chars)
    return std::from_chars(first, last, value);
#else
    if constexpr (std::is_floating_point_v<Number>)
        return realFromChars(first, last, value);
    else
        return std::from_chars(first, last, value);
#endif
}

// A real number written as std::to_chars writes one without a format: the fewest digits that read back as the
// same value, in fixed or scientific form, whichever is shorter (fixed on a tie). Built on snprintf and
// strtold, in the C locale.
template <class Real>
std::to_chars_result realToChars(char* first, char* last, Real value) {
    static_assert(std::is_floating_point_v<Real>);
    std::string text;
    if (std::isnan(value) || std::isinf(value)) {
        text = std::isnan(value) ? "nan" : "inf";
        if (std::signbit(value)) text.insert(text.begin(), '-');
    } else if (value == 0) {
        text = std::signbit(value) ? "-0" : "0";
    } else {
        // The shortest digits that read back: d.ddde±x with as few d as will do.
        char scientific[64];
        for (int digits = 1; digits <= std::numeric_limits<Real>::max_digits10; ++digits) {
            std::snprintf(scientific, sizeof scientific, "%.*Le", digits - 1, static_cast<long double>(value));
            if (static_cast<Real>(std::strtold(scientific, nullptr)) == value) break;
        }
        std::string mantissa(scientific, std::strchr(scientific, 'e'));
        const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
        const bool negative = mantissa.front() == '-';
        if (negative) mantissa.erase(mantissa.begin());
        std::string digits;
        for (const char c : mantissa)
            if (c != '.') digits += c;
        const int count = static_cast<int>(digits.size());
        std::string fixed;
        if (exponent >= count - 1) {
            // A whole number is written with its exact digits, as printf's %.0f would.
            char whole[400];
            std::snprintf(whole, sizeof whole, "%.0Lf", static_cast<long double>(negative ? -value : value));
            fixed = whole;
        } else if (exponent >= 0) {
            fixed = digits.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
                    digits.substr(static_cast<std::size_t>(exponent + 1));
        } else {
            fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
        }
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', exponent < 0 ? -exponent : exponent);
        const std::string science = mantissa + tail;
        text = (negative ? "-" : "") + (fixed.size() <= science.size() ? fixed : science);
    }
    if (text.size() > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

// std::to_chars for integers and reals alike.
template <class Number>
std::to_chars_result toChars(char* first, char* last, Number value) {
#if defined(__cpp_lib_to_chars)
    return std::to_chars(first, last, value);
#else
    if constexpr (std::is_floating_point_v<Number>)
        return realToChars(first, last, value);
    else
        return std::to_chars(first, last, value);
#endif
}

// std::bit_cast between two trivially copyable types of one size.
template <class To, class From>
To bitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
    return std::bit_cast<To>(from);
#else
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
#endif
}

// A thread that is joined when it goes (std::jthread, without its stop token where the library lacks it).
#if defined(__cpp_lib_jthread)
using JoiningThread = std::jthread;
#else
class JoiningThread {
public:
    template <class Fn>
    explicit JoiningThread(Fn&& fn) : thread_(std::forward<Fn>(fn)) {}
    JoiningThread(JoiningThread&&) noexcept = default;
    JoiningThread& operator=(JoiningThread&& other) noexcept {
        if (this != &other) {
            join();
            thread_ = std::move(other.thread_);
        }
        return *this;
    }
    ~JoiningThread() { join(); }

private:
    void join() {
        if (thread_.joinable()) thread_.join();
    }
    std::thread thread_;
};
#endif

}  // namespace engine::compat
