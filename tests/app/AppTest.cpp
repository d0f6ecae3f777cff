/*
 * Runs the whole application inside the test process and judges it from outside: by its exit code,
 * its two output streams and the files it leaves. A test builds AppOptions, passes them to run and
 * reads the Finished that comes back. Messages App writes to the stream it was given land in
 * Finished::err, while the game's log goes to the process's own stderr and has to be caught with
 * gtest's capture around the run. Environment variables are shared by the whole process, so a
 * ScopedEnvironment must be set before run and outlive it. The DataDirectory test starts no game.
 */
#include "TempFolder.h"

#include "app/App.h"

#include "app/DataDirectory.h"
#include "content/Scenes.h"
#include "platform/prefs/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

#include <unistd.h>

using app::App;
using app::AppOptions;

namespace {

std::filesystem::path freshFolder(const std::string& name) { return fixture::freshFolder("app_" + name); }

struct Finished {
    int code;
    std::string out;
    std::string err;
};

// The App is a temporary that is gone before the streams are read, so whatever it holds on the
// data folder is released by the time a test opens that folder again or runs a second time.
Finished run(AppOptions options) {
    std::ostringstream out, err;
    const int code = App(std::move(options), out, err).run();
    return {code, out.str(), err.str()};
}

// Sets no end to the run, so each caller adds a frame count or a script. The seed is fixed to make
// runs repeatable, and the verbose test looks for this very number in the log.
AppOptions headless(const std::filesystem::path& dataDir) {
    AppOptions o;
    o.headless = true;
    o.dataDir = dataDir;
    o.seed = 7;
    return o;
}

// The name is the same for each script because the tests search for messages starting with
// "s.txt:3"; a second call in one folder replaces the first text. The stream is a temporary, so
// the file is closed and complete before the path is returned.
std::filesystem::path writeScript(const std::filesystem::path& folder, const char* text) {
    const std::filesystem::path file = folder / "s.txt";
    std::ofstream(file) << text;
    return file;
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // Keeps the name's pointer without copying the text, so the name must outlive the object; the
    // callers pass string literals.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, since that call may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    // A variable that was unset before is removed again, not left as an empty string, because code
    // reading the environment can tell the two apart.
    ~ScopedEnvironment() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // A copy would put the old value back a second time, perhaps over a newer one.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    // Empty when the variable did not exist; a variable set to "" is held as an empty string.
    std::optional<std::string> old_;
};

}  // namespace

TEST(AppDumpPrefs, PrintsTheWholeStoreAsOneJsonObject) {
    const auto folder = freshFolder("dump");
    {
        // The store lives only in this block, so it is closed before the first run reads the file.
        auto store = engine::SqlitePreferenceStore::open(folder / "prefs.sqlite3", [](const std::string&) {});
        ASSERT_TRUE(store);
        // One value of each stored type. 0.5 is exact in binary, so it prints without stray
        // digits, and the string is itself JSON to show that it comes out as an escaped string and
        // not as a nested object.
        store->setInt("VARNO_COINS", 250);
        store->setFloat("Key_Sound", 0.5f);
        store->setString("Planet", R"({"a":1})");
    }
    // The keys are expected in alphabetical order, not in the order they were set.
    const std::string expected = R"({"Key_Sound":0.5,"Planet":"{\"a\":1}","VARNO_COINS":250})"
                                 "\n";

    // With no frames, script or headless flag the dump is the whole job and no game runs, so the
    // output can be compared to the last character.
    AppOptions alone;
    alone.dataDir = folder;
    alone.dumpPrefs = true;
    const Finished r = run(alone);
    EXPECT_EQ(r.code, App::done) << r.err;
    EXPECT_EQ(r.out, expected);

    // Here the game plays five frames first and the dump follows. The run may add keys of its own,
    // so the output is parsed and only the keys set above are compared.
    AppOptions afterRun = headless(folder);
    afterRun.frames = 5;
    afterRun.dumpPrefs = true;
    const Finished after = run(afterRun);
    EXPECT_EQ(after.code, App::done) << after.err;
    ASSERT_TRUE(after.out.ends_with("}\n")) << after.out;
    const auto dumped = nlohmann::json::parse(after.out);
    ASSERT_TRUE(dumped.is_object());
    EXPECT_EQ(dumped.at("VARNO_COINS"), 250) << "the store as the run left it, with what was there before";
    EXPECT_EQ(dumped.at("Planet"), R"({"a":1})") << "a key the menu's first launch does not seed";
}

