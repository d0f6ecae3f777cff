#pragma once

namespace game {

// Whether the stage being played was already won before (its stored state is COMPLETED): the boss and the
// UFOs then hit harder.
bool stageReplayed();

}  // namespace game
