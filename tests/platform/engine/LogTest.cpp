#include "platform/engine/Log.h"

#include <gtest/gtest.h>

// What a log line carries from outside (a stored name, a key, a path) reaches the terminal as printable text
// on one line: a planted escape sequence cannot clear the screen, a line break cannot forge a second line.
TEST(Log, EchoedLinesArePrintableAndOneLineEach) {
    engine::Log log;
    log.setEcho(true);
    log.setCapture(true);
    testing::internal::CaptureStderr();
    log.write(engine::LogLevel::Warning, "hero \"\x1b[2J\x1b[31mKai\" is\nlocked\x7f");
    const std::string echoed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(echoed, "[warning] hero \"\\x1b[2J\\x1b[31mKai\" is\\x0alocked\\x7f\n");
    EXPECT_TRUE(log.contains("\x1b[2J")) << "the line itself is kept as it was";
}
