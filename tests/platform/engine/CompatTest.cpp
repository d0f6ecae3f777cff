#include "platform/engine/Compat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <limits>
#include <string>

using namespace engine;

namespace {

// The browser build reads reals with realFromChars and writes them with realToChars; it must read every text as the desktop's from_chars does:
// the same value, the same error and the same end.
template <class Real>
void expectSameAsFromChars(const std::string& text) {
    SCOPED_TRACE("\"" + text + "\"");
    Real ours = 7, theirs = 7;
    const char* const first = text.data();
    const char* const last = first + text.size();
    const auto a = compat::realFromChars(first, last, ours);
    const auto b = std::from_chars(first, last, theirs);
    EXPECT_EQ(a.ec, b.ec);
    EXPECT_EQ(a.ptr - first, b.ptr - first);
    if (std::isnan(theirs))
        EXPECT_TRUE(std::isnan(ours));
    else
        EXPECT_EQ(std::memcmp(&ours, &theirs, sizeof(Real)), 0) << ours << " vs " << theirs;
}

}  // namespace

TEST(Compat, RealsReadAsFromCharsReadsThem) {
    for (const char* text : {"0", "1.5", "-2.25", "33.33334", "1e7", "1E-3", ".5", "5.", "-0", "007", "0.1",
                             "inf", "-Infinity", "nan", "1.5 seconds", "2x", "1e", "1e+", "0x1p3", "-0x10",
                             "", " 1", "+1", "-", "--1", "-+1", "abc", "1e400", "-1e400", "1,5", "\t2"}) {
        expectSameAsFromChars<double>(text);
        expectSameAsFromChars<float>(text);
    }
    // Beyond a float's range only: out of range for a float, a number for a double.
    expectSameAsFromChars<float>("1e39");
    expectSameAsFromChars<double>("1e39");
}

// And write them as the desktop's to_chars does: the same text, byte for byte.
template <class Real>
void expectSameAsToChars(Real value) {
    char ours[64], theirs[64];
    const auto a = compat::realToChars(ours, ours + sizeof ours, value);
    const auto b = std::to_chars(theirs, theirs + sizeof theirs, value);
    ASSERT_EQ(a.ec, std::errc{});
    EXPECT_EQ(std::string(ours, a.ptr), std::string(theirs, b.ptr)) << "for " << static_cast<double>(value);
}

TEST(Compat, RealsWrittenAsToCharsWritesThem) {
    for (const double v : {0.0, -0.0, 1.0, 100.0, 1920.0, 0.5, 0.1, -2.25, 1e7, 1.5e7, 123456789.0, 1e-5, 1.5e-7,
                           0.001, 33.33334, 1.0 / 3, 2.0 / 3 * 1e22, 5e-324, 1.7976931348623157e308, 1e21, 1e22,
                           123456.0, 0.000123, -1e-300}) {
        expectSameAsToChars(v);
        expectSameAsToChars(static_cast<float>(v));
    }
    expectSameAsToChars(100.0f / 3);
    expectSameAsToChars(std::numeric_limits<double>::infinity());
    expectSameAsToChars(-std::numeric_limits<float>::infinity());
    char tiny[2];
    EXPECT_EQ(compat::realToChars(tiny, tiny + sizeof tiny, 123.5).ec, std::errc::value_too_large);
}

TEST(Compat, IntegersAndRealsThroughOneName) {
    int whole = 0;
    double real = 0;
    const std::string text = "42.5";
    EXPECT_EQ(compat::fromChars(text.data(), text.data() + text.size(), whole).ptr, text.data() + 2);
    EXPECT_EQ(whole, 42);
    EXPECT_EQ(compat::fromChars(text.data(), text.data() + text.size(), real).ptr, text.data() + text.size());
    EXPECT_EQ(real, 42.5);
}
