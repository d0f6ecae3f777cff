/*
 * Checks how script text becomes a list of commands, and how bad text or an unreadable file is
 * turned down. Script::parse takes the text and a name for it, while Script::load takes a path and
 * uses that path as the name. Both give a Result that is either ok, with commands that remember
 * their line, or carries one error message. The tests check ok() before they look at the commands
 * or the error.
 */
#include "app/Script.h"

#include <gtest/gtest.h>

#include <fstream>

using app::Script;
using app::ScriptCommand;
using Kind = ScriptCommand::Kind;

TEST(ScriptParsing, ReadsEveryCommandAndSkipsCommentsAndBlankLines) {
    const Script::Result r = Script::parse("# start at the menu\n"
                                           "\n"
                                           "click PlayBtnClicked\r\n"
                                           "   key   Escape  \n"
                                           "wait 1.5\n"
                                           "\t# indented comment\n"
                                           "frames 30\n"
                                           "scene Main Menu\n"
                                           "screenshot shots/menu.png\n"
                                           "ui shots/menu.json\n"
                                           "quit",
                                           "menu.txt");
    ASSERT_TRUE(r.ok()) << r.error;
    const auto& c = r.script.commands();
    ASSERT_EQ(c.size(), 8u);
    EXPECT_EQ(c[0].kind, Kind::Click);
    EXPECT_EQ(c[0].argument, "PlayBtnClicked") << "a Windows line end is not part of the name";
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[1].kind, Kind::Key);
    EXPECT_EQ(c[1].argument, "Escape");
    EXPECT_EQ(c[2].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[2].seconds, 1.5);
    EXPECT_EQ(c[3].kind, Kind::Frames);
    EXPECT_EQ(c[3].count, 30u);
    EXPECT_EQ(c[3].line, 7);
    EXPECT_EQ(c[4].argument, "Main Menu") << "a name runs to the end of the line";
    EXPECT_EQ(c[5].kind, Kind::Screenshot);
    EXPECT_EQ(c[5].argument, "shots/menu.png");
    EXPECT_EQ(c[6].kind, Kind::Ui);
    EXPECT_EQ(c[6].argument, "shots/menu.json");
    EXPECT_EQ(c[7].kind, Kind::Quit);
    EXPECT_EQ(c[7].line, 11);
    // where() quotes the line as written, inner spaces included, with only the outer ones trimmed,
    // whereas the argument above is the bare "Escape".
    EXPECT_EQ(r.script.where(c[1]), "menu.txt:4: \"key   Escape\"");
}

// A recorded run begins with its seed; presses of one frame come before the click that runs it.
TEST(ScriptParsing, ARecordedRunNamesItsSeed) {
    // 4294967295 is the largest value 32 unsigned bits hold; one more is refused in the mistakes
    // test below.
    const Script::Result r = Script::parse("# recorded\nseed 4294967295\nframes 3\npress Up\nclick Skill1\n", "r.txt");
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.script.seed(), 4294967295u);
    ASSERT_EQ(r.script.commands().size(), 3u) << "the seed is no command to run";
    // Index 1 is the press, since "frames 3" comes first once the seed is left out of the list.
    EXPECT_EQ(r.script.commands()[1].kind, Kind::Press);
    EXPECT_EQ(r.script.commands()[1].argument, "Up");
    // Without a seed line the seed tests as false, so a caller can tell that none was given.
    EXPECT_FALSE(Script::parse("frames 1", "s.txt").script.seed());
}

// A script with a mistake is refused as a whole, naming the file, the line and what is wrong with it.
TEST(ScriptParsing, MistakesAreReportedWithTheirLine) {
    struct Case {
        const char* text;
        // The line on which the mistake stands, counted from 1 with blank and comment lines
        // included.
        int line;
        const char* mentions;
    };
    // Command names are case-sensitive, so "Click" is unknown. Trailing spaces do not count as an
    // argument, which makes "click   " the same mistake as "click". "inf" and "1e300" read as
    // numbers but are refused as waits, 600000001 is one above the frame limit, and ".json" alone
    // is an extension without a file name. A seed has to come first and may appear once.
    for (const Case c : {Case{"jump 3", 1, "unknown command \"jump\""},
                         Case{"click Play\n\nClick Play", 3, "unknown command \"Click\""},
                         Case{"click", 1, "click needs"},
                         Case{"click   ", 1, "click needs"},
                         Case{"key", 1, "key needs"},
                         Case{"wait", 1, "wait needs"},
                         Case{"wait soon", 1, "wait \"soon\""},
                         Case{"wait -1", 1, "wait \"-1\""},
                         Case{"wait inf", 1, "wait \"inf\""},
                         Case{"wait 1e300", 1, "wait \"1e300\""},
                         Case{"frames 2.5", 1, "frames \"2.5\""},
                         Case{"frames -3", 1, "frames \"-3\""},
                         Case{"frames 600000001", 1, "from 0 to 600000000"},
                         Case{"# ok\nframes 1\nscene", 3, "scene needs"},
                         Case{"screenshot shot.bmp", 1, ".png"},
                         Case{"screenshot", 1, "screenshot needs"},
                         Case{"ui shot.png", 1, ".json"},
                         Case{"ui .json", 1, "ui \".json\""},
                         Case{"frames 1\nquit now", 2, "quit takes no argument"},
                         Case{"press", 1, "press needs"},
                         Case{"seed", 1, "seed needs"},
                         Case{"seed -4", 1, "seed \"-4\""},
                         Case{"seed 4294967296", 1, "seed \"4294967296\""},
                         Case{"frames 1\nseed 3", 2, "before every other command"},
                         Case{"seed 3\nseed 3", 2, "once"}}) {
        SCOPED_TRACE(c.text);
        const Script::Result r = Script::parse(c.text, "s.txt");
        ASSERT_FALSE(r.ok());
        // The prefix is compared from position 0, so for "frames 1\nseed 3" the message must open
        // with "s.txt:2: ".
        EXPECT_EQ(r.error.rfind("s.txt:" + std::to_string(c.line) + ": ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }
}

TEST(ScriptParsing, UnreadableFilesAreRefusedWithTheirName) {
    const std::filesystem::path folder = testing::TempDir() + "script_folder";
    // Does nothing when the folder is left from an earlier run, so the test can be repeated;
    // "missing.txt" must never be created in it.
    std::filesystem::create_directories(folder);
    struct Case {
        std::filesystem::path file;
        const char* mentions;
    };
    // The second case passes the folder itself as the script: the path exists but is not a file,
    // so it needs a different reason from the missing one.
    for (const Case& c : {Case{folder / "missing.txt", "no such file"}, Case{folder, "folder"}}) {
        SCOPED_TRACE(c.file.string());
        const Script::Result r = Script::load(c.file);
        ASSERT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.file.string()), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << r.error;
    }

    const std::filesystem::path good = folder / "good.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before load opens it.
    std::ofstream(good) << "frames 2\n";
    const Script::Result r = Script::load(good);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.script.commands().size(), 1u);
    // The source is the whole path as given, not just "good.txt", so messages about a loaded
    // script lead straight to its file.
    EXPECT_EQ(r.script.source(), good.string());
}
