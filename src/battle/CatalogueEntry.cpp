/*
 * Range check behind both catalogueEntry overloads: an index outside the list costs a warning and
 * a false result, not an out-of-bounds read.
 */
#include "battle/CatalogueEntry.h"

#include "platform/engine/Log.h"

#include <string>

namespace game {

bool inCatalogue(std::size_t size, int index, std::string_view what) {
    if (index >= 0 && static_cast<std::size_t>(index) < size) return true;
    engine::logWarning(std::string(what) + " has no entry " + std::to_string(index) + " (it has " +
                       std::to_string(size) + ")");
    return false;
}

}  // namespace game
