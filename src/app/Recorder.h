#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine {
class Runtime;
class SceneObject;
}  // namespace engine

namespace app {

// What the player did in one run, as a script the runner plays back (--record FILE): the seed first, then
// every button press by its object name, in the frame it happened, with `frames N` between them. Played
// back headless with that seed, it gives the same saved game and the same last frame.
class Recorder {
public:
    // Opens the file for writing; failed() says when it cannot be.
    Recorder(const std::filesystem::path& file, std::uint32_t seed);
    ~Recorder();
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    bool failed() const { return !out_; }
    // Watches the runtime's button presses from now on.
    void watch(engine::Runtime& runtime);
    // Writes the frames run since the last press, so the replay ends on the same frame; false when the file
    // could not be written in full.
    bool finish();

private:
    void pressed(const engine::SceneObject& button);
    void writePending();

    std::ofstream out_;
    engine::Runtime* runtime_ = nullptr;
    std::uint64_t written_ = 0;          // the frames the script has run so far
    std::uint64_t pendingFrame_ = 0;     // the frame of the presses not written yet
    std::vector<std::string> pending_;   // the presses of that frame, in order
    bool finished_ = false;
};

}  // namespace app
