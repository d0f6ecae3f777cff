#include "battle/AutoPlayer.h"

#include "battle/BossControl.h"
#include "battle/GamePlayUIMananger.h"
#include "battle/PlayerControl.h"
#include "battle/SkillBossKame.h"
#include "battle/daucontrol.h"
#include "battle/enemyControl.h"
#include "battle/ufoControl.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"
#include "state/Tags.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace game {

namespace {

constexpr float laneHeights[3] = {-2.1f, -0.3f, 1.5f};   // bottom, middle, top: the hero's lane order
constexpr float unstoppableHorizon = 1.8f;   // seconds: a shot closer than this must be dodged now
constexpr float enemyHorizon = 0.7f;         // seconds: an enemy closer than this will not be shot down in time
constexpr float pickupReach = 7;             // world units ahead of the hero worth changing lane for
constexpr float bigTargetWorth = 40;
constexpr float boldHealthShare = 0.5f;
constexpr float stayBonus = 4;               // each lane away costs this much: no needless hopping
constexpr float beanHealthShare = 0.35f;
constexpr float manaReserve = 30;            // kept for a beam when the lane fills up

int laneOf(float y) {
    int best = 0;
    for (int lane = 1; lane < 3; ++lane)
        if (std::fabs(y - laneHeights[lane]) < std::fabs(y - laneHeights[best])) best = lane;
    return best;
}

// Seconds until something moving left at speed covers the distance; very long for what stands still.
float arrival(float distance, float speed) { return speed > 0.01f ? distance / speed : 1e6f; }

int posing(const engine::SceneObject& o) {
    const auto* anim = o.getInChildren<engine::Animator>(true);
    return anim ? anim->getInteger("Condition") : 0;
}

bool interactable(std::string_view name) {
    const engine::SceneObject* o = engine::find(name);
    const auto* button = o ? o->get<engine::ui::Button>() : nullptr;
    return button && button->interactable;
}

}  // namespace

void AutoPlayer::update() {
    const auto ui = GamePlayUIMananger::Instance();
    const bool over = ui && ((ui->winPanel && ui->winPanel->activeSelf()) ||
                             (ui->gameOverPanel && ui->gameOverPanel->activeSelf()));
    if (over) {
        if (playsAgain) playAgain();
        return;
    }
    panelFrames_ = 0;
    // While the warning freezes the fight there is nothing to dodge yet.
    if (engine::Time::timeScale() <= 0) return;
    if (++frames_ % thinkEveryFrames == 0) play();
}

void AutoPlayer::playAgain() {
    if (++panelFrames_ == panelWaitFrames) press("ReloadSceen");
}

// A press lands in the next frame's input, as a tap would.
void AutoPlayer::press(std::string_view button) {
    engine::Runtime::current().post([name = std::string(button)] {
        engine::ui::UiLayout::clickByName(engine::Runtime::current(), name);
    });
}

