/*
 * Drives the shop from board to purchase. ShowShop builds buttons whose listeners call
 * boardClicked, which records the selection in CharacterData as currentChar and posChar; the
 * purchases and panels then find their hero through those two. A purchase opens a
 * PreferenceWriteGroup, changes the wallet and the hero's record in memory, saves the roster and
 * commits, and the screen shows the result only after the commit succeeds. A refused commit goes
 * to purchaseNotSaved, which reloads everything. Reloading replaces the roster's records, so a
 * Character pointer or reference must not be used across it.
 */
#include "shop/ShopManager.h"

#include "ads/AdmobSetting.h"
#include "audio/SoundManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "state/CharButton.h"
#include "state/CharacterData.h"
#include "state/CoinManager.h"
#include "state/KEY.h"
#include "state/SpriteManager.h"
#include "state/StoredDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {

namespace {

// The hero who stands first on the board.
constexpr int boardLeader = 5;
// CheckCoinForTrade and TradeUnavailable both test against this amount, so the button's look and
// the trade itself agree.
constexpr int tradeDiamonds = 20;
constexpr int tradeCoins = 200;

// This helper and the ones below skip a reference that yields no object, so a scene that leaves a
// field unset loses that element and nothing else.
void show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (auto* o = object.get()) o->setActive(shown);
}

template <class T>
void showObjectOf(const engine::Ref<T>& component, bool shown) {
    if (auto* c = component.get()) c->object().setActive(shown);
}

void setText(const engine::Ref<engine::ui::Text>& label, std::string text) {
    if (auto* t = label.get()) t->text = std::move(text);
}

void setSprite(const engine::Ref<engine::ui::Image>& image, engine::Sprite sprite) {
    if (auto* i = image.get()) i->sprite = std::move(sprite);
}

void setFill(const engine::Ref<engine::ui::Image>& image, float amount) {
    if (auto* i = image.get()) i->setFillAmount(amount);
}

// 0 NORMAL, 1 CHAMP, 2 any other level: the element of a hero's three-picture rows.
int formIndex(const Character& c) {
    switch (c.stateLevel) {
        case LEVEL::NORMAL: return 0;
        case LEVEL::CHAMP: return 1;
        default: return 2;
    }
}

// Element `element` of the hero's row in a catalogue list; an empty picture when the catalogue lacks it.
engine::Sprite picture(const std::vector<ArraySprite>& list, int hero, int element) {
    if (hero < 0 || hero >= static_cast<int>(list.size())) return {};
    const auto& row = list[hero].listSprite;
    if (element < 0 || element >= static_cast<int>(row.size())) return {};
    return row[element];
}

// The static empty list gives the returned reference something that outlives the call when there
// is no SpriteManager; picture then finds no row and returns an empty sprite.
const std::vector<ArraySprite>& catalogue(std::vector<ArraySprite> SpriteManager::*list) {
    static const std::vector<ArraySprite> none;
    if (auto sprites = SpriteManager::Instance()) return (*sprites).*list;
    return none;
}

// A price in coins as the wallet charges it: truncated toward zero. A price past the 32-bit range costs
// the most a balance can hold, so it can never be afforded.
int wholeCoins(float price) {
    constexpr float limit = 2147483648.0f;   // 2^31, exact as a float
    // The range tests come before the cast because converting a NaN or an out-of-range float to
    // int is undefined. Ordinary prices just lose their fraction: 99.9 becomes 99.
    if (std::isnan(price) || price >= limit) return std::numeric_limits<int>::max();
    if (price <= -limit) return std::numeric_limits<int>::min();
    return static_cast<int>(price);
}

