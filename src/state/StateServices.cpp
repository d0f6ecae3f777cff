/*
 * Creates the components that hold the game's state, each on its own root object of the runtime,
 * and copies the scene data's values into them. The roster, bosses and starting balances are
 * filled in here, while the sprite and sound catalogues go back to the caller as references, still
 * to be filled.
 */
#include "state/StateServices.h"

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Runtime.h"
#include "state/CharacterData.h"
#include "state/CoinManager.h"
#include "state/GameData.h"
#include "state/SkillManager.h"
#include "state/SpriteManager.h"

namespace game {

StateServices::Catalogues StateServices::create(engine::Runtime& runtime, const GameData& data) {
    runtime.createObject("CharacterData").add<CharacterData>().useSceneData(data.roster, data.bosses);

    auto& sprites = runtime.createObject("SpriteManager").add<SpriteManager>();

    auto& wallet = runtime.createObject("CoinManager").add<Varno::CoinManager>();
    wallet.initialCoins = data.wallet.initialCoins;
    wallet.initialDiamons = data.wallet.initialDiamons;

    engine::SceneObject& audio = runtime.createObject("SoundManager");
    // The audio source goes on first, so it is already on the object when SoundManager is added to
    // it.
    audio.add<engine::AudioSource>();
    return {sprites, audio.add<Varno::SoundManager>()};
}

SkillManager& StateServices::createSkillManager(engine::Runtime& runtime) {
    return runtime.createObject("SkillManager").add<SkillManager>();
}

}  // namespace game
