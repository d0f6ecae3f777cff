#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "state/ManualSingletonMono.h"
#include "state/SkillPrefab.h"

#include <vector>

namespace game {

// The battle's catalogue of figure and effect templates, a scene singleton of "PlayTest". Lists are indexed
// by hero id or planet index; rows by form or by skill.
class SkillManager : public ManualSingletonMono<SkillManager> {
public:
    std::vector<SkillPrefab> playerList;        // hero id, by form: the hero's animated figure
    std::vector<SkillPrefab> listSkillBoss;     // planet: 0 the boss's burst shot, 1 its beam, 2 its third attack
    std::vector<SkillPrefab> listSkillPlayer;   // hero id, by skill: the shot or beam of each skill
    std::vector<engine::Ref<engine::SceneObject>> effSaiyaList;   // aura index: the aura under the hero
    engine::Ref<engine::SceneObject> effSkill1;     // hit flash of the hero's shots
    engine::Ref<engine::SceneObject> effBossDied;   // explosion of the boss and boss-tagged opponents
    engine::Ref<engine::SceneObject> effShitBay;    // explosion of an ordinary opponent
    engine::Ref<engine::SceneObject> effUfo;        // explosion of a UFO
    engine::Ref<engine::SceneObject> coin;          // the coin a dying opponent may drop
};

}  // namespace game
