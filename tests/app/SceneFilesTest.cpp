#include "TempFolder.h"

#include "app/Game.h"

#include <gtest/gtest.h>

#include <locale.h>
#include <stdlib.h>

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace {

// Tried as the process's own (glibc's newlocale keeps a little memory for good once LOCPATH is set).
bool commaDecimal(const char* name) {
    const bool comma = setlocale(LC_NUMERIC, name) && std::string(localeconv()->decimal_point) == ",";
    setlocale(LC_NUMERIC, "C");
    return comma;
}

// A locale that writes "1,5" for one and a half: one the machine has, or one made for the test with glibc's
// localedef from Debian's locale sources (the package "locales"), found through LOCPATH.
std::optional<std::string> commaDecimalLocale(const std::filesystem::path& folder) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (commaDecimal(name)) return name;
    const std::string made = (folder / "de_DE").string();
    const std::string command = "localedef --no-archive -i de_DE -f ISO-8859-1 '" + made + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0 && !std::filesystem::exists(made + "/LC_NUMERIC")) return std::nullopt;
    setenv("LOCPATH", folder.c_str(), 1);
    if (commaDecimal("de_DE")) return "de_DE";
    unsetenv("LOCPATH");
    return std::nullopt;
}

bool sameHeroes(const game::ListChar& a, const game::ListChar& b) {
    if (a.charList.size() != b.charList.size()) return false;
    for (std::size_t i = 0; i < a.charList.size(); ++i)
        if (!(*a.charList[i] == *b.charList[i])) return false;
    return true;
}

}  // namespace

// The scenes' files are read on a worker while SDL's video starts, and SDL's X11 keyboard start sets the
// process's locale to the player's for a moment. Switched to a comma decimal and back, again and again while
// the files are read, it must not change one number read from them (the heroes' real-valued stats among them).
TEST(SceneFiles, ReadAlikeWhileAnotherThreadSwitchesTheProcessToACommaDecimal) {
    const fixture::TempFolder folder("lanestrike-locale");
    const std::optional<std::string> comma = commaDecimalLocale(folder.path);
    if (!comma) GTEST_SKIP() << "no comma-decimal locale here, and none can be made (Debian's locales package)";

    const content::SceneContent::Files calm = content::SceneContent::Files::read();
    ASSERT_TRUE(calm.data.data) << calm.data.error;

    std::atomic<bool> reading{true};
    std::thread switcher([&] {
        while (reading) {
            setlocale(LC_ALL, comma->c_str());
            setlocale(LC_ALL, "C");
        }
    });
    for (int i = 0; i < 20; ++i) {
        const content::SceneContent::Files files = app::Game::readSceneFiles().get();
        if (!files.data.data) {
            ADD_FAILURE() << "read " << i << ": " << files.data.error;
            break;   // the switcher is stopped below either way
        }
        EXPECT_TRUE(sameHeroes(files.data.data->roster, calm.data.data->roster)) << "read " << i;
        EXPECT_EQ(files.data.data->bosses, calm.data.data->bosses) << "read " << i;
    }
    reading = false;
    switcher.join();
    setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}
