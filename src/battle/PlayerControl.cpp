/*
 * Carries the hero through a battle. start() resets the shared counters, takes the stats from the
 * roster and launches the score and mana loops; from then on update() places the hero on its grid
 * and turns lost health into the defeat. A skill press passes free(), and pay() where it costs
 * mana, then sets _stt and leaves a sequence to put it back to run; moves do not look at _stt, so
 * the hero can hop while a skill runs. Other classes hurt the hero by writing heart directly. The
 * sliders of GamePlayUIMananger are more than display, because their maxima are what regeneration
 * and beans are measured against.
 */
#include "battle/PlayerControl.h"

#include "ads/AdmobSetting.h"
#include "audio/SoundManager.h"
#include "battle/CatalogueEntry.h"
#include "battle/GamePlayUIMananger.h"
#include "battle/HitFeedback.h"
#include "battle/Skill3Control.h"
#include "battle/daucontrol.h"
#include "battle/skill1Control.h"
#include "battle/telecontrol.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "state/CharacterData.h"
#include "state/CoinManager.h"
#include "state/Preferences.h"
#include "state/SkillManager.h"
#include "state/SpriteManager.h"
#include "state/Tags.h"
#include "state/TemplateNames.h"

#include <array>

namespace game {

namespace {

constexpr engine::Vec2 skillImpulse{10, 0};   // (1, 0) normalised, times 10
// Each shot of the skill 2 burst leaves up to this far above or below the muzzle.
constexpr float skill2Jitter = 0.6f;
constexpr float skill2Spacing = 0.1f;
constexpr float kameCharge = 1;
// Upper limit for the beam of skill 3 and the effect of skill 4, which no hit uses up.
constexpr float skillLifetime = 7;
constexpr float teleLifetime = 1;
constexpr float gameOverDelay = 1;
constexpr engine::Color disabledSkillColor{0.5f, 0.5f, 0.5f, 1};

// The aura by hero id and form level (0 NORMAL, 1 CHAMP, 2 other): an index of effSaiyaList, or -1 for none.
int auraIndex(int heroId, int level) {
    using Row = std::array<int, 3>;
    // Hero ids outside 0 to 9 keep this row and get no aura at any level.
    Row row{-1, -1, -1};
    switch (heroId) {
        case 0: case 1: row = {-1, 0, 0}; break;
        case 2: case 6: case 7: row = {-1, 0, 2}; break;
        case 3: row = {-1, 1, 3}; break;
        case 4: case 5: row = {1, 3, 5}; break;
        case 8: case 9: row = {0, 1, 4}; break;
        default: break;
    }
    // The index is unchecked, so level must be 0, 1 or 2, which is exactly what CheckEffect()
    // returns.
    return row[static_cast<std::size_t>(level)];
}

void show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (auto* o = object.get()) o->setActive(shown);
}

// Takes a pointer to member so that a caller can name a sound without holding the manager; the
// member is read only once the instance is known to exist.
void playSound(Varno::SoundManager::Sound Varno::SoundManager::*which) {
    if (auto sound = Varno::SoundManager::Instance()) sound->PlaySound((*sound).*which, true, 1);
}

}  // namespace

int PlayerControl::CheckEffect(const Character& c) const {
    if (c.stateLevel == LEVEL::NORMAL) return 0;
    return c.stateLevel == LEVEL::CHAMP ? 1 : 2;
}

