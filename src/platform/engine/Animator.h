#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Sprite.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// A state machine of sprite clips driven by integer parameters: the state shown is the first whose
// parameter has its value ("Condition" = 2 shows the clip of the state for 2), else the default state.
// Each frame it shows the clip's current picture on the object's sprite renderer.
class Animator : public Behaviour {
public:
    struct State {
        std::string name;
        std::string parameter = "Condition";
        int value = 0;
        std::vector<Sprite> frames;
        float framesPerSecond = 8;
        bool loop = true;
    };

    std::vector<State> states;
    int defaultState = 0;

    void setInteger(const std::string& parameter, int value) { parameters_[parameter] = value; }
    int getInteger(const std::string& parameter) const;
    // The state shown now, or null when there are no states.
    const State* currentState() const;

    void update() override;

private:
    std::map<std::string, int> parameters_;
    int shown_ = -1;
    float stateTime_ = 0;
};

}  // namespace engine
