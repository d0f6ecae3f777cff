#pragma once

#include "platform/engine/Sprite.h"
#include "state/ArraySprite.h"
#include "state/ManualSingletonMonoDontDestroyOnLoad.h"

#include <vector>

namespace game {

// The sprite catalogue, kept across scenes. Lists are indexed by hero id, planet index or stage index;
// rows by form (0 NORMAL, 1 CHAMP, 2 SUPER, see CharacterData::CheckPlayer) or by skill. Filled once from
// the game's pictures by the scene builders and never changed at run time.
class SpriteManager : public ManualSingletonMonoDontDestroyOnLoad<SpriteManager> {
public:
    std::vector<engine::Sprite> circleSprite;         // hero id: the charging circle of the beam skill
    std::vector<engine::Sprite> earthSprite;          // planet: the globe of the carousel
    std::vector<engine::Sprite> planet;               // planet: the large picture of the carousel and stage list
    std::vector<ArraySprite> stage;                   // planet: 0 an ordinary stage button, 1 the last stage's
    std::vector<engine::Sprite> boss;                 // planet: the boss portrait of the stage popup
    engine::Sprite lockImg;                           // the lock of a locked stage button
    std::vector<ArraySprite> avatarPlayer;            // hero id, by form: shop board portraits
    std::vector<ArraySprite> avatarFullPlayer;        // hero id, by form: full portraits
    std::vector<ArraySprite> skillPlayer;             // hero id, by skill: shop skill icons
    std::vector<ArraySprite> avatarPlayerGame;        // hero id, element 0: the battle sprite
    std::vector<engine::Sprite> botBG;                // ground strips of the battle background
    std::vector<engine::Sprite> mountainBG;           // mountain layers of the battle background
    std::vector<ArraySprite> mainBG;                  // planet, by stage: the stage's backdrop
    std::vector<ArraySprite> objectList;              // planet: decorations
    std::vector<ArraySprite> avatarBoardPlayer;       // hero id, by form: heads-up display portraits
    std::vector<engine::Sprite> avatarBoardBoss;      // planet: heads-up display boss portrait
    std::vector<engine::Sprite> kiPlayer;             // ki index: the ki flames of the hero selection
};

}  // namespace game
