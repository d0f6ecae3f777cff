#include "battle/CampaignPlan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::CampaignPlan {

namespace {

// A point of skill damage is worth this much health or mana: the skills decide how fast a stage is won.
constexpr float damageWeight = 8;

// As the wallet charges a price: truncated; past the 32-bit range, more than any balance.
int wholeCoins(float price) {
    return price >= 2147483648.0f || std::isnan(price) ? std::numeric_limits<int>::max() : static_cast<int>(price);
}

bool stillLocked(const CharacterRef& hero) { return hero && hero->isLocked; }

// The unlocked hero with the highest score, the later one on a tie; -1 when none is unlocked.
int bestUnlocked(const ListChar& roster, float (*score)(const Character&)) {
    int best = -1;
    float top = 0;
    for (std::size_t i = 0; i < roster.charList.size(); ++i) {
        const auto& hero = roster.charList[i];
        if (!hero || hero->isLocked) continue;
        if (best < 0 || score(*hero) >= top) {
            best = static_cast<int>(i);
            top = score(*hero);
        }
    }
    return best;
}

// The next hero worth saving for: the cheapest locked one that can grow stronger than every unlocked hero.
const Character* heroToSaveFor(const ListChar& roster) {
    float ceiling = 0;
    for (const auto& hero : roster.charList)
        if (hero && !hero->isLocked) ceiling = std::max(ceiling, potential(*hero));
    const Character* pick = nullptr;
    for (const auto& hero : roster.charList)
        if (stillLocked(hero) && potential(*hero) > ceiling && (!pick || hero->price < pick->price)) pick = hero.get();
    return pick;
}

// The upgrade of `kind` for the hero, when it is below its cap; none otherwise.
std::optional<Purchase> upgrade(const Character& hero, Purchase::Kind kind) {
    Purchase p{kind, hero.id, 0, 0};
    switch (kind) {
        case Purchase::Kind::Health:
            if (!(hero.health < hero.maxHealth)) return std::nullopt;
            p.price = wholeCoins(hero.coinHealUp);
            return p;
        case Purchase::Kind::Mana:
            if (!(hero.mana < hero.maxMana)) return std::nullopt;
            p.price = wholeCoins(hero.coinManaUp);
            return p;
        case Purchase::Kind::Skill: {
            // The skills fired most: the first two, the one with the lower level first.
            const Skill* pick = nullptr;
            for (std::size_t k = 0; k < std::min<std::size_t>(2, hero.listSkill.size()); ++k) {
                const Skill& s = hero.listSkill[k];
                if (s.level < s.maxLevel && (!pick || s.level < pick->level)) pick = &s;
            }
            if (!pick) return std::nullopt;
            p.skill = static_cast<int>(pick - hero.listSkill.data());
            p.price = wholeCoins(pick->coinUpgrade);
            return p;
        }
        case Purchase::Kind::Hero: break;
    }
    return std::nullopt;
}

// What buying it does to the hero, so the next choice of the same visit sees it.
void apply(Character& hero, const Purchase& p) {
    switch (p.kind) {
        case Purchase::Kind::Health: hero.health = std::min(hero.maxHealth, hero.health + hero.addHealth); break;
        case Purchase::Kind::Mana: hero.mana = std::min(hero.maxMana, hero.mana + hero.addMana); break;
        case Purchase::Kind::Skill: {
            Skill& s = hero.listSkill[static_cast<std::size_t>(p.skill)];
            s.damage += s.addDamage;
            s.level += 1;
            break;
        }
        case Purchase::Kind::Hero: hero.isLocked = false; break;
    }
}

Purchase::Kind kindOf(Need need) {
    switch (need) {
        case Need::Health: return Purchase::Kind::Health;
        case Need::Mana: return Purchase::Kind::Mana;
        case Need::Skill: return Purchase::Kind::Skill;
    }
    return Purchase::Kind::Health;
}

}  // namespace

std::optional<StagePick> nextStage(const ListDataPlanet& progress) {
    const auto& planets = progress.listDataPlanet;
    for (std::size_t p = planets.size(); p-- > 0;) {
        if (planets[p].state == State::LOCKED) continue;
        const auto& maps = planets[p].listMap;
        for (std::size_t s = 0; s < maps.size(); ++s)
            if (maps[s].state == State::UNLOCKED) return StagePick{static_cast<int>(p), static_cast<int>(s)};
        // The furthest open planet is won through: nothing is left unless an earlier one has a gap.
        for (std::size_t q = 0; q < p; ++q)
            for (std::size_t s = 0; s < planets[q].listMap.size(); ++s)
                if (planets[q].listMap[s].state == State::UNLOCKED)
                    return StagePick{static_cast<int>(q), static_cast<int>(s)};
        return std::nullopt;
    }
    return std::nullopt;
}

float power(const Character& hero) {
    float damage = 0;
    for (const Skill& s : hero.listSkill) damage += static_cast<float>(s.damage);
    return hero.health + hero.mana + damageWeight * damage;
}

float potential(const Character& hero) {
    float damage = 0;
    for (const Skill& s : hero.listSkill)
        damage += static_cast<float>(s.damage + s.addDamage * std::max(0, s.maxLevel - s.level));
    return hero.maxHealth + hero.maxMana + damageWeight * damage;
}

int strongestHero(const ListChar& roster) { return bestUnlocked(roster, power); }

std::vector<Purchase> shopping(const ListChar& original, int coins, std::optional<Need> defeatNeed) {
    ListChar roster;
    // A copy to try the purchases on.
    for (const auto& hero : original.charList)
        roster.charList.push_back(std::make_shared<Character>(hero ? *hero : Character{}));
    std::vector<Purchase> list;

    const Character* saving = heroToSaveFor(roster);
    if (saving && wholeCoins(saving->price) <= coins) {
        list.push_back({Purchase::Kind::Hero, saving->id, 0, wholeCoins(saving->price)});
        return list;
    }
    // Upgrades go where they pay most: the unlocked hero who can grow strongest (the newest, as the roster goes).
    const int at = bestUnlocked(roster, potential);
    if (at < 0) return list;
    Character& hero = *roster.charList[static_cast<std::size_t>(at)];

    std::vector<Purchase::Kind> order;
    int limit = upgradesPerVisit;
    if (defeatNeed) order.push_back(kindOf(*defeatNeed));
    for (Purchase::Kind k : {Purchase::Kind::Skill, Purchase::Kind::Health, Purchase::Kind::Mana})
        if (std::find(order.begin(), order.end(), k) == order.end()) order.push_back(k);
    if (saving) {
        if (!defeatNeed) return list;
        limit = upgradesAfterDefeat;
    }
    // A round over the kinds in order of need, again while the coins last, so no one kind takes them all.
    for (bool bought = true; bought && static_cast<int>(list.size()) < limit;) {
        bought = false;
        for (Purchase::Kind kind : order) {
            if (static_cast<int>(list.size()) >= limit) break;
            const auto p = upgrade(hero, kind);
            if (!p || p->price > coins) continue;
            coins -= p->price;
            apply(hero, *p);
            list.push_back(*p);
            bought = true;
            // After a defeat the need comes first in every round.
            if (defeatNeed) break;
        }
    }
    return list;
}

}  // namespace game::CampaignPlan