std::array<AutoPlayer::Lane, 3> AutoPlayer::look(float heroX) const {
    std::array<Lane, 3> lanes{};
    const auto hero = PlayerControl::Player;
    const auto ui = GamePlayUIMananger::Instance();
    const float healthShare = ui && ui->healthPlayerSld && ui->healthPlayerSld->maxValue() > 0
                                  ? hero->heart / ui->healthPlayerSld->maxValue() : 1;
    const float manaShare = ui && ui->manaPlayerSld && ui->manaPlayerSld->maxValue() > 0
                                ? hero->mana / ui->manaPlayerSld->maxValue() : 1;
    for (engine::SceneObject* o : engine::Runtime::current().sceneObjects()) {
        if (o->destroying() || !o->activeInHierarchy()) continue;
        const engine::Vec3 at = o->transform().position();
        Lane& lane = lanes[static_cast<std::size_t>(laneOf(at.y))];
        const float ahead = at.x - heroX;
        if (o->get<BossControl>() || o->get<ufoControl>()) {
            lane.target = true;
            lane.worth += bigTargetWorth;
            // A boss in its striking pose is about to fill its lane with shots or its beam; with health to
            // spare the player stays and shoots through the wind-up, as a bold player does.
            if (o->get<BossControl>() && posing(*o) != 0 && healthShare < boldHealthShare) lane.danger += 100;
        } else if (o->tag == Tags::enemy) {
            const auto* e = o->get<enemyControl>();
            if (!e || ahead < -0.6f) continue;
            ++lane.enemies;
            if (arrival(ahead, e->Speed) < enemyHorizon) lane.danger += e->dame;
        } else if (o->tag == Tags::BossSkill) {
            const auto* e = o->get<enemyControl>();
            if (e && ahead > -0.8f && arrival(ahead, e->Speed) < unstoppableHorizon) lane.danger += e->dame;
        } else if (o->tag == Tags::KameBoss) {
            if (const auto* beam = o->get<SkillBossKame>()) lane.danger += beam->dame;
        } else if (o->get<daucontrol>() && ahead > -0.5f && ahead < pickupReach) {
            const float coins = static_cast<float>(o->get<daucontrol>()->numAdd);
            if (o->tag == Tags::gold || o->tag == Tags::bigcoin) lane.worth += 3 + 0.2f * coins;
            if (o->tag == Tags::dau || o->tag == Tags::daumau) lane.worth += healthShare < 0.7f ? 25 : 5;
            if (o->tag == Tags::daumana) lane.worth += manaShare < 0.5f ? 15 : 3;
        }
    }
    return lanes;
}

void AutoPlayer::play() {
    const auto hero = PlayerControl::Player;
    const auto ui = GamePlayUIMananger::Instance();
    if (!hero || PlayerControl::die || !ui) return;

    // The right column, clear of the move pad, where the player sees the hero best.
    if (hero->_hor != PlayerControl::_horizontal::right) press("Right");

    const int current = static_cast<int>(hero->_pos) - 1;
    if (current < 0 || current > 2) return;
    const auto lanes = look(hero->transform().position().x);
    const auto score = [&](int lane) {
        const Lane& l = lanes[static_cast<std::size_t>(lane)];
        return l.worth - 3 * l.danger - stayBonus * static_cast<float>(std::abs(lane - current));
    };
    int best = current;
    for (int lane = 0; lane < 3; ++lane)
        if (score(lane) > score(best)) best = lane;
    if (best > current) press("Up");
    if (best < current) press("Down");

    const float maxHealth = ui->healthPlayerSld ? ui->healthPlayerSld->maxValue() : 0;
    if (maxHealth > 0 && hero->heart < beanHealthShare * maxHealth && interactable("DauDoClicked"))
        press("DauDoClicked");
    const bool bigTargetOut = lanes[0].target || lanes[1].target || lanes[2].target;
    if (bigTargetOut && hero->mana < hero->manaSkill2 && interactable("DauXanhClicked")) press("DauXanhClicked");

    if (best == current) fire(lanes[static_cast<std::size_t>(current)]);
}

void AutoPlayer::fire(const Lane& here) {
    const auto hero = PlayerControl::Player;
    if (hero->_stt != PlayerControl::status::run) return;
    int enemiesOut = 0;
    for (const auto* o : engine::Runtime::current().findAllWithTag(Tags::enemy)) enemiesOut += o->get<ufoControl>() == nullptr;
    const float mana = hero->mana;
    if (hero->manaSkill4 > 0 && enemiesOut >= 5 && mana >= hero->manaSkill4 + manaReserve && interactable("Skill4")) {
        press("Skill4");
    } else if (here.enemies >= 3 && mana >= hero->manaSkill3 + manaReserve) {
        press("Skillkame");
    } else if (here.target && mana >= hero->manaSkill2 + manaReserve) {
        press("Skill2");
    } else {
        press("Skill1");
    }
}

}  // namespace game
