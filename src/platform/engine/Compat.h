#pragma once

// The few pieces of C++20 the game uses that not every standard library it is built with has yet. The desktop's
// library has them all and the names below are its own; the browser build's library (an older libc++) lacks
// them, and gets the plain versions written here. This is the one place that knows the difference.

#include <cctype>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdlib>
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
