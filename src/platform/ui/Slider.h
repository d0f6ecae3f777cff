#pragma once

#include "platform/engine/Component.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace engine::ui {

// A horizontal slider; its value always lies between its minimum and maximum.
class Slider : public Component {
public:
    bool interactable = true;
    bool wholeNumbers = false;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    // Setting the range keeps the value inside it.
    void setRange(float minValue, float maxValue);
    void setMaxValue(float maxValue) { setRange(min_, maxValue); }
    void setMinValue(float minValue) { setRange(minValue, max_); }

    float value() const { return value_; }
    // Clamps into the range; listeners hear of a change only.
    void setValue(float value);
    // The value as a fraction of the range, 0 when the range is empty.
    float normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }
    void setNormalizedValue(float t) { setValue(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

    void addListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

private:
    float clamped(float v) const;
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace engine::ui