void PlayerControl::start() {
    show(panelCompleted, false);
    Player = *this;
    score = 0;
    _pos = _position::mid;
    _hor = _horizontal::mid;
    _stt = status::run;
    _sai = saiyan::nor;
    // These counters are static and keep the last battle's values until they are cleared here;
    // SpawmBoss and SpawmDau compare countUFO with the stage's quota.
    countBossdie = 0;
    countEnemy = 0;
    countUFO = 0;
    countSaiyan = 0;
    _canmoveUp = _canmoveDown = _canmoveLeft = _canmoveRight = true;

    const auto roster = CharacterData::Instance();
    if (!roster) engine::logError("the hero has no roster to take its health, mana and skills from");
    if (roster)
        if (const CharacterRef* entry = catalogueEntry(roster->listChar.charList, roster->posChar, "the roster"))
            SetupPlayer(**entry);
    show(circleEffect, false);

    if (const auto skills = SkillManager::Instance(); skills && roster) {
        const SkillPrefab* bodies = catalogueEntry(skills->playerList, roster->currentChar->id, "playerList");
        const auto* body = bodies ? catalogueEntry(bodies->skill, roster->CheckPlayer(), "playerList row") : nullptr;
        if (body && *body) {
            engine::SceneObject& made = engine::instantiate(**body, std::nullopt, &object());
            // The hero's position is copied over because none is passed to instantiate(). The body
            // hangs under the hero, so placing the hero in update() carries it along.
            made.transform().setPosition(transform().position());
            playerAnim = made.getInChildren<engine::Animator>(true);
        }
    }
    // Has to follow the spawning of the body: setCondition() does nothing while playerAnim is
    // empty.
    setCondition(0);
    timesai = Preferences::readFloat(Preferences::saiyan, 0);
    // Must be cleared before the loops start. The flag is static, and PushScore() would end at its
    // first test if it were still true from an earlier battle.
    die = false;
    startSequence(PushScore());
    // Started after SetupPlayer() has filled heart, since the loop ends as soon as it finds no
    // health.
    startSequence(PushMana());
}

// Needs a roster: start() calls this only after finding one, so currentChar is read without a
// test. Health, mana and costs come from c, while the form level and the fourth button follow
// currentChar.
void PlayerControl::SetupPlayer(const Character& c) {
    const auto ui = GamePlayUIMananger::Instance();
    const auto roster = CharacterData::Instance();
    const Character& current = *roster->currentChar;

    // Kept for later lookups: the id doubles as the hero's index in circleSprite, listSkillPlayer
    // and listPlayerSound.
    posChar = c.id;
    if (const auto sprites = SpriteManager::Instance())
        if (const engine::Sprite* circle = catalogueEntry(sprites->circleSprite, posChar, "circleSprite"))
            if (auto* o = circleEffect.get())
                if (auto* r = o->get<engine::SpriteRenderer>()) r->sprite = *circle;

    heart = c.health;
    if (ui && ui->healthPlayerSld) {
        // No field remembers the full health, so this maximum is what the beans in
        // onTriggerEnter() restore against.
        ui->healthPlayerSld->setMaxValue(heart);
        ui->healthPlayerSld->setValue(heart);
    }
    // A hero with three skills has no fourth skill button.
    if (current.listSkill.size() == 3 && ui && ui->skill4Img) {
        if (auto* button = ui->skill4Img->get<engine::ui::Button>()) button->interactable = false;
        if (auto* image = ui->skill4Img->get<engine::ui::Image>()) image->color = disabledSkillColor;
    }
    mana = c.mana;
    if (ui && ui->manaPlayerSld) {
        ui->manaPlayerSld->setMaxValue(mana);
        ui->manaPlayerSld->setValue(mana);
    }

    const int level = CheckEffect(current);
    // Hero 8 at CHAMP has level 1 and row {0, 1, 4}, so entry 1 is hung on the hero; a result of
    // -1 skips the lookup.
    if (const int aura = auraIndex(c.id, level); aura >= 0)
        if (const auto skills = SkillManager::Instance())
            if (const auto* effect = catalogueEntry(skills->effSaiyaList, aura, "effSaiyaList"); effect && *effect)
                engine::instantiate(**effect, std::nullopt, &object());
    if (c.id == 0 || c.id == 1) engine::logDebug(engine::formatInt(level));

    // Position k in the skill list fills the cost of skill k + 1. A missing entry leaves its field
    // as it was.
    float* costs[] = {&manaSkill1, &manaSkill2, &manaSkill3};
    for (int k = 0; k < 3; ++k)
        if (const Skill* skill = catalogueEntry(c.listSkill, k, "the hero's skills")) *costs[k] = static_cast<float>(skill->mana);
    // Only a list of exactly four sets this cost. Skill4() turns away shorter lists before paying,
    // so a hero with three skills never uses the field.
    if (c.listSkill.size() == 4) manaSkill4 = static_cast<float>(c.listSkill[3].mana);

    if (auto sound = Varno::SoundManager::Instance())
        if (const auto* voice = catalogueEntry(sound->listPlayerSound, c.id, "listPlayerSound"))
            sound->PlaySound(voice->beginRound, true, 1);
}

