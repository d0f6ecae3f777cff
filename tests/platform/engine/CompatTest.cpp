#include "platform/engine/Compat.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <string>

using namespace engine;

namespace {

// The browser build reads reals with realFromChars; it must read every text as the desktop's from_chars does:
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

TEST(Compat, IntegersAndRealsThroughOneName) {
    int whole = 0;
    double real = 0;
    const std::string text = "42.5";
    EXPECT_EQ(compat::fromChars(text.data(), text.data() + text.size(), whole).ptr, text.data() + 2);
    EXPECT_EQ(whole, 42);
    EXPECT_EQ(compat::fromChars(text.data(), text.data() + text.size(), real).ptr, text.data() + text.size());
    EXPECT_EQ(real, 42.5);
}
