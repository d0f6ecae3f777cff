/*
 * Gives each hero its own shared record on the way in: a JSON read allocates a new one instead of
 * writing through the old pointer, and deepCopy duplicates a whole roster.
 */
#include "state/Records.h"

namespace game {

void to_json(engine::json::Json& out, const CharacterRef& hero) { to_json(out, *hero); }

void from_json(const engine::json::Json& in, CharacterRef& hero) {
    Character read;
    // Read into a local, so hero keeps its old record if the read throws.
    from_json(in, read);
    hero = std::make_shared<Character>(std::move(read));
}

ListChar deepCopy(const ListChar& roster) {
    ListChar copy;
    copy.version = roster.version;
    copy.charList.reserve(roster.charList.size());
    for (const CharacterRef& hero : roster.charList) copy.charList.push_back(std::make_shared<Character>(*hero));
    return copy;
}

}  // namespace game