TEST(AppRun, ScriptsDriveTheRealGameAndAFailedCommandExits3) {
    const auto folder = freshFolder("script");
    AppOptions passing = headless(folder);
    // The test does not create the "shots" folder, so the picture can only appear if the
    // screenshot command makes the missing folder.
    const std::string shot = (folder / "shots" / "title.png").string();
    passing.script =
        writeScript(folder, ("scene " + content::firstScene() + "\nframes 2\nscreenshot " + shot + "\n").c_str());
    const Finished good = run(passing);
    EXPECT_EQ(good.code, App::done) << good.err;
    // file_size throws when the file is missing, so this also fails if no picture was written.
    EXPECT_GT(std::filesystem::file_size(folder / "shots" / "title.png"), 0u);
    std::filesystem::remove_all(folder / "shots");

    AppOptions failing = headless(folder);
    failing.script = writeScript(folder, "frames 1\n# no scene has this button\nclick NoSuchButton\n");
    failing.screenshot = folder / "never.png";
    const Finished bad = run(failing);
    EXPECT_EQ(bad.code, App::scriptFailed);
    EXPECT_NE(bad.err.find("s.txt:3: \"click NoSuchButton\""), std::string::npos) << bad.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "never.png")) << "a failed run ends where it failed";
}

// Bad input is refused with exit 2 before the game starts: nothing is made, nothing is written.
TEST(AppRun, BadInputStopsBeforeAnythingRuns) {
    const auto folder = freshFolder("bad");
    {
        AppOptions o = headless(folder / "data");
        // The misspelt command comes last on purpose. If lines were checked only when reached, ten
        // frames would run and a picture would be written before the error showed up.
        o.script = writeScript(folder, "frames 10\nscreenshot a.png\nwiat 1\n");
        const Finished r = run(o);
        EXPECT_EQ(r.code, App::badInput);
        EXPECT_NE(r.err.find("s.txt:3: \"wiat 1\": unknown command"), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(folder / "data")) << "the script is checked before the store opens";
    }
    {
        AppOptions o = headless(folder / "data");
        o.script = folder / "missing.txt";
        const Finished r = run(o);
        EXPECT_EQ(r.code, App::badInput);
        EXPECT_NE(r.err.find("cannot read script"), std::string::npos) << r.err;
    }
    {
        // A plain file where a parent folder is needed makes creating the data folder fail for any
        // user, which removing write permission would not do for root.
        std::ofstream(folder / "file") << "in the way";
        AppOptions o = headless(folder / "file" / "data");
        o.frames = 1;
        const Finished r = run(o);
        EXPECT_EQ(r.code, App::badInput);
        EXPECT_NE(r.err.find("--data-dir \"" + (folder / "file" / "data").string() + "\""), std::string::npos) << r.err;
    }
}

