#pragma once

#include "battle/AutoPlayer.h"
#include "battle/CampaignPlan.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The built-in player of the whole game (--autoplay campaign). It goes from the start screen to the next open
// stage of the furthest planet, lets the battle's built-in player fight, leaves through the end panel, and
// between battles visits the shop: it unlocks a better hero when the coins cover it, otherwise buys the
// upgrade its defeats point to. It only ever presses buttons by their object names, so every win and every
// purchase is stored as the screens store them. It stops when the last boss is beaten, after its limit of
// battles, or when one battle runs past its time limit. It lives across scene loads.
class CampaignPlayer : public engine::Behaviour {
public:
    static constexpr int tapEveryFrames = 15;   // a quarter of a second between taps on the menus and in the shop
    static constexpr int panelWaitFrames = AutoPlayer::panelWaitFrames;

    struct Limits {
        int battles = 400;
        double battleSeconds = 20 * 60;   // game time; a battle this long means the player is stuck
    };

    // One battle as the report shows it.
    struct Battle {
        int number = 0;            // 1-based
        int planet = 0, stage = 0; // 0-based
        bool won = false;
        double seconds = 0;        // the battle's game time
        double gameTime = 0;       // the campaign's game time at its end
        int coinsEarned = 0;
        int coinsSpent = 0;        // in the shop since the battle before
        int coins = 0;             // the balance after it
        int hero = 0;
        int health = 0, mana = 0;
        std::vector<int> skillLevels;
    };
    using Report = std::function<void(const std::string& jsonLine)>;

    CampaignPlayer() = default;
    CampaignPlayer(Limits limits, Report report) : limits_(limits), report_(std::move(report)) {}

    void update() override;

    bool over() const { return over_; }
    bool finished() const { return finished_; }   // the last boss is beaten
    const std::vector<Battle>& battles() const { return battles_; }
    // The line the report ends with: finished or why not, battles, game time.
    std::string summary() const;

    static std::string toJson(const Battle& battle);

private:
    void menu();
    void battle();
    void shop();
    void endBattle(bool won);
    void stop(std::string why);
    // The purchases as taps; with nothing to buy, straight back to the menu.
    void planShopping();
    bool tap(std::string_view button);

    Limits limits_;
    Report report_;
    std::vector<Battle> battles_;
    bool over_ = false;
    bool finished_ = false;
    std::string why_;
    int frames_ = 0;

    // The battle under way.
    engine::Ref<AutoPlayer> fighter_;
    bool inBattle_ = false;
    bool battleEnded_ = false;
    int panelFrames_ = 0;
    double battleStart_ = 0;
    int coinsAtStart_ = 0;
    int planetAtStart_ = 0, stageAtStart_ = 0;
    int starvedFrames_ = 0, fightFrames_ = 0;
    int heroSteps_ = 0;   // presses on the hero selection's arrow since it opened

    // Between battles.
    std::optional<CampaignPlan::Need> need_;   // what the last defeat pointed to
    bool wantShop_ = false;
    bool shopPlanned_ = false;
    std::deque<std::pair<std::string, int>> taps_;   // the shop's buttons still to press, with frames to wait after
    int waitFrames_ = 0;
    int coinsBeforeShop_ = 0;
    int spent_ = 0;
};

}  // namespace game
