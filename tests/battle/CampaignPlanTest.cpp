#include "battle/CampaignPlan.h"

#include <gtest/gtest.h>

using game::CampaignPlan::Need;
using game::CampaignPlan::Purchase;
using game::State;
namespace plan = game::CampaignPlan;

namespace {

game::ListDataPlanet progress(std::vector<std::vector<State>> planets) {
    game::ListDataPlanet p;
    for (std::size_t i = 0; i < planets.size(); ++i) {
        game::ListDataMap planet;
        planet.id = static_cast<int>(i);
        bool open = false;
        for (std::size_t s = 0; s < planets[i].size(); ++s) {
            planet.listMap.push_back({static_cast<int>(s), planets[i][s]});
            open = open || planets[i][s] != State::LOCKED;
        }
        planet.state = open ? State::UNLOCKED : State::LOCKED;
        p.listDataPlanet.push_back(planet);
    }
    return p;
}

// A hero as the roster has them: `grade` raises its price, its stats and its caps together.
game::CharacterRef hero(int id, int grade, bool locked) {
    auto c = std::make_shared<game::Character>();
    c->id = id;
    c->isLocked = locked;
    c->price = static_cast<float>(400 * grade);
    c->health = static_cast<float>(300 + 20 * grade);
    c->addHealth = 20;
    c->maxHealth = c->health + 200;
    c->coinHealUp = 50;
    c->mana = 150;
    c->addMana = 10;
    c->maxMana = 250;
    c->coinManaUp = 40;
    for (int k = 0; k < 2; ++k)
        c->listSkill.push_back({k, "skill", 30.0f + 10.0f * static_cast<float>(k), 0, 10, 0, 10 + 2 * grade, 2});
    return c;
}

game::ListChar roster(std::vector<game::CharacterRef> heroes) {
    game::ListChar r;
    r.charList = std::move(heroes);
    return r;
}

}  // namespace

// The stage to play: the first one not won on the furthest open planet; none when all is won.
TEST(CampaignPlan, NextStageIsTheFirstOpenOneOfTheFurthestPlanet) {
    using S = State;
    struct Case {
        std::vector<std::vector<S>> planets;
        std::optional<std::pair<int, int>> pick;
    };
    const std::vector<Case> cases{
        {{{S::UNLOCKED, S::LOCKED}, {S::LOCKED, S::LOCKED}}, std::pair{0, 0}},
        {{{S::COMPLETED, S::UNLOCKED}, {S::LOCKED, S::LOCKED}}, std::pair{0, 1}},
        {{{S::COMPLETED, S::COMPLETED}, {S::UNLOCKED, S::LOCKED}}, std::pair{1, 0}},
        // A stage left open behind, in a saved game from elsewhere, comes after the furthest planet is won.
        {{{S::COMPLETED, S::UNLOCKED}, {S::COMPLETED, S::COMPLETED}}, std::pair{0, 1}},
        {{{S::COMPLETED, S::COMPLETED}, {S::COMPLETED, S::COMPLETED}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE("case " + std::to_string(i));
        const auto pick = plan::nextStage(progress(cases[i].planets));
        ASSERT_EQ(pick.has_value(), cases[i].pick.has_value());
        if (pick) {
            EXPECT_EQ(std::pair(pick->planet, pick->stage), *cases[i].pick);
        }
    }
}

// A better hero is bought as soon as the coins cover it; while saving for it only a defeat buys upgrades,
// of what the defeat points to first.
TEST(CampaignPlan, SavesForABetterHeroAndUpgradesAfterDefeats) {
    const auto heroes = roster({hero(0, 0, false), hero(1, 1, true), hero(2, 2, true)});

    EXPECT_EQ(plan::shopping(heroes, 390, std::nullopt), std::vector<Purchase>{}) << "saving";
    EXPECT_EQ(plan::shopping(heroes, 400, Need::Health), (std::vector<Purchase>{{Purchase::Kind::Hero, 1, 0, 400}}))
        << "the cheapest better hero, before any upgrade";

    EXPECT_EQ(plan::shopping(heroes, 390, Need::Mana),
              (std::vector<Purchase>{{Purchase::Kind::Mana, 0, 0, 40}, {Purchase::Kind::Mana, 0, 0, 40}}))
        << "at most two upgrades after a defeat";
    EXPECT_EQ(plan::shopping(heroes, 75, Need::Skill),
              (std::vector<Purchase>{{Purchase::Kind::Skill, 0, 0, 30}, {Purchase::Kind::Skill, 0, 1, 40}}))
        << "the lower skill first";

    auto capped = roster({hero(0, 0, false), hero(1, 1, true)});
    capped.charList[0]->health = capped.charList[0]->maxHealth;
    EXPECT_EQ(plan::shopping(capped, 60, Need::Health), (std::vector<Purchase>{{Purchase::Kind::Skill, 0, 0, 30}}))
        << "a kind at its cap gives way to the next";
}

// With every better hero unlocked, the coins go to upgrades of the hero with the most room to grow, a round
// over the kinds at a time; a weaker locked hero is not worth buying.
TEST(CampaignPlan, WithNothingToSaveForTheCoinsBuyUpgrades) {
    const auto heroes = roster({hero(0, 0, true), hero(1, 1, false), hero(2, 0, true)});
    heroes.charList[0]->price = 0;
    const auto list = plan::shopping(heroes, 125, std::nullopt);
    EXPECT_EQ(list, (std::vector<Purchase>{{Purchase::Kind::Skill, 1, 0, 30}, {Purchase::Kind::Health, 1, 0, 50},
                                           {Purchase::Kind::Mana, 1, 0, 40}}));
    EXPECT_EQ(plan::shopping(heroes, 0, std::nullopt), std::vector<Purchase>{});
    EXPECT_EQ(plan::strongestHero(heroes), 1);
}