// The folder comes from the environment here, not from the options. That is the difference from
// the blocked data folder in the test above: an explicit folder that cannot be used ends with
// badInput, while an unusable default one gives a warning and the run goes on.
TEST(AppRun, AStoreThatCannotBeOpenedLeavesTheGameRunningInMemory) {
    const auto folder = freshFolder("nostore");
    std::ofstream(folder / "file") << "in the way";
    const ScopedEnvironment data("XDG_DATA_HOME", (folder / "file").c_str());
    AppOptions o;
    o.headless = true;
    o.frames = 3;
    o.dumpPrefs = true;
    const Finished r = run(o);
    EXPECT_EQ(r.code, App::done) << r.err;
    EXPECT_NE(r.err.find("warning"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("saves nothing"), std::string::npos) << r.err;
    // parse throws on text that is not JSON, so the warning must have stayed out of the output
    // stream.
    EXPECT_TRUE(nlohmann::json::parse(r.out).is_object()) << "the game ran on its in-memory store";
    EXPECT_FALSE(std::filesystem::exists(folder / "file" / "lanestrike"));
}

TEST(AppRun, AMalformedDataFileStopsTheStartNamingTheFile) {
    const auto folder = freshFolder("baddata");
    // The test works on a copy, because the next step damages a file that other tests also load.
    std::filesystem::copy(LANESTRIKE_ASSETS_DIR, folder / "assets", std::filesystem::copy_options::recursive);
    // The text stops inside an open array, so it fails in the JSON parser and not in a later check
    // of its contents.
    std::ofstream(folder / "assets" / "data" / "roster.json", std::ios::trunc) << "{\"charList\": [";
    const ScopedEnvironment assets("LANESTRIKE_ASSETS", (folder / "assets").c_str());
    AppOptions o = headless(folder / "data");
    o.frames = 3;
    const Finished r = run(o);
    EXPECT_EQ(r.code, App::cannotRun);
    EXPECT_NE(r.err.find("roster.json"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("parse error"), std::string::npos) << r.err;
}

// A modded copy of the assets with a picture and a sound taken away: the game says which files and plays on.
TEST(AppRun, AMissingPictureOrSoundIsReportedByItsFileAndTheGameRuns) {
    const auto folder = freshFolder("nopicture");
    std::filesystem::copy(LANESTRIKE_ASSETS_DIR, folder / "assets", std::filesystem::copy_options::recursive);
    const auto gone = folder / "assets" / "art" / "ui" / "logo.svg";
    // remove returns false when there was no such file, so a renamed asset stops the test here and
    // not at a puzzling log check below.
    ASSERT_TRUE(std::filesystem::remove(gone));
    const auto silent = folder / "assets" / "sound" / "music_menu.ogg";
    ASSERT_TRUE(std::filesystem::remove(silent));
    const ScopedEnvironment assets("LANESTRIKE_ASSETS", (folder / "assets").c_str());
    AppOptions o = headless(folder / "data");
    o.frames = 3;
    // The missing files are reported in the log on the process's stderr, which r.err does not
    // contain.
    testing::internal::CaptureStderr();
    const Finished r = run(o);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.code, App::done) << r.err;
    EXPECT_NE(log.find("cannot read " + gone.string()), std::string::npos) << log;
    EXPECT_NE(log.find("cannot read " + silent.string()), std::string::npos) << log;
}

TEST(AppRun, ABadAdSettingIsReportedOnce) {
    const auto folder = freshFolder("badad");
    const ScopedEnvironment failures("LANESTRIKE_AD_FAILURE_RATE", "2");
    AppOptions o = headless(folder / "data");
    o.frames = 1;
    testing::internal::CaptureStderr();
    const Finished r = run(o);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.code, App::done) << r.err;
    const std::string line = "LANESTRIKE_AD_FAILURE_RATE is \"2\"";
    const auto first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    // Searching again from one character past the first hit finds any repeat; npos means the line
    // appeared exactly once.
    EXPECT_EQ(log.find(line, first + 1), std::string::npos) << log;
}

// By default stderr carries only problems; --verbose adds the game's diagnostic lines, the ad events among them.
TEST(AppRun, TheLogIsQuietUnlessAskedToBeVerbose) {
    const auto folder = freshFolder("verbose");
    // Each pass gets its own data folder, so the verbose run also starts from a first launch and
    // not from what the quiet run stored.
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "default");
        AppOptions o = headless(folder / (verbose ? "loud" : "quiet"));
        // Two seconds of game time at 60 frames a second, enough for the ad event checked below to
        // arrive.
        o.frames = 120;
        o.verbose = verbose;
        testing::internal::CaptureStderr();
        const Finished r = run(o);
        // Reading the capture also ends it; gtest allows one stderr capture at a time, so this
        // must happen before the next pass starts another.
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.code, App::done) << r.err;
        // Comparing with the flag covers both directions: the line must be there when verbose and
        // absent when not.
        EXPECT_EQ(log.find("HandleInterstitialLoaded event received.") != std::string::npos, verbose) << log;
        EXPECT_EQ(log.find("random seed 7") != std::string::npos, verbose) << log;
        if (!verbose) {
            EXPECT_EQ(log, "");
        }
    }
}

