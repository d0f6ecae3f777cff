#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"
#include "state/ManualSingletonMono.h"
#include "state/Records.h"

namespace engine { class Collider; }

namespace game {

// The hero of the battle: stands on a grid of three lanes by three columns at the left of the field, jumps
// between cells, fires up to four skills, counts its score, regenerates mana, picks up beans and coins and
// is defeated when its health runs out. The heads-up display's buttons call the moves and the skills.
class PlayerControl : public ManualSingletonMono<PlayerControl> {
public:
    enum class _position : int { bot = 1, mid = 2, top = 3 };
    enum class _horizontal : int { left = 1, mid = 2, right = 3 };
    enum class status : int { skill1 = 0, skill2 = 1, skill3 = 2, skill4 = 3, run = 4 };
    enum class saiyan : int { nor = 0, saiyan = 1 };

    // The grid: lane heights (bot, mid, top) and column x (left, mid, right), local to the hero's parent.
    static constexpr float laneY[3] = {-2.1f, -0.3f, 1.5f};
    static constexpr float columnX[3] = {-5.74f, -3.64f, -1.54f};
    static constexpr float manaRegen = 5;
    static constexpr engine::Color normalTint{0.76f, 0.89f, 1, 1};
    static constexpr engine::Color saiyanTint{1, 0.75f, 0.3f, 1};

    // Battle-wide counters, reset when the hero starts.
    static inline bool die = false;
    static inline int countUFO = 0;
    static inline int countEnemy = 0;
    static inline int countBossdie = 0;
    static inline int countSaiyan = 0;
    static inline engine::Ref<PlayerControl> Player;

    float heart = 0;
    float mana = 0;
    float score = 0;
    _position _pos = _position::mid;
    _horizontal _hor = _horizontal::mid;
    status _stt = status::run;
    saiyan _sai = saiyan::nor;
    float manaSkill1 = 0;
    float manaSkill2 = 0;
    float manaSkill3 = 0;
    float manaSkill4 = 0;
    bool callSpawn = false;
    float timesai = 0;   // read from "saiyan" at start; the battle does not use it

    // Scene values.
    engine::Ref<engine::SceneObject> circleEffect;   // charging circle; muzzle of skills 1 to 3
    engine::Ref<engine::SceneObject> skill1;         // shown while skill 1 or 2 runs
    engine::Ref<engine::SceneObject> EffSkillKame;   // muzzle of skill 4
    engine::Ref<engine::SceneObject> EffSaiyan;
    engine::Ref<engine::SceneObject> EffNor;
    engine::Ref<engine::AudioSource> audiS;          // plays the move sound
    engine::Ref<engine::SceneObject> panelCompleted;
    int minObjectSkill = 3;
    int maxObjectSkill = 6;
    float timeDelaySkill1 = 0.35f;
    float timeDelaySkill2 = 0.4f;
    float timeDelaySkill3 = 1.5f;
    float timeDelaySkill4 = 1.5f;

    void Up();
    void Down();
    void Left();
    void Right();
    void Skill1();
    void Skill2();
    void Skillkame();
    void Skill4();
    // 0 NORMAL, 1 CHAMP, 2 any other level.
    int CheckEffect(const Character& c) const;
    // The mana skill `skill` (1 to 4) costs; skill 1 is never charged.
    float manaCost(int skill) const;
    // Whether a press of the skill would be refused for want of mana (in the transformed form mana is free).
    bool manaShort(int skill) const;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    // The animation state machine of the hero's body (spawned at start).
    engine::Ref<engine::Animator> animator() const { return playerAnim; }

private:
    void SetupPlayer(const Character& c);
    void move(bool allowed, int lanes, int columns);
    // The skill gate: refused while the hero is dead or busy.
    bool free() const;
    // The mana test of skills 2 to 4; spends the cost when it passes, and says why on the skill's button when
    // it does not.
    bool pay(int skill);
    void setCondition(int value);
    engine::Vec3 muzzle(const engine::Ref<engine::SceneObject>& at) const;
    // A copy of the hero's skill template at the position, or null when the catalogue has none.
    engine::SceneObject* spawnSkill(int index, engine::Vec3 at);
    float skillDamage(int index) const;

    engine::Sequence PushScore();
    engine::Sequence PushMana();
    engine::Sequence PushGameOverPanel();
    engine::Sequence DelaySkill1();
    engine::Sequence DelaySkill2();
    engine::Sequence DelayKameSkill();
    engine::Sequence DelaySkill4();

    bool _canmoveUp = true;
    bool _canmoveDown = true;
    bool _canmoveLeft = true;
    bool _canmoveRight = true;
    int posChar = 0;
    engine::Ref<engine::Animator> playerAnim;
};

}  // namespace game
