#pragma once

#include "platform/engine/Ref.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SceneObject;

// Templates by name, kept across scene loads, for the game to copy with instantiate.
class ResourceStore {
public:
    void add(const std::string& name, SceneObject& templateObject);
    // The template, or null (with a log line) when there is none of that name.
    SceneObject* load(std::string_view name) const;
    bool has(std::string_view name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Ref<SceneObject>, std::less<>> templates_;
};

}  // namespace engine
