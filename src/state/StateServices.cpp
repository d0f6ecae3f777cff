#include "state/StateServices.h"

#include "audio/SoundManager.h"
#include "content/sound/SoundBank.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Runtime.h"
#include "state/CharacterData.h"
#include "state/CoinManager.h"
#include "state/GameData.h"
#include "state/SkillManager.h"
#include "state/SpriteManager.h"

#include <string>

namespace game {

namespace {

using Sound = Varno::SoundManager::Sound;

Sound sound(const content::SoundBank& bank, const std::string& name) { return Sound{bank.clip(name)}; }

void fillSounds(Varno::SoundManager& manager, const GameData& data, const content::SoundBank& bank) {
    manager.background = sound(bank, "music_menu");
    manager.bgInGame = sound(bank, "music_battle");
    manager.button = sound(bank, "button");
    manager.coin = sound(bank, "click");
    manager.gameOver = sound(bank, "gameOver");
    manager.tick = sound(bank, "tick");
    manager.refused = sound(bank, "refused");
    manager.rewarded = sound(bank, "rewarded");
    manager.unlock = sound(bank, "unlock");
    manager.explore = sound(bank, "explore");
    manager.skill2 = sound(bank, "skill2");
    manager.skill3 = sound(bank, "skill3");
    manager.skill4 = sound(bank, "skill4");
    manager.listPlayerSound.clear();
    for (int hero = 0; hero < data.heroCount(); ++hero) {
        const std::string name = "hero" + std::to_string(hero) + "_";
        Varno::SoundManager::PlayerSound voice;
        voice.die = sound(bank, name + "die");
        voice.beginRound = sound(bank, name + "beginRound");
        voice.unlock = sound(bank, name + "unlock");
        voice.completeRound1 = sound(bank, "win");
        voice.completeRound2 = sound(bank, "win");
        voice.hit1 = sound(bank, "hit");
        voice.hit2 = sound(bank, "hit");
        voice.skill = sound(bank, "skill2");
        manager.listPlayerSound.push_back(std::move(voice));
    }
    manager.listBossSound.clear();
    for (int planet = 0; planet < data.planetCount(); ++planet) {
        const std::string name = "boss" + std::to_string(planet) + "_";
        manager.listBossSound.push_back({sound(bank, name + "begin"), sound(bank, name + "dead")});
    }
}

}  // namespace

void StateServices::create(engine::Runtime& runtime, const GameData& data, const content::ArtLibrary& art,
                           const content::SoundBank& sounds) {
    runtime.createObject("CharacterData").add<CharacterData>().useSceneData(data.roster, data.bosses);

    runtime.createObject("SpriteManager").add<SpriteManager>().fill(data, art);

    auto& wallet = runtime.createObject("CoinManager").add<Varno::CoinManager>();
    wallet.initialCoins = data.wallet.initialCoins;
    wallet.initialDiamons = data.wallet.initialDiamons;

    engine::SceneObject& audio = runtime.createObject("SoundManager");
    audio.add<engine::AudioSource>();
    fillSounds(audio.add<Varno::SoundManager>(), data, sounds);
}

void StateServices::createSkillManager(engine::Runtime& runtime, const GameData& data, const content::ArtLibrary& art) {
    runtime.createObject("SkillManager").add<SkillManager>().fill(runtime, data, art);
}

}  // namespace game