void PlayerControl::update() {
    if (!die) {
        if (_sai == saiyan::saiyan) {
            show(EffSaiyan, true);
            show(EffNor, false);
        } else {
            show(EffSaiyan, false);
        }
        const int lane = static_cast<int>(_pos);
        const int column = static_cast<int>(_hor);
        const bool laneOnGrid = lane >= 1 && lane <= 3;
        // Both checks guard the array reads below, which turn the enum values 1 to 3 into indices
        // 0 to 2.
        const bool columnOnGrid = column >= 1 && column <= 3;
        if (laneOnGrid) {
            // A move only changes _pos and _hor, and this line makes it visible. Lane mid (2) and
            // column left (1) give x = columnX[0] = -5.74 and y = laneY[1] = -0.3.
            if (columnOnGrid) transform().localPosition = {columnX[column - 1], laneY[lane - 1], 0};
            _canmoveUp = _pos != _position::top;
            _canmoveDown = _pos != _position::bot;
            if (columnOnGrid) {
                _canmoveLeft = _hor != _horizontal::left;
                _canmoveRight = _hor != _horizontal::right;
            }
        }
    }
    // The defeat starts once, in the first frame that ends with no health left.
    if (heart <= 0 && !die) {
        // Set before the sequence starts, so that the next frame's test fails and the defeat is
        // not started again.
        die = true;
        // The hero's own flag, distinct from GamePlayUIMananger::callSpawn, which
        // PushGameOverPanel() tests.
        callSpawn = true;
        startSequence(PushGameOverPanel());
    }
}

// ---- moves

void PlayerControl::Up() { move(_canmoveUp, +1, 0); }
// Lanes count up from the bottom here (bot = 1, top = 3), the reverse of Pos, which counts from
// the top.
void PlayerControl::Down() { move(_canmoveDown, -1, 0); }
void PlayerControl::Left() { move(_canmoveLeft, 0, -1); }
void PlayerControl::Right() { move(_canmoveRight, 0, +1); }

void PlayerControl::move(bool allowed, int lanes, int columns) {
    // The flags are only recomputed at the next placement: a second press in the same frame (two fingers, a
    // key and a tap) must still not leave the grid.
    const int lane = static_cast<int>(_pos) + lanes;
    const int column = static_cast<int>(_hor) + columns;
    // Two Ups in one frame from the middle: the first goes from 2 to 3, the second asks for 4 and
    // is refused although _canmoveUp is still true.
    if (!allowed || lane < 1 || lane > 3 || column < 1 || column > 3) return;
    if (auto* tele = engine::Runtime::current().resources().load(TemplateNames::tele)) {
        // The effect appears in the cell being left, because the transform stays there until the
        // next update().
        engine::SceneObject& effect = engine::instantiate(*tele, transform().position());
        if (auto* look = effect.getInChildren<telecontrol>(true)) look->a = static_cast<int>(_sai);
        engine::destroy(effect, teleLifetime);
    }
    _pos = static_cast<_position>(lane);
    _hor = static_cast<_horizontal>(column);
    if (auto* source = audiS.get()) source->play();
}

// ---- score and mana

