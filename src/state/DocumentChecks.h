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
    // Texts shown on screen, in characters: far above anything the game writes, and small enough to draw.
    static constexpr std::size_t maxNameLength = 256;    // a hero's or a skill's name
    static constexpr std::size_t maxInfoLength = 2000;   // a hero's info text

    // At least one hero; ids equal positions; 3 or 4 skills each; names and info texts within their
    // lengths; every price (unlock, health, mana, skill upgrade) 0 or more.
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
