#include "content/sound/SoundBank.h"

#include "platform/audio/ClipFile.h"
#include "platform/engine/AssetFolder.h"
#include "platform/engine/Log.h"

#include "platform/engine/Compat.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <system_error>
#include <thread>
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
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.empty() || line.starts_with('#')) continue;
        // A listed name stays inside the sound folder.
        if (line.find('/') != std::string::npos || line.find('\\') != std::string::npos || line.starts_with('.')) {
            report("sound: " + list.string() + ": \"" + line + "\" is not a file name in the sound folder; left out");
            continue;
        }
        const std::string name = std::filesystem::path(line).stem().string();
        if (std::any_of(listed.begin(), listed.end(),
                        [&](const std::string& l) { return std::filesystem::path(l).stem().string() == name; })) {
            report("sound: " + list.string() + ": a second sound named \"" + name + "\"; left out");
            continue;
        }
        listed.push_back(std::move(line));
    }

    // Decoding the files is most of the game's start: a few threads share them where threads can be started
    // (the browser build has none, and reads them all on this one).
    std::vector<engine::ClipFile::Result> read(listed.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i; (i = next++) < listed.size();)
            read[i] = engine::ClipFile::read(folder / listed[i], std::filesystem::path(listed[i]).stem().string());
    };
    {
        std::vector<engine::compat::JoiningThread> helpers;
        try {
            for (unsigned k = 1; k < std::min(4u, std::thread::hardware_concurrency()); ++k) helpers.emplace_back(work);
        } catch (const std::system_error&) {
        }
        work();
    }
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const std::filesystem::path file = folder / listed[i];
        std::string name = file.stem().string();
        if (!read[i].clip) {
            report("sound: cannot read " + file.string() + " (" + read[i].error + "); \"" + name + "\" stays silent");
            continue;
        }
        names_.push_back(name);
        clips_.emplace(std::move(name), std::make_shared<const engine::AudioClip>(std::move(*read[i].clip)));
    }
}

std::filesystem::path SoundBank::folder() { return engine::assetFolder("sound"); }

engine::ClipHandle SoundBank::clip(std::string_view name) const {
    const auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace content