engine::Sequence PlayerControl::PushScore() {
    score = 0;
    while (true) {
        if (const auto ui = GamePlayUIMananger::Instance())
            if (auto* label = ui->scoreTxt.get()) label->text = engine::formatReal(score);
        // Tested after the label is written, so the final total is on screen when the loop ends. A
        // hero who dies during the wait can still get that second's point.
        if (die) co_return;
        co_await engine::waitSeconds(1);
        score += 1;
    }
}

engine::Sequence PlayerControl::PushMana() {
    while (heart > 0) {
        // Never past the bar's maximum, and never a remainder smaller than one step.
        if (const auto ui = GamePlayUIMananger::Instance(); ui && ui->manaPlayerSld)
            if (mana + manaRegen <= ui->manaPlayerSld->maxValue()) {
                // With a maximum of 100, 95 rises to 100, but 96 stays at 96 until some mana is
                // spent.
                mana += manaRegen;
                ui->manaPlayerSld->setValue(mana);
            }
        co_await engine::waitSeconds(1);
    }
    co_await engine::nextFrame();
}

// ---- skills

bool PlayerControl::free() const { return !die && _stt == status::run; }

float PlayerControl::manaCost(int skill) const {
    switch (skill) {
        case 2: return manaSkill2;
        case 3: return manaSkill3;
        case 4: return manaSkill4;
        default: return 0;
    }
}

// Mana equal to the cost is enough and leaves exactly 0.
bool PlayerControl::manaShort(int skill) const { return _sai == saiyan::nor && mana < manaCost(skill); }

// Passing spends the mana at once, so a test that may still cancel the skill has to come before
// this call.
bool PlayerControl::pay(int skill) {
    if (_sai != saiyan::nor) return true;
    if (manaShort(skill)) {
        if (const auto ui = GamePlayUIMananger::Instance()) ui->SkillRefused(skill);
        return false;
    }
    mana -= manaCost(skill);
    if (const auto ui = GamePlayUIMananger::Instance(); ui && ui->manaPlayerSld) ui->manaPlayerSld->setValue(mana);
    return true;
}

void PlayerControl::setCondition(int value) {
    if (auto* anim = playerAnim.get()) anim->setInteger("Condition", value);
}

// Falls back to the hero's own position when the scene object is not set. A hidden object serves
// too: skills 1 and 2 fire from the circle, which is shown only for skill 3.
engine::Vec3 PlayerControl::muzzle(const engine::Ref<engine::SceneObject>& at) const {
    if (const auto* o = at.get()) return o->transform().position();
    return transform().position();
}

// The index counts from 0, so skill 3 asks for 2. Callers must accept null: the skill then fires
// nothing but still runs its full time.
engine::SceneObject* PlayerControl::spawnSkill(int index, engine::Vec3 at) {
    const auto skills = SkillManager::Instance();
    if (!skills) return nullptr;
    const SkillPrefab* list = catalogueEntry(skills->listSkillPlayer, posChar, "listSkillPlayer");
    const auto* shot = list ? catalogueEntry(list->skill, index, "the hero's skill templates") : nullptr;
    if (!shot || !*shot) return nullptr;
    return &engine::instantiate(**shot, at);
}

float PlayerControl::skillDamage(int index) const {
    const auto roster = CharacterData::Instance();
    if (!roster) return 0;
    const Skill* skill = catalogueEntry(roster->currentChar->listSkill, index, "the hero's skills");
    return skill ? static_cast<float>(skill->damage) : 0;
}

// Skips pay(), so this skill works with an empty mana bar.
void PlayerControl::Skill1() {
    if (!free()) return;
    setCondition(1);
    _stt = status::skill1;
    show(skill1, true);
    if (engine::SceneObject* bullet = spawnSkill(0, muzzle(circleEffect))) {
        if (auto* body = bullet->get<engine::Rigidbody>()) body->addImpulse(skillImpulse);
        if (auto* control = bullet->get<skill1Control>()) control->dame = skillDamage(0);
    }
    // Started even when no bullet was made: the sequence is what returns _stt to run, and without
    // it free() would refuse every later skill.
    startSequence(DelaySkill1());
}

