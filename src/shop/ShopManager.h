#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/ManualSingletonMono.h"
#include "state/Records.h"
#include "state/SkillObject.h"

#include <string>
#include <vector>

namespace game {

// The shop scene's controller. The hero board (one button per hero, hero 5 first, locked heroes blacked
// out), the selected hero's portrait with its price and unlock button, the unlock with coins, the trade of
// diamonds for coins, the balance labels, the watch-video button, and the two upgrade panels: health and
// mana (which lift a hero's form once they near their caps) and the four skills.
//
// The hero being upgraded is the roster's entry at CharacterData::posChar; every price, step and cap comes
// from the roster. Every purchase is stored before the operation returns; one the store refuses is not made
// (the roster and the balances are read back from the store) and saveFailedPnl tells the player.
class ShopManager : public ManualSingletonMono<ShopManager> {
public:
    std::vector<engine::Ref<engine::SceneObject>> listCharBtn;   // the board buttons, in board order (built)
    std::vector<engine::Ref<engine::SceneObject>> simpleBtn;     // element 0: the board button template
    std::vector<engine::Ref<engine::SceneObject>> contentPnl;    // element 0: the board buttons' container
    engine::Ref<engine::SceneObject> shopUI;
    engine::Ref<engine::SceneObject> lastSkillPnl;   // the fourth skill's row
    engine::Ref<engine::SceneObject> unlockBtn;
    engine::Ref<engine::SceneObject> statBtn;
    engine::Ref<engine::SceneObject> skillBtn;
    engine::Ref<engine::SceneObject> priceImg;       // the price badge of a locked hero
    engine::Ref<engine::ui::Image> avatarChoosen;    // the selected hero's large portrait
    engine::Ref<engine::ui::Text> priceTxt;
    engine::Ref<engine::ui::Text> coinTxt;
    engine::Ref<engine::ui::Text> diamondTxt;
    engine::Ref<engine::ui::Text> coinSkillTxt;   // the coin balance again, in view over the skill upgrade panel
    engine::Ref<engine::SceneObject> gotPnl;         // the unlock panel
    engine::Ref<engine::SceneObject> upgradePnl;     // the skill upgrade panel
    engine::Ref<engine::ui::Image> avatarUpgrade;
    std::vector<engine::Ref<engine::SceneObject>> listStar;
    engine::Ref<engine::ui::Text> namePlayer;
    engine::Ref<engine::SceneObject> statUpgradePnl;  // the health and mana panel; its close button hides it
    engine::Ref<engine::ui::Image> avatarStat;
    std::vector<engine::Ref<engine::SceneObject>> listStarStat;
    engine::Ref<engine::ui::Text> nameStatTxt;
    engine::Ref<engine::ui::Text> coinHealTxt;
    engine::Ref<engine::ui::Text> coinManaTxt;
    engine::Ref<engine::ui::Image> healImg;          // filled: health / maxHealth
    engine::Ref<engine::ui::Image> manaImg;          // filled: mana / maxMana
    engine::Ref<engine::SceneObject> alertPnl;       // too few coins; its close button hides it
    engine::Ref<engine::SceneObject> saveFailedPnl;  // a purchase the saved game refused; its close button hides it
    std::vector<SkillObject> listSkill;              // the skill rows, in skill order
    float timeShowGotPnl = 2;                        // game seconds the unlock panel stays up
    std::string DataText;                            // the roster text last written or read here

    // Builds the board once, before the shop's first frame.
    void start() override;

    void ShowShop();
    void Reset();
    // Appends one button per hero, copies of `simple`, under `content`; earlier buttons stay.
    void CreateListChar(const engine::SceneObject& simple, engine::SceneObject& content);
    // Buys the selected locked hero with coins.
    void UnlockBtnClicked();
    // Step to the next / previous unlocked hero in the skill panel.
    void NextPlayer();
    void BackPlayer();
    // 20 diamonds for 200 coins.
    void CheckCoinForTrade();
    // What the unlock and the trade buttons look like: unavailable while the coins or diamonds fall short.
    bool UnlockUnaffordable() const;
    bool TradeUnavailable() const;
    void UpdateAllCoin();
    void ButtonClickSound();
    void LoadSceenMenu();
    // Asks the ad service for a rewarded video; its coins arrive when the video has been watched.
    void WatchVideoReward();

    void ShowStatUpgrade();
    void ShowSkillUpgrade();
    void LoadPlayerStat(Character& c);
    void LoadPlayerUpgrade(Character& c);
    // Sets c's form from its health and mana against their caps and shows the matching portrait.
    void CheckStat(Character& c);
    void UpgradeHealthBtnCicked();
    void UpgradeManaBtnCicked();
    void UpgradeHealth(Character& c);
    void UpgradeMana(Character& c);
    void UpgradeSkill1();
    void UpgradeSkill2();
    void UpgradeSkill3();
    void UpgradeSkill4();

private:
    void UpdateBoardChar();
    void SaveDataBase();
    void ReadDataBase();
    engine::Sequence ShowGotPlayer(float time);
    void ShowStar(int num, int maxNum, const std::vector<engine::Ref<engine::SceneObject>>& list);

    void boardClicked(int hero);
    void refreshedBoardClicked(int hero, int pos);
    void upgradeStat(Character& c, float Character::*value, float Character::*step, float Character::*cap,
                     float Character::*price, const engine::Ref<engine::ui::Image>& bar);
    void upgradeSkill(int k);
    void purchaseNotSaved();
    // The hero at posChar, or null (with a log line) when the roster has no such hero.
    Character* heroAtPos() const;

    std::vector<int> boardHeroes_;   // the hero id of each entry of listCharBtn
};

}  // namespace game
