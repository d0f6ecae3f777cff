/*
 * Runs the battle screen from scene load to exit. On the way in, awake clears the spawn stop and
 * has the roster settle the hero, then start hides the panels and paints the scene from the sprite
 * catalogue; CreateComponent has to come before SetupSceen, which draws through the renderer
 * references it sets. After that each frame polls the wallet, the hero and the UFO count and
 * brings the labels into line. The bean buttons write to the hero and its bars directly and hand
 * their cooldown to a sequence.
 */
#include "battle/GamePlayUIMananger.h"

#include "ads/AdmobSetting.h"
#include "audio/SoundManager.h"
#include "battle/CatalogueEntry.h"
#include "battle/PlayerControl.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "state/CharacterData.h"
#include "state/CoinManager.h"
#include "state/DimmedButton.h"
#include "state/SpriteManager.h"
#include "state/StageController.h"
#include "state/TemplateNames.h"

#include <algorithm>
#include <limits>

namespace game {

std::function<void()> GamePlayUIMananger::winPanelOpener() {
    const engine::Ref<GamePlayUIMananger> battle = Instance();
    // The reference is captured here rather than asked for inside the lambda, where Instance()
    // would give whichever battle is running by the time of the call.
    return [battle] {
        if (auto* won = battle.get())
            if (auto* panel = won->winPanel.get()) panel->setActive(true);
    };
}

void GamePlayUIMananger::winStage() {
    const auto stages = StageController::Instance();
    if (!stages || !PlayerControl::Player) return;
    // The unlock reads planet and stage before GoNextStage runs, so it is made for the stage just
    // played, whatever that call does to them.
    stages->UnlockNextStageOnList(stages->currentPlanet, stages->currentStage);
    stages->GoNextStage();
}

void GamePlayUIMananger::awake() {
    ManualSingletonMono::awake();
    // A copy that did not become the instance stops here, so it cannot reset the static callSpawn
    // or touch the roster under the battle that holds the place.
    if (Instance().get() != this) return;
    callSpawn = false;
    // Before anything of the battle starts and reads the hero.
    if (auto roster = CharacterData::Instance()) roster->keepUnlockedHeroForBattle();
}

void GamePlayUIMananger::start() {
    if (auto ads = AdmobSetting::instance) {
        ads->RequestBanner();
        ads->showBanner();
    }
    if (auto sound = Varno::SoundManager::Instance()) sound->PlayMusic(sound->bgInGame, true);
    CreateComponent();
    SetupSceen();
    if (auto wallet = Varno::CoinManager::Instance()) coin = wallet->Coins();
    // The bean labels show the stored stocks from the first frame.
    LoadDauText();
}

void GamePlayUIMananger::update() {
    if (auto wallet = Varno::CoinManager::Instance())
        if (auto* label = coinTxt.get()) label->text = engine::formatInt(wallet->Coins());
    showSkills();
    showUfoCount();
}

// Each skill shows what it costs and looks unavailable while the mana is short.
void GamePlayUIMananger::showSkills() {
    const auto hero = PlayerControl::Player;
    if (!hero) return;
    // New slots start as NaN, which equals no number, so the comparison below fails and each label
    // is written the first time, even for a cost of 0. Slots that already exist keep their value.
    shownCosts_.resize(skillManaTxt.size(), std::numeric_limits<float>::quiet_NaN());
    for (std::size_t i = 0; i < skillBtns.size(); ++i) {
        // Skills count from 1 and the lists from 0: the button at index 0 belongs to skill 1.
        const int skill = static_cast<int>(i) + 1;
        if (auto* button = skillBtns[i].get()) button->dimmed = hero->manaShort(skill);
        // A button without a cost label is still dimmed. The test also guards shownCosts_, which
        // was just given the same length as skillManaTxt.
        if (i >= skillManaTxt.size()) continue;
        // A cost seldom changes: it is written out again only when it does.
        const float cost = hero->manaCost(skill);
        if (auto* label = skillManaTxt[i].get(); label && !(cost == shownCosts_[i])) {
            label->text = engine::formatReal(cost);
            shownCosts_[i] = cost;
        }
    }
}

// The UFOs beaten out of the stage's quota, which calls the boss or wins.
void GamePlayUIMananger::showUfoCount() {
    auto* label = ufoTxt.get();
    const auto stages = StageController::Instance();
    if (!label || !stages) return;
    const int quota = stages->stageNow.maxUfo;
    // The count is capped at the quota: 12 beaten with a quota of 10 reads 10/10.
    const std::pair shown{std::min(PlayerControl::countUFO, quota), quota};
    // The stored pair begins at {-1, -1}, which no count of 0 or more matches, so the first call
    // writes the label; later ones write it only on a change.
    if (shown == shownUfos_) return;
    label->text = engine::formatInt(shown.first) + "/" + engine::formatInt(shown.second);
    shownUfos_ = shown;
}

void GamePlayUIMananger::PauseGame() {
    // A second call, such as the game going to the background while the pause panel is already
    // open, changes nothing.
    if (engine::Time::paused()) return;
    const auto shown = [](const engine::Ref<engine::SceneObject>& panel) { return panel && panel->activeSelf(); };
    if (shown(winPanel) || shown(gameOverPanel)) return;
    engine::Time::pause();
    if (auto* panel = pausePanel.get()) panel->setActive(true);
    if (auto sound = Varno::SoundManager::Instance()) sound->PauseMusic();
}

void GamePlayUIMananger::ResumeGame() {
    // Only a pause in force is undone, so a stray call alters neither the time scale nor the
    // music.
    if (!engine::Time::paused()) return;
    if (auto* panel = pausePanel.get()) panel->setActive(false);
    engine::Time::resume();
    if (auto sound = Varno::SoundManager::Instance()) sound->ResumeMusic();
}

void GamePlayUIMananger::SkillRefused(int skill) {
    // Skill 0 or below turns into a huge unsigned number, so the single comparison that follows
    // rejects numbers on both sides of the list.
    const auto index = static_cast<std::size_t>(skill - 1);
    if (index < skillBtns.size())
        if (auto* button = skillBtns[index].get()) DimmedButton::refuse(button->object());
}

void GamePlayUIMananger::onApplicationPause(bool paused) {
    // Coming back does not resume: the player does that through ResumeGame.
    if (paused) PauseGame();
}

void GamePlayUIMananger::CreateComponent() {
    if (auto* effect = effectSaiyan.get()) effect->setActive(true);
    if (auto* panel = gameOverPanel.get()) panel->setActive(false);
    if (auto* panel = winPanel.get()) panel->setActive(false);
    if (auto* panel = pausePanel.get()) panel->setActive(false);
    if (auto* img = playerImg.get()) playerImg = img->object().get<engine::SpriteRenderer>();
    if (auto* bg = mainBG.get()) mainBG = bg->object().get<engine::SpriteRenderer>();
}

// Dresses the scene from lists indexed by hero, planet and stage. Each lookup stands alone: a list
// that is too short logs its name and leaves that picture as it was, while the others are still
// set.
void GamePlayUIMananger::SetupSceen() {
    // The cooldown overlays are emptied ahead of the check for missing singletons, so both beans
    // start without one even if the rest is given up.
    if (auto* img = imgDaudo.get()) img->setFillAmount(0);
    if (auto* img = imgDauxanh.get()) img->setFillAmount(0);

    const auto sprites = SpriteManager::Instance();
    const auto roster = CharacterData::Instance();
    const auto stages = StageController::Instance();
    if (!sprites || !roster || !stages) {
        engine::logError("the battle cannot be dressed: the sprite catalogue, the roster or the stage progression is missing");
        return;
    }
    const int posChar = roster->posChar;
    const int planet = stages->currentPlanet;

    if (const ArraySprite* figures = catalogueEntry(sprites->avatarPlayerGame, posChar, "avatarPlayerGame"))
        if (const engine::Sprite* figure = catalogueEntry(figures->listSprite, 0, "avatarPlayerGame row"))
            if (auto* img = playerImg.get()) img->sprite = *figure;

    // Heroes 0 to 3 always show their first portrait; later heroes show the one of their form.
    int form = 0;
    // Hero 5 takes portrait 0 at NORMAL, 1 at CHAMP and 2 at any other level. For hero 2 the first
    // test fails, so currentChar is not read at all.
    if (posChar >= 4 && roster->currentChar->stateLevel != LEVEL::NORMAL)
        form = roster->currentChar->stateLevel == LEVEL::CHAMP ? 1 : 2;
    if (const ArraySprite* portraits = catalogueEntry(sprites->avatarBoardPlayer, posChar, "avatarBoardPlayer"))
        if (const engine::Sprite* portrait = catalogueEntry(portraits->listSprite, form, "avatarBoardPlayer row"))
            if (auto* img = playerAvatarImg.get()) img->sprite = *portrait;

    if (const engine::Sprite* boss = catalogueEntry(sprites->avatarBoardBoss, planet, "avatarBoardBoss"))
        if (auto* img = bossAvatarImg.get()) img->sprite = *boss;

    // One ground and one mountain picture for every piece; each decoration draws its own.
    if (!sprites->botBG.empty()) {
        // The number indexes the list directly, so this relies on range leaving out its upper
        // bound.
        const int g = engine::Random::range(0, static_cast<int>(sprites->botBG.size()));
        for (const auto& piece : botBG)
            if (auto* r = piece.get()) r->sprite = sprites->botBG[static_cast<std::size_t>(g)];
    }
    if (!sprites->mountainBG.empty()) {
        const int m = engine::Random::range(0, static_cast<int>(sprites->mountainBG.size()));
        for (const auto& piece : mountainBG)
            if (auto* r = piece.get()) r->sprite = sprites->mountainBG[static_cast<std::size_t>(m)];
    }
    if (const ArraySprite* props = catalogueEntry(sprites->objectList, planet, "objectList")) {
        for (const auto& piece : objectBG) {
            // Drawn inside the loop, so neighbouring pieces can differ. With an empty list the
            // number goes unused, because the assignment tests for that.
            const int d = engine::Random::range(0, static_cast<int>(props->listSprite.size()));
            if (auto* r = piece.get(); r && !props->listSprite.empty()) r->sprite = props->listSprite[static_cast<std::size_t>(d)];
        }
    }
    // Two steps: the planet picks the row and the stage picks the backdrop within it.
    if (const ArraySprite* backdrops = catalogueEntry(sprites->mainBG, planet, "mainBG"))
        if (const engine::Sprite* backdrop = catalogueEntry(backdrops->listSprite, stages->currentStage, "mainBG row"))
            if (auto* r = mainBG.get()) r->sprite = *backdrop;
}

void GamePlayUIMananger::DauDoClicked() {
    const auto hero = PlayerControl::Player;
    if (!hero) {
        engine::logDebug("red bean pressed with no hero in the battle");
        return;
    }
    if (auto* effect = engine::Runtime::current().resources().load(TemplateNames::effDau))
        engine::instantiate(*effect, hero->transform().position());
    // Full health is whatever the bar has as its maximum. Hero and bar are set together so that
    // the display agrees at once.
    if (auto* bar = healthPlayerSld.get()) {
        hero->heart = bar->maxValue();
        bar->setValue(hero->heart);
    }
    // Each bean runs its own sequence on its own overlay and button, so the red and the green
    // cooldown can overlap.
    startSequence(DelayDau(imgDaudo, daudoBtn));
}

void GamePlayUIMananger::DauXanhClicked() {
    const auto hero = PlayerControl::Player;
    if (!hero) {
        engine::logDebug("green bean pressed with no hero in the battle");
        return;
    }
    if (auto* effect = engine::Runtime::current().resources().load(TemplateNames::effDau))
        engine::instantiate(*effect, hero->transform().position());
    // Mana is refilled by the same rule as health, with the mana bar's maximum as the full amount.
    if (auto* bar = manaPlayerSld.get()) {
        hero->mana = bar->maxValue();
        bar->setValue(hero->mana);
    }
    startSequence(DelayDau(imgDauxanh, dauxanhBtn));
}

// Spreads the cooldown over thirty one-second waits. The references are taken by value because the
// sequence outlives the click that started it, and they are asked again after each wait because
// the widgets may be gone by then.
engine::Sequence GamePlayUIMananger::DelayDau(engine::Ref<engine::ui::Image> img, engine::Ref<engine::ui::Button> btn) {
    if (auto* overlay = img.get()) overlay->setFillAmount(1);
    // Locked before the first wait, so further presses cannot start a second sequence on the same
    // overlay; it opens again only once the fill has reached 0.
    if (auto* button = btn.get()) button->interactable = false;
    int counter = beanCooldownSeconds;
    while (counter != 0) {
        co_await engine::waitSeconds(1);
        // The overlay drains by a thirtieth each second: after 15 waits it stands at about 0.5.
        if (auto* overlay = img.get()) overlay->setFillAmount(overlay->fillAmount() - beanCooldownStep);
        --counter;
    }
    // Thirty steps end a little below 0, which the clamp stores as exactly 0.
    if (auto* overlay = img.get(); overlay && overlay->fillAmount() == 0)
        if (auto* button = btn.get()) button->interactable = true;
}

// The labels only: the bean buttons work whatever the stocks say, both alike.
void GamePlayUIMananger::LoadDauText() {
    const auto stages = StageController::Instance();
    if (!stages) return;
    if (auto* label = txtNumDo.get()) label->text = engine::formatInt(stages->numDauDo);
    if (auto* label = txtNumXanh.get()) label->text = engine::formatInt(stages->numDauXanh);
}

void GamePlayUIMananger::LoadMenuSceen() {
    // Takes down the banner that start() put up, before the battle scene is left.
    if (auto ads = AdmobSetting::instance) ads->DestroyBanner();
    engine::loadScene("Menu");
}

void GamePlayUIMananger::ReloadSceen() { engine::loadScene("PlayTest"); }

void GamePlayUIMananger::CharShow() {
    engine::loadScene("Menu");
    // CharShow and LoadStageChoose load the same scene; they differ only in the StageController
    // flag they raise.
    if (auto stages = StageController::Instance()) stages->isChoosePlayer = true;
}

void GamePlayUIMananger::LoadStageChoose() {
    engine::loadScene("Menu");
    if (auto stages = StageController::Instance()) stages->isChooseStage = true;
}

}  // namespace game