engine::Sequence PlayerControl::DelaySkill1() {
    // This is also the cooldown, because free() refuses all skills until _stt is run again; 0.35 s
    // allows fewer than three shots a second.
    co_await engine::waitSeconds(timeDelaySkill1);
    show(skill1, false);
    setCondition(0);
    _stt = status::run;
}

void PlayerControl::Skill2() {
    // free() comes first, so a press while busy costs no mana and raises no refusal on the button.
    if (!free() || !pay(2)) return;
    playSound(&Varno::SoundManager::skill2);
    _stt = status::skill2;
    show(skill1, true);
    setCondition(1);
    startSequence(DelaySkill2());
}

engine::Sequence PlayerControl::DelaySkill2() {
    // The integer range leaves out its upper end: the defaults 3 and 6 give 3, 4 or 5 shots.
    const int n = engine::Random::range(minObjectSkill, maxObjectSkill);
    for (int i = 0; i < n; ++i) {
        // Read each time: a move during the burst moves the muzzle.
        const engine::Vec3 at = muzzle(circleEffect);
        const float r = engine::Random::range(-skill2Jitter, skill2Jitter);
        // A skill damage of 50 makes 12 per shot, so a burst of 3 to 5 shots deals 36 to 60 if all
        // of them hit.
        if (engine::SceneObject* bullet = spawnSkill(1, {at.x, at.y + r, 0})) {
            if (auto* body = bullet->get<engine::Rigidbody>()) body->addImpulse(skillImpulse);
            // A quarter of the skill's damage, in whole points.
            if (auto* control = bullet->get<skill1Control>())
                control->dame = static_cast<float>(static_cast<int>(skillDamage(1)) / 4);
        }
        co_await engine::waitSeconds(skill2Spacing);
    }
    // Comes on top of the 0.1 s after each shot: with the defaults, 3 shots keep the hero busy for
    // 0.7 s and 5 shots for 0.9 s.
    co_await engine::waitSeconds(timeDelaySkill2);
    setCondition(0);
    show(skill1, false);
    _stt = status::run;
}

void PlayerControl::Skillkame() {
    if (!free() || !pay(3)) return;
    _stt = status::skill3;
    show(circleEffect, true);
    playSound(&Varno::SoundManager::skill3);
    startSequence(DelayKameSkill());
}

engine::Sequence PlayerControl::DelayKameSkill() {
    co_await engine::waitSeconds(kameCharge);
    setCondition(1);
    // The muzzle is read after the charge, so a hero who changes lane meanwhile fires from the new
    // one.
    if (engine::SceneObject* beam = spawnSkill(2, muzzle(circleEffect))) {
        if (auto* control = beam->get<Skill3Control>()) control->dame = skillDamage(2);
        engine::destroy(*beam, skillLifetime);
    }
    // Together with the charge, the default makes the hero busy for 1 + 1.5 = 2.5 s.
    co_await engine::waitSeconds(timeDelaySkill3);
    setCondition(0);
    _stt = status::run;
    show(circleEffect, false);
}

void PlayerControl::Skill4() {
    if (!free()) return;
    // A hero with three skills has none to fire here.
    const auto roster = CharacterData::Instance();
    // Tested before pay(), so a press without a fourth skill spends nothing.
    if (!roster || roster->currentChar->listSkill.size() < 4) return;
    if (!pay(4)) return;
    _stt = status::skill4;
    setCondition(1);
    playSound(&Varno::SoundManager::skill4);
    // Fires at the press itself, unlike skill 3, which charges first; the sequence below only
    // times the recovery.
    if (engine::SceneObject* effect = spawnSkill(3, muzzle(EffSkillKame))) {
        if (auto* control = effect->get<Skill3Control>()) control->dame = skillDamage(3);
        engine::destroy(*effect, skillLifetime);
    }
    startSequence(DelaySkill4());
}

