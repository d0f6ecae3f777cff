/*
 * Installs a "C" locale for the calling thread and later reinstates the previous one before
 * freeing its own, since a locale in use must not be freed.
 */
#include "platform/engine/CLocaleScope.h"

namespace engine {

CLocaleScope::CLocaleScope() : own_(newlocale(LC_ALL_MASK, "C", nullptr)) {
    if (own_) previous_ = uselocale(own_);
}

CLocaleScope::~CLocaleScope() {
    if (!own_) return;
    uselocale(previous_);
    freelocale(own_);
}

}  // namespace engine
