/*
 * Turns the button presses of a running game into script lines. watch() hooks the runtime,
 * pressed() gathers the names of one frame, and writePending() writes them once a press in another
 * frame or finish() closes the group. written_ holds the frame the script has reached, from which
 * the gaps are counted. The last group reaches the file only through finish(); the destructor just
 * unhooks.
 */
#include "app/Recorder.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"

namespace app {

Recorder::Recorder(const std::filesystem::path& file, std::uint32_t seed) : out_(file, std::ios::trunc) {
    out_ << "# A recorded run of Lanestrike. Replay it headless, where every frame is 1/60 s:\n"
            "#   lanestrike --headless --script " << file.filename().string() << "\n"
         << "seed " << seed << '\n';
}

Recorder::~Recorder() {
    // The watcher holds this object's address, so it must go first; the runtime has to outlive the
    // recorder.
    if (runtime_) runtime_->setPressWatcher({});
}

void Recorder::watch(engine::Runtime& runtime) {
    runtime_ = &runtime;
    // Gaps count from here: watched from frame 10, a first press in frame 15 writes "frames 4"
    // before it.
    written_ = runtime.clock().frameCount;
    runtime.setPressWatcher([this](const engine::SceneObject& button) { pressed(button); });
}

void Recorder::pressed(const engine::SceneObject& button) {
    const std::uint64_t frame = runtime_->clock().frameCount;
    if (!pending_.empty() && frame != pendingFrame_) writePending();
    pendingFrame_ = frame;
    // The replay presses the first active button of that name: say so when that is another one.
    const engine::SceneObject* first = nullptr;
    for (const engine::SceneObject* o : runtime_->sceneObjects())
        if (o->name == button.name && o->activeInHierarchy() && o->get<engine::ui::Button>()) {
            first = o;
            break;
        }
    // Also true when no active button of that name was found, as first is then null.
    if (first != &button)
        engine::logWarning("record: the press on \"" + button.name +
                           "\" went to a button that shares its name with one before it; the replay may differ");
    pending_.push_back(button.name);
}

// The presses of one frame: `frames` up to the frame before, then the presses, the last one running the frame.
void Recorder::writePending() {
    if (pending_.empty()) return;
    // The closing click runs a frame itself, hence the one less: from 10 to a press in 13 gives
    // "frames 2", and a press in 11 needs no line.
    if (pendingFrame_ > written_ + 1) out_ << "frames " << pendingFrame_ - written_ - 1 << '\n';
    for (std::size_t i = 0; i < pending_.size(); ++i)
        out_ << (i + 1 == pending_.size() ? "click " : "press ") << pending_[i] << '\n';
    written_ = pendingFrame_;
    pending_.clear();
}

bool Recorder::finish() {
    // A second call only repeats the verdict; the closing frames must not be written twice.
    if (finished_) return static_cast<bool>(out_);
    finished_ = true;
    writePending();
    const std::uint64_t last = runtime_ ? runtime_->clock().frameCount : written_;
    if (last > written_) out_ << "frames " << last - written_ << '\n';
    out_.flush();
    return static_cast<bool>(out_);
}

}  // namespace app
