// Re-makes the game's sounds from their scores: renders every sound of Scores.cpp into SOUND_FOLDER, the
// music loops as <name>.ogg and the effects as <name>.wav (16-bit mono at the synthesiser's rate), and lists
// them in SOUND_FOLDER/sounds.txt.
//
//   lanestrike-soundgen SOUND_FOLDER [NAME_PREFIX]...
//
// The files in assets/sound are the sounds the game ships, and they may be replaced by recordings. With name
// prefixes only the sounds whose names start with one of them are written; the list keeps its other lines.
#include "content/sound/SoundBank.h"
#include "platform/engine/AssetFolder.h"
#include "soundgen/ClipWriter.h"
#include "soundgen/Scores.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

// Good enough to hear no difference from the synthesiser's own output, a few hundred kilobytes a minute.
constexpr float musicQuality = 0.5f;

bool isMusic(const std::string& name) { return name.starts_with("music_"); }

bool write(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    out.close();
    if (out && !bytes.empty()) return true;
    std::cerr << "lanestrike-soundgen: cannot write " << file.string() << '\n';
    return false;
}

// Every clip is independent of the others, so they are spread over the cores. Each worker takes the next
// clip not yet taken; the result is the same whatever the number of workers.
std::vector<soundgen::Rendered> renderAll(const std::vector<soundgen::NamedScore>& jobs) {
    std::vector<soundgen::Rendered> clips(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        const soundgen::Synth synth;
        for (std::size_t i; (i = next++) < jobs.size();) clips[i] = synth.render(jobs[i].name, jobs[i].score);
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    for (unsigned i = 1; i < std::min<std::size_t>(cores, jobs.size()); ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;   // no more threads to be had: this thread does the rest
        }
    }
    work();
    return clips;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: lanestrike-soundgen SOUND_FOLDER [NAME_PREFIX]...\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::vector<std::string> prefixes(argv + 2, argv + argc);
    std::vector<soundgen::NamedScore> jobs = soundgen::scores();
    std::erase_if(jobs, [&prefixes](const soundgen::NamedScore& job) {
        return !prefixes.empty() && std::none_of(prefixes.begin(), prefixes.end(),
                                                 [&job](const std::string& p) { return job.name.starts_with(p); });
    });

    const std::filesystem::path listFile = folder / content::SoundBank::listName;
    std::string list, error;
    if (std::filesystem::exists(listFile) && !engine::readWholeFile(listFile, list, error)) {
        std::cerr << "lanestrike-soundgen: cannot read " << listFile.string() << " (" << error << ")\n";
        return 1;
    }
    if (list.empty()) list = "# The sound files the game reads, one a line; a sound's name is its file name without the ending.\n";
    if (!list.ends_with('\n')) list += '\n';
    std::error_code made;
    std::filesystem::create_directories(folder, made);

    for (const soundgen::Rendered& clip : renderAll(jobs)) {
        const std::string file = clip.name + (isMusic(clip.name) ? ".ogg" : ".wav");
        const std::string bytes = isMusic(clip.name) ? soundgen::oggFile(clip.samples, clip.sampleRate, musicQuality)
                                                     : soundgen::wavFile(soundgen::toPcm16(clip.samples), clip.sampleRate);
        if (!write(folder / file, bytes)) return 1;
        if (list.find("\n" + file + "\n") == std::string::npos) list += file + "\n";
    }
    if (!write(listFile, list)) return 1;
    std::cout << "lanestrike-soundgen: wrote " << jobs.size() << " sounds to " << folder.string() << '\n';
    return 0;
}