int saturatedSum(int a, int b) {
    // Adds in 64 bits, where two ints cannot overflow, and then clamps: 2147483647 + 1 stays
    // 2147483647 instead of overflowing.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void ShopManager::start() { ShowShop(); }

void ShopManager::ShowShop() {
    // Panels left open from before are hidden first, so the board starts with no hero's portrait,
    // price or unlock button in view.
    Reset();
    const engine::SceneObject* simple = simpleBtn.empty() ? nullptr : simpleBtn[0].get();
    engine::SceneObject* content = contentPnl.empty() ? nullptr : contentPnl[0].get();
    if (simple && content)
        CreateListChar(*simple, *content);
    else
        engine::logError("the shop has no board button template or no board to put the buttons on");
    UpdateAllCoin();
}

void ShopManager::Reset() {
    show(shopUI, true);
    show(gotPnl, false);
    show(upgradePnl, false);
    showObjectOf(avatarChoosen, false);
    show(unlockBtn, false);
    show(priceImg, false);
}

// Clones the template for each hero, fills in the copy's labels and portrait, and hooks its click
// up to boardClicked.
void ShopManager::CreateListChar(const engine::SceneObject& simple, engine::SceneObject& content) {
    const auto data = CharacterData::Instance();
    if (!data) return;
    const auto& portraits = catalogue(&SpriteManager::avatarPlayer);
    // The listeners hold this reference rather than `this` and test it at each click, so a click
    // that finds no shop does nothing.
    const engine::Ref<ShopManager> self(*this);

    auto build = [&](const Character& hero) {
        engine::SceneObject& copy = engine::instantiate(simple, std::nullopt, &content);
        copy.name = "CharButton" + std::to_string(hero.id);
        auto* button = copy.get<CharButton>();
        if (!button) {
            engine::logError("the shop's board button template has no CharButton; hero " +
                             std::to_string(hero.id) + " has no button");
            // The copy already hangs under the board, so it is destroyed here; returning before
            // the two push_back calls keeps it out of both lists.
            engine::destroy(copy);
            return;
        }
        button->isLocked = hero.isLocked;
        setText(button->infoTxt, hero.info);
        setText(button->nameTxt, hero.name);
        setSprite(button->avatar, picture(portraits, hero.id, formIndex(hero)));
        if (hero.isLocked) {
            // Tinting the portrait black leaves just its silhouette; UpdateBoardChar sets the
            // colour back to white after an unlock.
            if (auto* avatar = button->avatar.get()) avatar->color = engine::Color::black();
            show(unlockBtn, false);
            show(priceImg, false);
        } else {
            showObjectOf(button->lock_Img, false);
        }
        // The listener captures the id by value, not the record, because a later read of the
        // roster replaces the records.
        if (auto* press = copy.get<engine::ui::Button>())
            press->addListener([self, id = hero.id] {
                if (auto* shop = self.get()) shop->boardClicked(id);
            });
        // Both lists grow together: UpdateBoardChar uses an index into listCharBtn to read
        // boardHeroes_, so an entry added to one needs its partner in the other.
        listCharBtn.push_back(copy.ref());
        boardHeroes_.push_back(hero.id);
    };

    // Two passes over the roster put the leader first and keep the others in roster order.
    for (const CharacterRef& hero : data->listChar.charList)
        if (hero->id == boardLeader) build(*hero);
    for (const CharacterRef& hero : data->listChar.charList)
        if (hero->id != boardLeader) build(*hero);
}

// A board button remembers its hero by id and reads the hero's record as it is at the click.
void ShopManager::boardClicked(int hero) {
    const auto data = CharacterData::Instance();
    if (!data) return;
    // The hero's id doubles as an index into charList, here and in UpdateBoardChar, so the roster
    // must keep each hero at the position equal to its id.
    if (hero < 0 || hero >= static_cast<int>(data->listChar.charList.size())) {
        engine::logWarning("the board's hero " + std::to_string(hero) + " is not in the roster");
        return;
    }
    const CharacterRef& record = data->listChar.charList[hero];
    // The two selections are set together because later calls differ in which they read: heroAtPos
    // goes by posChar, while UpdateBoardChar and ShowSkillUpgrade go by currentChar's id.
    data->currentChar = record;
    data->posChar = hero;
    showObjectOf(avatarChoosen, true);
    const auto& full = catalogue(&SpriteManager::avatarFullPlayer);
    if (record->isLocked) {
        show(priceImg, true);
        // A locked hero is shown with the first picture of its row, whatever its level.
        setSprite(avatarChoosen, picture(full, hero, 0));
        setText(priceTxt, engine::formatReal(record->price));
        show(unlockBtn, true);
        show(statBtn, false);
        show(skillBtn, false);
    } else {
        setSprite(avatarChoosen, picture(full, hero, formIndex(*record)));
        show(statBtn, true);
        show(skillBtn, true);
        show(unlockBtn, false);
    }
}

// Redraws the selected hero's board buttons after a purchase. It clears the black tint and the
// lock picture without testing isLocked, so it is meant for a hero that is already unlocked.
void ShopManager::UpdateBoardChar() {
    const auto data = CharacterData::Instance();
    if (!data) return;
    // Only the id is taken from currentChar, which must be set by now; the record itself is looked
    // up in the roster, so the board shows the roster's present entry.
    const int hero = data->currentChar->id;
    if (hero < 0 || hero >= static_cast<int>(data->listChar.charList.size())) return;
    const Character& record = *data->listChar.charList[hero];
    const engine::Sprite portrait = picture(catalogue(&SpriteManager::avatarPlayer), hero, formIndex(record));
    const engine::Ref<ShopManager> self(*this);
    // A board rebuilt on top of an earlier one holds a button per build for the hero: all show the change.
    for (std::size_t i = 0; i < listCharBtn.size(); ++i) {
        engine::SceneObject* copy = listCharBtn[i].get();
        // Skips buttons whose object is gone as well as those of other heroes.
        if (!copy || boardHeroes_[i] != hero) continue;
        if (auto* button = copy->get<CharButton>()) {
            button->isLocked = record.isLocked;
            if (auto* avatar = button->avatar.get()) {
                avatar->sprite = portrait;
                avatar->color = engine::Color::white();
            }
            showObjectOf(button->lock_Img, false);
        }
        if (auto* press = copy->get<engine::ui::Button>())
            press->addListener([self, hero, pos = data->posChar] {
                if (auto* shop = self.get()) shop->refreshedBoardClicked(hero, pos);
            });
    }
    show(unlockBtn, false);
    show(priceImg, false);
}

void ShopManager::refreshedBoardClicked(int hero, int pos) {
    const auto data = CharacterData::Instance();
    if (!data || hero < 0 || hero >= static_cast<int>(data->listChar.charList.size())) return;
    data->currentChar = data->listChar.charList[hero];
    data->posChar = pos;
    show(statBtn, true);
    show(skillBtn, true);
}

// The roster owns the record returned. The pointer is good only until the next read of the roster,
// so callers fetch it again after a reload, as purchaseNotSaved does.
Character* ShopManager::heroAtPos() const {
    const auto data = CharacterData::Instance();
    if (!data) return nullptr;
    const int pos = data->posChar;
    if (pos < 0 || pos >= static_cast<int>(data->listChar.charList.size())) {
        engine::logWarning("the selected hero " + std::to_string(pos) + " is not in the roster");
        return nullptr;
    }
    return data->listChar.charList[pos].get();
}

void ShopManager::UnlockBtnClicked() {
    const auto wallet = Varno::CoinManager::Instance();
    Character* hero = heroAtPos();
    if (!wallet || !hero) return;
    // The same whole number is tested and charged: a price of 99.9 costs 99 and can be bought with
    // exactly 99 coins.
    const int cost = wholeCoins(hero->price);
    if (wallet->Coins() < cost) {
        show(alertPnl, true);
        return;
    }
    // The coins and the unlocked hero are stored together or not at all.
    engine::PreferenceWriteGroup purchase(engine::Runtime::current().prefs());
    wallet->RemoveCoins(cost);
    // The record must change before SaveDataBase, which writes the roster as it stands in memory.
    hero->isLocked = false;
    SaveDataBase();
    // Nothing on screen has announced the unlock yet, so a refused commit leaves no unlock panel
    // or sound to take back.
    if (!purchase.commit()) return purchaseNotSaved();
    UpdateBoardChar();
    show(statBtn, true);
    show(skillBtn, true);
    // This read replaces the records, so nothing below uses `hero`.
    ReadDataBase();
    UpdateAllCoin();
    startSequence(ShowGotPlayer(timeShowGotPnl));
}

// The store refused a purchase: the roster and the balances go back to what the saved game holds, every
// panel shows them again, and the player is told.
void ShopManager::purchaseNotSaved() {
    const auto wallet = Varno::CoinManager::Instance();
    const auto data = CharacterData::Instance();
    if (!wallet || !data) return;
    // The wallet and the roster are both reloaded before anything is redrawn; otherwise the panels
    // would show the coins or the hero of the purchase that was dropped.
    wallet->Reset();
    wallet->ResetDiamon();
    data->ReadDataBase();
    if (Character* hero = heroAtPos()) {
        // Points currentChar at the freshly read record first, since UpdateBoardChar takes the
        // hero's id from it.
        data->currentChar = data->listChar.charList[data->posChar];
        // A hero that is locked again comes from a refused unlock, so boardClicked brings back its
        // price and unlock button. For an unlocked hero both upgrade panels are refilled, because
        // this method is not told which purchase failed.
        if (hero->isLocked) {
            boardClicked(hero->id);
        } else {
            UpdateBoardChar();
            LoadPlayerStat(*hero);
            LoadPlayerUpgrade(*hero);
        }
    }
    UpdateAllCoin();
    show(saveFailedPnl, true);
}

void ShopManager::SaveDataBase() {
    if (const auto data = CharacterData::Instance()) DataText = StoredDocument::save(KEY::KEY_CHAR, data->listChar);
}

// Through the roster service's own read, so a stored roster the game cannot use is reported and set aside
// the same way everywhere.
void ShopManager::ReadDataBase() {
    const auto data = CharacterData::Instance();
    if (!data) return;
    data->ReadDataBase();
    DataText = data->DataText;
}

// Runs as a coroutine: it shows the panel, plays the hero's unlock sound, and suspends at the
// wait, so the rest of the shop carries on until the panel is hidden again.
engine::Sequence ShopManager::ShowGotPlayer(float time) {
    show(gotPnl, true);
    const auto sound = Varno::SoundManager::Instance();
    const auto data = CharacterData::Instance();
    if (sound && data) {
        const int pos = data->posChar;
        // The sound list is separate from the roster and may be shorter; a hero without an entry
        // is unlocked silently.
        if (pos >= 0 && pos < static_cast<int>(sound->listPlayerSound.size()))
            sound->PlaySound(sound->listPlayerSound[pos].unlock, true, 1);
    }
    co_await engine::waitSeconds(time);
    show(gotPnl, false);
}

void ShopManager::ShowStar(int num, int /*maxNum*/, const std::vector<engine::Ref<engine::SceneObject>>& list) {
    // With num 3 and five stars, indices 0 to 2 are shown and 3 and 4 hidden; a num of zero or
    // less hides them all.
    for (std::size_t i = 0; i < list.size(); ++i) show(list[i], static_cast<int>(i) < num);
}

void ShopManager::NextPlayer() {
    const auto data = CharacterData::Instance();
    if (!data) return;
    // The roster service does the stepping, so heroAtPos has to be called after it to fetch the
    // hero now selected.
    data->NextPlayer();
    if (Character* hero = heroAtPos()) LoadPlayerUpgrade(*hero);
}

void ShopManager::BackPlayer() {
    const auto data = CharacterData::Instance();
    if (!data) return;
    data->BackPlayer();
    if (Character* hero = heroAtPos()) LoadPlayerUpgrade(*hero);
}

void ShopManager::CheckCoinForTrade() {
    const auto wallet = Varno::CoinManager::Instance();
    // Too few diamonds end the trade quietly, without the alert panel that the coin purchases
    // show.
    if (!wallet || wallet->Diamons() < tradeDiamonds) return;
    // The group covers both balances, so the diamonds taken and the coins given are stored
    // together or not at all.
    engine::PreferenceWriteGroup trade(engine::Runtime::current().prefs());
    wallet->RemoveDiamons(tradeDiamonds);
    wallet->AddCoins(tradeCoins);
    if (!trade.commit()) return purchaseNotSaved();
    UpdateAllCoin();
}

bool ShopManager::UnlockUnaffordable() const {
    const auto wallet = Varno::CoinManager::Instance();
    const Character* hero = heroAtPos();
    // Uses the truncated cost, as UnlockBtnClicked does, so the button looks unavailable in just
    // the cases where a click would raise the alert.
    return wallet && hero && hero->isLocked && wallet->Coins() < wholeCoins(hero->price);
}

bool ShopManager::TradeUnavailable() const {
    const auto wallet = Varno::CoinManager::Instance();
    // Without a wallet this is false: the button keeps its normal look, though CheckCoinForTrade
    // does nothing.
    return wallet && wallet->Diamons() < tradeDiamonds;
}

void ShopManager::UpdateAllCoin() {
    const auto wallet = Varno::CoinManager::Instance();
    if (!wallet) return;
    setText(coinTxt, engine::formatInt(wallet->Coins()));
    setText(coinSkillTxt, engine::formatInt(wallet->Coins()));
    setText(diamondTxt, engine::formatInt(wallet->Diamons()));
}

void ShopManager::ButtonClickSound() {
    if (const auto sound = Varno::SoundManager::Instance()) sound->PlaySound(sound->button, true, 1);
}

void ShopManager::LoadSceenMenu() { engine::loadScene("Menu"); }

void ShopManager::WatchVideoReward() {
    if (auto ads = AdmobSetting::instance) ads->showRV();
    UpdateAllCoin();
}

void ShopManager::ShowStatUpgrade() {
    show(statUpgradePnl, true);
    if (Character* hero = heroAtPos()) LoadPlayerStat(*hero);
}

void ShopManager::LoadPlayerStat(Character& c) {
    // Runs first because it brings the form up to date and sets the portrait on both this panel
    // and the board view.
    CheckStat(c);
    setText(nameStatTxt, c.name);
    ShowStar(c.currentStar, c.maxStar, listStarStat);
    setFill(healImg, c.health / c.maxHealth);
    setFill(manaImg, c.mana / c.maxMana);
    setText(coinHealTxt, engine::formatReal(c.coinHealUp));
    setText(coinManaTxt, engine::formatReal(c.coinManaUp));
}

// Compares health plus mana with the sum of their caps. With caps adding up to 800, a total from
// 700 up to but not including 750 gives CHAMP, and 750 or more gives SUPER. Below 700 the stored
// level stays as it was and the first picture is shown.
void ShopManager::CheckStat(Character& c) {
    const float a = c.mana + c.health;
    const float b = c.maxHealth + c.maxMana;
    int element = 0;
    if (b - 100 <= a && a < b - 50) {
        c.stateLevel = LEVEL::CHAMP;
        element = 1;
    } else if (a >= b - 50) {
        c.stateLevel = LEVEL::SUPER;
        element = 2;
    }
    const engine::Sprite portrait = picture(catalogue(&SpriteManager::avatarFullPlayer), c.id, element);
    setSprite(avatarStat, portrait);
    setSprite(avatarChoosen, portrait);
}

void ShopManager::UpgradeHealthBtnCicked() {
    if (Character* hero = heroAtPos()) UpgradeHealth(*hero);
}

void ShopManager::UpgradeManaBtnCicked() {
    if (Character* hero = heroAtPos()) UpgradeMana(*hero);
}

void ShopManager::UpgradeHealth(Character& c) {
    upgradeStat(c, &Character::health, &Character::addHealth, &Character::maxHealth, &Character::coinHealUp, healImg);
}

void ShopManager::UpgradeMana(Character& c) {
    upgradeStat(c, &Character::mana, &Character::addMana, &Character::maxMana, &Character::coinManaUp, manaImg);
}

// One routine serves health and mana: the member pointers pick the value, step, cap and price to
// work on, and `bar` is the matching fill image.
void ShopManager::upgradeStat(Character& c, float Character::*value, float Character::*step, float Character::*cap,
                              float Character::*price, const engine::Ref<engine::ui::Image>& bar) {
    const auto wallet = Varno::CoinManager::Instance();
    const auto data = CharacterData::Instance();
    if (!wallet || !data) return;
    // Compares the untruncated price, unlike the unlock: 99.5 is refused at 99 coins, although
    // wholeCoins would charge 99.
    if (c.*price > static_cast<float>(wallet->Coins())) {
        show(alertPnl, true);
        return;
    }
    // A stat at its cap costs nothing and changes nothing. Written as a negated less-than, the
    // test also stops when either number is NaN.
    if (!(c.*value < c.*cap)) return;
    engine::PreferenceWriteGroup purchase(engine::Runtime::current().prefs());
    // The last step is cut to the cap but still costs the full price: 95 plus a step of 10 under a
    // cap of 100 gives 100.
    c.*value = std::min(c.*cap, c.*value + c.*step);
    wallet->RemoveCoins(wholeCoins(c.*price));
    // Has to come before the save, so that a form reached by this very step is stored with it.
    CheckStat(c);
    data->SaveDataBase();
    // Dropping the purchase reads the roster back, which replaces the record `c` refers to.
    if (!purchase.commit()) return purchaseNotSaved();
    setFill(bar, c.*value / c.*cap);
    UpdateBoardChar();
    UpdateAllCoin();
}

void ShopManager::ShowSkillUpgrade() {
    show(upgradePnl, true);
    const auto data = CharacterData::Instance();
    if (!data) return;
    // Goes by currentChar's id, whereas stepping with NextPlayer or BackPlayer and buying a skill
    // go by posChar.
    const int hero = data->currentChar->id;
    if (hero < 0 || hero >= static_cast<int>(data->listChar.charList.size())) {
        engine::logWarning("the selected hero " + std::to_string(hero) + " is not in the roster");
        return;
    }
    LoadPlayerUpgrade(*data->listChar.charList[hero]);
}

void ShopManager::LoadPlayerUpgrade(Character& c) {
    setSprite(avatarUpgrade, picture(catalogue(&SpriteManager::avatarFullPlayer), c.id, formIndex(c)));
    setText(namePlayer, c.name);
    ShowStar(c.currentStar, c.maxStar, listStar);
    // Only lists of exactly three or four skills switch the last row; with any other count it
    // stays as the previous hero left it.
    if (c.listSkill.size() == 3) show(lastSkillPnl, false);
    if (c.listSkill.size() == 4) show(lastSkillPnl, true);
    const auto& icons = catalogue(&SpriteManager::skillPlayer);
    // Stops at the shorter of the two lists, so spare rows keep their old contents and skills
    // beyond the last row are not shown.
    for (std::size_t i = 0; i < listSkill.size() && i < c.listSkill.size(); ++i) {
        const SkillObject& row = listSkill[i];
        const Skill& skill = c.listSkill[i];
        setSprite(row.skilImg, picture(icons, c.id, static_cast<int>(i)));
        setText(row.nameTxt, skill.name);
        setText(row.damageTxt, engine::formatInt(skill.damage));
        setText(row.coinUpgrade, engine::formatReal(skill.coinUpgrade));
        setText(row.percentLevel, engine::formatInt(skill.level) + "/" + engine::formatInt(skill.maxLevel));
    }
}

void ShopManager::UpgradeSkill1() { upgradeSkill(0); }
void ShopManager::UpgradeSkill2() { upgradeSkill(1); }
void ShopManager::UpgradeSkill3() { upgradeSkill(2); }
void ShopManager::UpgradeSkill4() { upgradeSkill(3); }

// `k` counts from 0, while the log line counts from 1. Only the upper bound is tested, because the
// four callers pass 0 to 3.
void ShopManager::upgradeSkill(int k) {
    const auto wallet = Varno::CoinManager::Instance();
    const auto data = CharacterData::Instance();
    Character* hero = heroAtPos();
    if (!wallet || !data || !hero) return;
    if (k >= static_cast<int>(hero->listSkill.size())) {
        engine::logWarning(hero->name + " has no skill " + std::to_string(k + 1) + " to upgrade");
        return;
    }
    Skill& skill = hero->listSkill[k];
    if (skill.coinUpgrade > static_cast<float>(wallet->Coins())) {
        show(alertPnl, true);
        return;
    }
    engine::PreferenceWriteGroup purchase(engine::Runtime::current().prefs());
    // At the top level nothing is raised or charged, but the save and the redraw below still run.
    // The coin test above comes first, so too small a balance raises the alert even then.
    if (skill.level < skill.maxLevel) {
        // The sum saturates, so repeated upgrades stop at the largest int and cannot wrap to
        // negative damage.
        skill.damage = saturatedSum(skill.damage, skill.addDamage);
        skill.level += 1;
        wallet->RemoveCoins(wholeCoins(skill.coinUpgrade));
    }
    data->SaveDataBase();
    if (!purchase.commit()) return purchaseNotSaved();
    // Still needs `hero`, so it must stay ahead of the read below.
    LoadPlayerUpgrade(*hero);
    UpdateAllCoin();
    // The read replaces every record of the roster: `hero` is not to be used after it.
    data->ReadDataBase();
    // Works after the read because it looks the record up again in the roster by id.
    UpdateBoardChar();
}

}  // namespace game