TEST(DataDirectory, FollowsTheDesktopsDataFolder) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        Env env;
        std::optional<std::filesystem::path> folder;
    };
    // XDG_DATA_HOME counts only when it is an absolute path. An empty or relative value falls back
    // to .local/share under HOME, as if it were unset, and with neither variable there is no
    // folder at all.
    for (const Case& c : {Case{{{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}, "/data/lanestrike"},
                          Case{{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/lanestrike"},
                          Case{{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/p"}}, "/home/p/.local/share/lanestrike"},
                          Case{{{"HOME", "/home/p"}}, "/home/p/.local/share/lanestrike"},
                          Case{{}, std::nullopt}}) {
        // Stands in for the real environment, so the test changes no variables. A variable set to
        // "" is returned as present, which keeps the empty case distinct from the missing one.
        const auto lookup = [&](std::string_view name) -> std::optional<std::string> {
            if (const auto found = c.env.find(std::string(name)); found != c.env.end()) return found->second;
            return std::nullopt;
        };
        EXPECT_EQ(app::DataDirectory::standard(lookup), c.folder);
    }
}

// While one copy of the game holds a saved game, a second copy on the same folder stops with exit 1 and
// writes nothing to it; a dump may still read it; a copy on a folder of its own runs as usual.
TEST(AppRun, ASecondCopyOnTheSameSavedGameStops) {
    const auto folder = freshFolder("second");
    {
        auto store = engine::SqlitePreferenceStore::open(folder / "prefs.sqlite3", nullptr);
        store->setInt("VARNO_COINS", 650);
    }
    {
        // The test itself plays the first copy, which is why the message below must carry this
        // process's own id. The lock has to keep out a second holder even within one process, and
        // it lasts until the end of this block.
        app::DataDirectory::LockResult first = app::DataDirectory::lock(folder);
        ASSERT_TRUE(first.lock) << first.error;
        AppOptions second = headless(folder);
        second.frames = 3;
        const Finished r = run(second);
        EXPECT_EQ(r.code, App::cannotRun);
        EXPECT_NE(r.err.find("is in use by another copy of the game (process " + std::to_string(::getpid()) + ")"),
                  std::string::npos)
            << r.err;
        // The first line break must be the last character. An empty message would pass this
        // comparison, both sides being npos, but the check above has ruled that out.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;

        AppOptions dump;
        dump.dataDir = folder;
        dump.dumpPrefs = true;
        const Finished dumped = run(dump);
        EXPECT_EQ(dumped.code, App::done) << dumped.err;
        // An exact match on one key is a strict test, since a game that got as far as the menu
        // would have seeded more.
        EXPECT_EQ(dumped.out, "{\"VARNO_COINS\":650}\n") << "the second copy wrote nothing";

        AppOptions elsewhere = headless(folder / "own");
        elsewhere.frames = 3;
        // The lock belongs to one folder, so this run succeeds while the first lock is still held.
        EXPECT_EQ(run(elsewhere).code, App::done);
    }
    AppOptions after = headless(folder);
    after.frames = 3;
    const Finished r = run(after);
    EXPECT_EQ(r.code, App::done) << "the folder is free once the first copy is gone: " << r.err;
}

// --dump-prefs alone only reads: where there is no store to read it says so and exits 1, making nothing and
// moving nothing.
TEST(AppDumpPrefs, AloneItNeverWrites) {
    const auto folder = freshFolder("dumpnothing");
    AppOptions missing;
    missing.dataDir = folder / "none";
    missing.dumpPrefs = true;
    const Finished none = run(missing);
    EXPECT_EQ(none.code, App::cannotRun);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("no saved game"), std::string::npos) << none.err;
    EXPECT_FALSE(std::filesystem::exists(folder / "none"));

    std::ofstream(folder / "prefs.sqlite3") << "not a store";
    AppOptions damaged;
    damaged.dataDir = folder;
    damaged.dumpPrefs = true;
    const Finished bad = run(damaged);
    EXPECT_EQ(bad.code, App::cannotRun);
    EXPECT_NE(bad.err.find("not a valid store"), std::string::npos) << bad.err;
    std::vector<std::string> names;
    // The listing covers the folder after both dumps. With one expected name the unspecified order
    // of directory_iterator does not matter.
    for (const auto& item : std::filesystem::directory_iterator(folder)) names.push_back(item.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"prefs.sqlite3"}) << "nothing moved aside, no lock, no journal";
}
