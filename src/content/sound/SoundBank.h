#pragma once

#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Every sound of the game, read once from the sound folder: the files listed in its sounds.txt, one a line
// (blank lines and lines starting with '#' skipped), each a clip named by its file name without the ending:
// the menu and battle music loops, the interface clicks, skills, hits and deaths, per-hero and per-planet boss
// sounds. A listed file that cannot be read is reported, naming the file, and that sound stays silent. Only
// the files' headers are read at start: an effect's samples are read when it first plays (a file that cannot
// be read by then is reported then), the music is streamed from its file's bytes as it plays.
class SoundBank {
public:
    using Reporter = std::function<void(std::string_view message)>;

    static constexpr int heroCount = 10;
    static constexpr int planetCount = 6;
    static constexpr const char* listName = "sounds.txt";

    // Problems go to the reporter, or to the game's log without one; the clips keep it for their first play.
    explicit SoundBank(Reporter report = {});
    SoundBank(const std::filesystem::path& folder, Reporter report);

    // The game's sound folder: assets/sound, or the one under $LANESTRIKE_ASSETS.
    static std::filesystem::path folder();

    // nullptr for a name the bank does not have: such a sound stays silent.
    engine::ClipHandle clip(std::string_view name) const;
    // The clips that were read, in the order of the list.
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
    std::map<std::string, engine::ClipHandle, std::less<>> clips_;
};

}  // namespace content
