#pragma once

#include "platform/engine/Ref.h"

#include <map>
#include <vector>

namespace engine::detail {

// While a hierarchy is being copied, records every reference copied along with it; afterwards, references
// that pointed into the original hierarchy are pointed at the matching copies.
class CloneContext {
public:
    CloneContext();
    ~CloneContext();
    CloneContext(const CloneContext&) = delete;
    CloneContext& operator=(const CloneContext&) = delete;

    static CloneContext* active();

    void map(const SceneObject& original, SceneObject& copy) { copies_[&original] = &copy; }
    void noteCopy(RefBase& ref);
    void forget(RefBase& ref);
    // Ends the recording and re-points the references.
    void finish();

private:
    std::map<const SceneObject*, SceneObject*> copies_;
    std::vector<RefBase*> refs_;
    CloneContext* previous_;
    bool recording_ = true;
};

}  // namespace engine::detail
