/*
 * Passes each new value or range through clamped and tells the listeners only when the held value
 * changes.
 */
#include "platform/ui/Slider.h"

#include <cmath>

namespace engine::ui {

float Slider::clamped(float v) const {
    // std::clamp would let a NaN through, and as it never equals itself, every later set would
    // look like a change.
    if (std::isnan(v)) v = min_;
    v = std::clamp(v, min_, std::max(min_, max_));
    return wholeNumbers ? std::round(v) : v;
}

void Slider::setRange(float minValue, float maxValue) {
    min_ = minValue;
    max_ = std::max(minValue, maxValue);
    setValue(value_);
}

void Slider::setValue(float value) {
    const float v = clamped(value);
    if (v == value_) return;
    value_ = v;
    const auto listeners = listeners_;
    for (const auto& listener : listeners) listener(value_);
}

}  // namespace engine::ui
