/*
 * Plays the campaign as a state machine driven by the scene's name: the battle is watched every
 * frame, the menu and the shop act on every fifteenth. When a battle ends, endBattle records it
 * and leaves two decisions behind: need_, what a defeat lacked, and wantShop_, which turns the
 * menu's route towards the shop. There planShopping turns the purchases into a queue of button
 * presses, shop works through it one at a time, and leaving clears both decisions.
 */
#include "battle/CampaignPlayer.h"

#include "battle/GamePlayUIMananger.h"
#include "battle/PlayerControl.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/json/Json.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"
#include "state/CharacterData.h"
#include "state/CoinManager.h"
#include "state/StageController.h"

namespace game {

namespace {

// A defeat with the mana this short for most of the fight points to mana.
constexpr float starvedShare = 0.5f;
// Frames the shop's unlock panel is given to close before the next tap.
constexpr int unlockPanelFrames = 150;

engine::Runtime& runtime() { return engine::Runtime::current(); }

bool shown(std::string_view name) { return runtime().find(name) != nullptr; }

int coins() {
    const auto wallet = Varno::CoinManager::Instance();
    return wallet ? wallet->Coins() : 0;
}

}  // namespace

// frames_ advances only outside the battle scene, and nothing runs while a scene load is pending,
// so no button is pressed on a screen about to go.
void CampaignPlayer::update() {
    if (over_ || runtime().sceneLoadPending()) return;
    const std::string& scene = runtime().sceneName();
    if (scene == "PlayTest") return battle();
    inBattle_ = false;
    if (++frames_ % tapEveryFrames != 0) return;
    if (scene == "Menu") menu();
    if (scene == "Shop1") shop();
}

// True means the button was found and interactable and its click is queued, not that the click has
// taken effect. The name is copied because the view may be gone by the time the posted call runs.
bool CampaignPlayer::tap(std::string_view button) {
    const engine::SceneObject* o = runtime().find(button);
    const auto* b = o ? o->get<engine::ui::Button>() : nullptr;
    if (!b || !b->interactable) return false;
    // Lands in the next frame's input, as a tap would.
    runtime().post([name = std::string(button)] { engine::ui::UiLayout::clickByName(runtime(), name); });
    return true;
}

void CampaignPlayer::stop(std::string why) {
    over_ = true;
    why_ = std::move(why);
    engine::logInfo("campaign: " + why_);
}

// ---- the menu: from the start screen to the stage and the hero

void CampaignPlayer::menu() {
    if (tap("Personalizedads")) return;   // the consent question of a first launch
    const auto stages = StageController::Instance();
    const auto roster = CharacterData::Instance();
    if (!stages || !roster) return stop("the menu has no stage progress or no roster");
    const auto next = CampaignPlan::nextStage(stages->listDataPlanet);
    if (!next) {
        finished_ = true;
        return stop("every stage of every planet is won");
    }
    // The screens are tested in a fixed order and the first one shown decides, so each call
    // handles one screen.
    if (shown("choosePlayerUI")) {
        const int hero = CampaignPlan::strongestHero(roster->listChar);
        // Steps right until the strongest hero is selected. The presses are capped at the roster's
        // size, so a selection that never reaches that hero still starts the battle after one full
        // round.
        if (hero >= 0 && roster->posChar != hero && heroSteps_ < static_cast<int>(roster->listChar.charList.size())) {
            ++heroSteps_;
            tap("ChangePlayerRight");
        } else {
            heroSteps_ = 0;
            tap("LoadSceenPlay");
        }
        return;
    }
    if (shown("popupMapInfo")) {
        tap("LoadPopUpChoose");
    } else if (shown("mapUI")) {
        // A wanted shop visit or a wrong planet both lead back out of the map; only the right
        // planet's map gets a stage press.
        if (wantShop_ || stages->currentPlanet != next->planet)
            tap("BackBtnMapClicked");
        else
            tap("StageButton" + std::to_string(next->stage));
    } else if (shown("stageUI")) {
        // One planet per press: from planet 0 to planet 2 takes two presses of btnRight before
        // selectBtn.
        if (wantShop_) tap("BackBtnClicked");
        else if (stages->currentPlanet < next->planet) tap("btnRight");
        else if (stages->currentPlanet > next->planet) tap("btnLeft");
        else tap("selectBtn");
    } else if (shown("startUI")) {
        tap(wantShop_ ? "LoadShopSceen" : "PlayBtnClicked");
    } else if (!tap("tab1") && !tap("HideSettingUI")) {
        tap("Close");
    }
}

// ---- the battle: the battle's built-in player fights, this one watches and leaves through the end panel

void CampaignPlayer::battle() {
    const auto ui = GamePlayUIMananger::Instance();
    if (!ui) return;
    // An empty fighter_ marks a new battle, so everything measured per battle is reset here,
    // before any frame of it is counted.
    if (!fighter_) {   // the battle scene has just been loaded, the first time or again
        if (static_cast<int>(battles_.size()) >= limits_.battles)
            return stop("the limit of " + std::to_string(limits_.battles) + " battles is reached");
        auto& player = runtime().createObject("AutoPlayer").add<AutoPlayer>();
        player.playsAgain = false;
        fighter_ = engine::Ref<AutoPlayer>(player);
        inBattle_ = true;
        battleEnded_ = false;
        panelFrames_ = 0;
        battleStart_ = runtime().clock().time;
        coinsAtStart_ = coins();
        starvedFrames_ = fightFrames_ = 0;
        // Read now: a planet's last win moves the stage controller on to the next planet.
        if (const auto stages = StageController::Instance()) {
            planetAtStart_ = stages->currentPlanet;
            stageAtStart_ = stages->currentStage;
        }
        return;
    }
    if (!battleEnded_) {
        const bool won = ui->winPanel && ui->winPanel->activeSelf();
        const bool lost = ui->gameOverPanel && ui->gameOverPanel->activeSelf();
        if (won || lost) return endBattle(won);
        // Counts only frames with a living hero and running time, so pauses do not dilute the
        // share of frames short of mana for manaSkill2.
        if (const auto hero = PlayerControl::Player; hero && !PlayerControl::die && engine::Time::timeScale() > 0) {
            ++fightFrames_;
            if (hero->mana < hero->manaSkill2) ++starvedFrames_;
        }
        if (runtime().clock().time - battleStart_ > limits_.battleSeconds)
            stop("battle " + std::to_string(battles_.size() + 1) + " ran past " +
                 engine::formatDecimal(limits_.battleSeconds) + " seconds of game time");
        return;
    }
    // Equality, not a minimum, makes this press happen once per battle.
    if (++panelFrames_ != panelWaitFrames) return;
    const bool won = battles_.back().won;
    if (wantShop_) tap("LoadMenuSceen");
    else tap(won ? "LoadStageChoose" : "ReloadSceen");
}

void CampaignPlayer::endBattle(bool won) {
    battleEnded_ = true;
    const auto stages = StageController::Instance();
    const auto roster = CharacterData::Instance();
    Battle b;
    b.number = static_cast<int>(battles_.size()) + 1;
    b.planet = planetAtStart_;
    b.stage = stageAtStart_;
    b.won = won;
    b.seconds = runtime().clock().time - battleStart_;
    b.gameTime = runtime().clock().time;
    b.coins = coins();
    b.coinsEarned = b.coins - coinsAtStart_;
    // Handed over and zeroed, so a shop visit is reported with exactly one battle.
    b.coinsSpent = spent_;
    spent_ = 0;
    if (roster && roster->currentChar) {
        const Character& hero = *roster->currentChar;
        b.hero = hero.id;
        b.health = static_cast<int>(hero.health);
        b.mana = static_cast<int>(hero.mana);
        for (const Skill& s : hero.listSkill) b.skillLevels.push_back(s.level);
    }
    battles_.push_back(b);
    if (report_) report_(toJson(b));

    if (won) {
        need_.reset();
    } else {
        // The boss reached and not beaten: too little damage. Mana short most of the time: mana. Else health.
        const bool bossReached = stages && PlayerControl::countUFO >= stages->stageNow.maxUfo;
        // Tested before the boss, so a starved defeat at the boss still points to mana. Of 1000
        // fight frames, 501 starved ones qualify and 500 do not.
        if (fightFrames_ > 0 && static_cast<float>(starvedFrames_) > starvedShare * static_cast<float>(fightFrames_))
            need_ = CampaignPlan::Need::Mana;
        else if (bossReached)
            need_ = CampaignPlan::Need::Skill;
        else
            need_ = CampaignPlan::Need::Health;
    }
    if (stages && !CampaignPlan::nextStage(stages->listDataPlanet)) {
        finished_ = true;
        return stop("the last boss is beaten");
    }
    // A trial run of the same planning the shop will do: no visit is made when it would buy
    // nothing.
    wantShop_ = roster && !CampaignPlan::shopping(roster->listChar, coins(), need_).empty();
}

// ---- the shop: the purchases, one tap at a time

void CampaignPlayer::planShopping() {
    taps_.clear();
    coinsBeforeShop_ = coins();
    const auto roster = CharacterData::Instance();
    if (!roster) return;
    using Kind = CampaignPlan::Purchase::Kind;
    for (const CampaignPlan::Purchase& p : CampaignPlan::shopping(roster->listChar, coins(), need_)) {
        taps_.emplace_back("CharButton" + std::to_string(p.hero), 0);
        switch (p.kind) {
            // The continue moves on to the next purchase, skipping the Close press that ends an
            // upgrade.
            case Kind::Hero: taps_.emplace_back("unlockBtn", unlockPanelFrames); continue;
            case Kind::Health: taps_.emplace_back("statBtn", 0); taps_.emplace_back("UpgradeHealthBtnCicked", 0); break;
            case Kind::Mana: taps_.emplace_back("statBtn", 0); taps_.emplace_back("UpgradeManaBtnCicked", 0); break;
            case Kind::Skill:
                taps_.emplace_back("skillBtn", 0);
                // Skill positions count from 0, the button names from 1: position 0 presses
                // UpgradeSkill1.
                taps_.emplace_back("UpgradeSkill" + std::to_string(p.skill + 1), 0);
                break;
        }
        taps_.emplace_back("Close", 0);
    }
}

void CampaignPlayer::shop() {
    if (!shopPlanned_) {
        planShopping();
        shopPlanned_ = true;
    }
    // Called every 15 frames, so a wait of 150 uses up ten calls and the next press comes on the
    // eleventh.
    if (waitFrames_ > 0) {
        waitFrames_ -= tapEveryFrames;
        return;
    }
    if (taps_.empty()) {
        if (!tap("LoadSceenMenu")) return;
        // Each purchase was pressed at least one call earlier, so the balance already shows what
        // was spent.
        spent_ += coinsBeforeShop_ - coins();
        wantShop_ = false;
        shopPlanned_ = false;
        need_.reset();
        return;
    }
    // Copied out, since pop_front destroys the queue's own entry.
    const auto [button, wait] = taps_.front();
    taps_.pop_front();
    // A press that fails is logged and dropped; the queue goes on, so one missing button cannot
    // stall the visit.
    if (!tap(button)) engine::logWarning("campaign: the shop's button \"" + button + "\" cannot be pressed now");
    waitFrames_ = wait;
}

// ---- the report

std::string CampaignPlayer::toJson(const Battle& b) {
    engine::json::Json line;
    line["battle"] = b.number;
    // Planet and stage are stored from 0 and reported from 1.
    line["planet"] = b.planet + 1;
    line["stage"] = b.stage + 1;
    line["won"] = b.won;
    line["seconds"] = static_cast<float>(b.seconds);
    line["gameTime"] = static_cast<float>(b.gameTime);
    line["coinsEarned"] = b.coinsEarned;
    line["coinsSpent"] = b.coinsSpent;
    line["coins"] = b.coins;
    line["hero"] = b.hero;
    line["health"] = b.health;
    line["mana"] = b.mana;
    line["skillLevels"] = b.skillLevels;
    return line.dump();
}

// The time is that of the last battle's end, so menu and shop time after it is not counted; with
// no battles it is 0.
std::string CampaignPlayer::summary() const {
    engine::json::Json line;
    line["finished"] = finished_;
    line["why"] = why_.empty() ? std::string("still playing") : why_;
    line["battles"] = static_cast<int>(battles_.size());
    line["gameTime"] = static_cast<float>(battles_.empty() ? 0.0 : battles_.back().gameTime);
    return line.dump();
}

}  // namespace game
