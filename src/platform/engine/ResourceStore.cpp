/*
 * Files template objects under names and hands them back as plain pointers. An entry whose object
 * has since been destroyed stays in the map but counts as missing.
 */
#include "platform/engine/ResourceStore.h"

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"

namespace engine {

// Adding a child keeps its whole hierarchy, as persistence goes to the root. Adding a name again
// replaces the reference; the earlier object is not destroyed.
void ResourceStore::add(const std::string& name, SceneObject& templateObject) {
    templateObject.runtime().dontDestroyOnLoad(templateObject);
    templates_[name] = templateObject.ref();
}

SceneObject* ResourceStore::load(std::string_view name) const {
    const auto it = templates_.find(name);
    if (it == templates_.end() || !it->second) {
        logError("no template named \"" + std::string(name) + "\" in the resource store");
        return nullptr;
    }
    return it->second.get();
}

bool ResourceStore::has(std::string_view name) const {
    const auto it = templates_.find(name);
    return it != templates_.end() && it->second;
}

std::vector<std::string> ResourceStore::names() const {
    std::vector<std::string> out;
    for (const auto& [name, ref] : templates_)
        if (ref) out.push_back(name);
    return out;
}

}  // namespace engine
