/*
 * Opens the sounds named in the folder's list and hands them out by name. The constructor works in
 * two passes: it first cleans and checks the list's lines, then opens each accepted file as a
 * clip. A refused line or a file that won't open is reported and skipped, so the other sounds
 * still load.
 */
#include "content/sound/SoundBank.h"

#include "platform/audio/ClipFile.h"
#include "platform/engine/AssetFolder.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace content {

SoundBank::SoundBank(Reporter report) : SoundBank(folder(), std::move(report)) {}

SoundBank::SoundBank(const std::filesystem::path& folder, Reporter report) {
    if (!report) report = [](std::string_view message) { engine::logWarning(std::string(message)); };
    const std::filesystem::path list = folder / listName;
    std::string text, error;
    if (!engine::readWholeFile(list, text, error)) {
        report("sound: cannot read " + list.string() + " (" + error + "); the game plays no sounds");
        return;
    }
    std::vector<std::string> listed;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string line = text.substr(at, end - at);
        at = end + 1;
        line.erase(0, line.find_first_not_of(" \t"));
        // For a line with nothing but blanks the search finds nothing, and npos + 1 wraps round to
        // 0, so the whole line is erased and skipped below.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty() || line.starts_with('#')) continue;
        // A listed name stays inside the sound folder.
        if (line.find('/') != std::string::npos || line.find('\\') != std::string::npos || line.starts_with('.')) {
            report("sound: " + list.string() + ": \"" + line + "\" is not a file name in the sound folder; left out");
            continue;
        }
        // Clips are found without their ending, so "hit.wav" and "hit.ogg" would both be "hit";
        // the first listed wins, even if its file then fails to open.
        const std::string name = std::filesystem::path(line).stem().string();
        if (std::any_of(listed.begin(), listed.end(),
                        [&](const std::string& l) { return std::filesystem::path(l).stem().string() == name; })) {
            report("sound: " + list.string() + ": a second sound named \"" + name + "\"; left out");
            continue;
        }
        listed.push_back(std::move(line));
    }

    // Only the files' headers are read now: an effect's samples are read the first time it plays, the music
    // is streamed as it plays.
    for (const std::string& line : listed) {
        const std::filesystem::path file = folder / line;
        std::string name = file.stem().string();
        const std::string silent = "\"" + name + "\" stays silent";
        // Captures copies, not references, because the clip may call this long after the
        // constructor has returned.
        const auto unreadable = [report, file, silent](const std::string& why) {
            report("sound: cannot read " + file.string() + " (" + why + "); " + silent);
        };
        engine::ClipFile::Result opened = engine::ClipFile::open(file, name, unreadable);
        if (!opened.clip) {
            unreadable(opened.error);
            continue;
        }
        // Copied here before the next line moves the name away. Only opened clips get this far, so
        // names_ and clips_ hold the same names.
        names_.push_back(name);
        clips_.emplace(std::move(name), std::make_shared<const engine::AudioClip>(std::move(*opened.clip)));
    }
}

std::filesystem::path SoundBank::folder() { return engine::assetFolder("sound"); }

engine::ClipHandle SoundBank::clip(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace content
