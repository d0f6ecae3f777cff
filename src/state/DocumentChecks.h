#pragma once

#include "state/Records.h"

#include <cstddef>
#include <string>

namespace game {

// What the game needs of its documents beyond their parsing: ids that equal list positions, and every list
// that other lists are indexed by as long as they are. Each check answers with the first problem found, in
// the document's own member names, or with an empty text when the document is fine.
class DocumentChecks {
public:
    // At least one hero; ids equal positions; 3 or 4 skills each.
    static std::string roster(const ListChar& roster);
    // One boss per planet, each with its three attacks.
    static std::string bosses(const ListBoss& bosses, std::size_t planetCount);
    // At least one planet, each with at least one stage; planet and stage ids equal positions.
    static std::string layout(const ListLoadStage& layout);
    // One progress entry per planet of the layout, with its id, holding one map entry per stage, with the
    // stage's id.
    static std::string progress(const ListDataPlanet& progress, const ListLoadStage& layout);
};

}  // namespace game