engine::Sequence PlayerControl::DelaySkill4() {
    co_await engine::waitSeconds(timeDelaySkill4);
    setCondition(0);
    _stt = status::run;
}

// ---- pickups and defeat

void PlayerControl::onTriggerEnter(engine::Collider& other) {
    engine::SceneObject& pickup = other.object();
    // A reference into the pickup, still compared after a branch has called engine::destroy(), so
    // the object must outlive that call until this method returns.
    const std::string& tag = pickup.tag;
    const auto ui = GamePlayUIMananger::Instance();
    engine::ResourceStore& store = engine::Runtime::current().resources();
    engine::ui::Slider* healthBar = ui ? ui->healthPlayerSld.get() : nullptr;
    engine::ui::Slider* manaBar = ui ? ui->manaPlayerSld.get() : nullptr;
    // Shared by the three kinds of bean. It runs even when a bar is missing, so the bean is used
    // up in any case.
    const auto flashAtHero = [&] {
        if (auto* effect = store.load(TemplateNames::effDau)) engine::instantiate(*effect, transform().position());
        engine::destroy(pickup);
    };
    if (tag == Tags::daumana) {
        if (manaBar) {
            mana += 0.5f * manaBar->maxValue();
            manaBar->setValue(mana);
            HitFeedback::Gain(transform().position(), static_cast<int>(0.5f * manaBar->maxValue()));
        }
        flashAtHero();
    }
    if (tag == Tags::daumau) {
        if (healthBar) {
            // Half of the full health, whatever is left: a maximum of 200 adds 100.
            heart += 0.5f * healthBar->maxValue();
            healthBar->setValue(heart);
            HitFeedback::Gain(transform().position(), static_cast<int>(0.5f * healthBar->maxValue()));
        }
        flashAtHero();
    }
    if (tag == Tags::dau) {
        if (manaBar) {
            mana = manaBar->maxValue();
            manaBar->setValue(mana);
        }
        if (healthBar) {
            // Worked out before heart is overwritten: with a maximum of 200 and 150 left it shows
            // 50, and health above the maximum shows 0 instead of a negative gain.
            HitFeedback::Gain(transform().position(), static_cast<int>(std::max(0.0f, healthBar->maxValue() - heart)));
            heart = healthBar->maxValue();
            healthBar->setValue(heart);
        }
        flashAtHero();
    }
    if (tag == Tags::gold || tag == Tags::bigcoin) {
        // The worth of a coin lies in its daucontrol; a pickup without one adds nothing but still
        // plays its effect and goes.
        const auto* value = pickup.get<daucontrol>();
        if (auto wallet = Varno::CoinManager::Instance(); wallet && value) wallet->AddCoins(value->numAdd);
        if (value) HitFeedback::Gain(pickup.transform().position(), value->numAdd);
        if (auto* effect = store.load(TemplateNames::coinEff)) engine::instantiate(*effect, pickup.transform().position());
        engine::destroy(pickup);
    }
}

engine::Sequence PlayerControl::PushGameOverPanel() {
    if (auto sound = Varno::SoundManager::Instance())
        if (const auto* voice = catalogueEntry(sound->listPlayerSound, posChar, "listPlayerSound"))
            sound->PlaySound(voice->die, true, 1);
    co_await engine::waitSeconds(gameOverDelay);
    // A stage already won stays won: its win panel comes, and reads the hero's score.
    if (GamePlayUIMananger::callSpawn) co_return;
    if (const auto ui = GamePlayUIMananger::Instance())
        if (auto* panel = ui->gameOverPanel.get()) panel->setActive(true);
    if (auto ads = AdmobSetting::instance) ads->showinterstitial();
    // Comes last because this sequence runs on the object it destroys. The early return above
    // skips it, which leaves the hero in place for the win panel.
    engine::destroy(object());
}

}  // namespace game
