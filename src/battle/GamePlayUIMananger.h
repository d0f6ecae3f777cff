#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "state/ManualSingletonMono.h"

#include <functional>
#include <utility>
#include <vector>

namespace game {

// The battle's scene controller: dresses the scene for the chosen hero, planet and stage, owns the heads-up
// display the hero and the opponents write into, runs the two bean buttons with their cooldown, and leaves
// the battle through the panels' buttons.
class GamePlayUIMananger : public ManualSingletonMono<GamePlayUIMananger> {
public:
    static constexpr int beanCooldownSeconds = 30;
    static constexpr float beanCooldownStep = 0.033333335f;   // the nearest 32-bit real to 1/30

    // True once the stage is won: the enemy, UFO and gold spawners stop. False whenever a battle starts.
    static inline bool callSpawn = false;

    engine::Ref<engine::SpriteRenderer> playerImg;
    engine::Ref<engine::SceneObject> effectSaiyan;
    engine::Ref<engine::SceneObject> winPanel;
    engine::Ref<engine::SceneObject> gameOverPanel;
    engine::Ref<engine::ui::Image> playerAvatarImg;
    engine::Ref<engine::ui::Image> bossAvatarImg;
    engine::Ref<engine::ui::Slider> healthPlayerSld;
    engine::Ref<engine::ui::Slider> manaPlayerSld;
    std::vector<engine::Ref<engine::SpriteRenderer>> botBG;
    std::vector<engine::Ref<engine::SpriteRenderer>> mountainBG;
    std::vector<engine::Ref<engine::SpriteRenderer>> objectBG;
    engine::Ref<engine::SpriteRenderer> mainBG;
    engine::Ref<engine::SceneObject> skill4Img;   // carries a button and an image
    engine::Ref<engine::ui::Button> daudoBtn;
    engine::Ref<engine::ui::Button> dauxanhBtn;
    engine::Ref<engine::ui::Image> imgDaudo;
    engine::Ref<engine::ui::Image> imgDauxanh;
    engine::Ref<engine::ui::Text> coinTxt;
    engine::Ref<engine::ui::Text> scoreTxt;
    engine::Ref<engine::ui::Text> txtNumDo;
    engine::Ref<engine::ui::Text> txtNumXanh;
    engine::Ref<engine::ui::Slider> hpBarBoss;
    int coin = 0;   // the coin balance when the battle started
    engine::Ref<engine::SceneObject> pausePanel;                 // hidden at start; shown while paused
    std::vector<engine::Ref<engine::ui::Button>> skillBtns;      // the skill buttons, skill 1 first
    std::vector<engine::Ref<engine::ui::Text>> skillManaTxt;     // their costs, in the same order
    engine::Ref<engine::ui::Text> ufoTxt;                        // UFOs beaten of those the stage needs

    // Opens the win panel of the battle playing now, when called, if that battle is still there; does nothing
    // when no battle is playing.
    static std::function<void()> winPanelOpener();
    // The stage being played is won: its next stage opens and the progression's win follows. Once the defeat
    // has taken the hero off the field the battle is over, and a shot still flying wins nothing.
    static void winStage();

    void awake() override;
    void start() override;
    void update() override;

    void CreateComponent();
    void SetupSceen();
    void DauDoClicked();
    void DauXanhClicked();
    void LoadDauText();
    void LoadMenuSceen();
    void ReloadSceen();
    void CharShow();
    void LoadStageChoose();
    // Holds the fight still and opens the pause panel; nothing while an end panel is up.
    void PauseGame();
    // Closes the pause panel and lets the fight go on at the time scale the pause found.
    void ResumeGame();
    // A skill press refused for want of mana: its button shakes and the refusal sound plays.
    void SkillRefused(int skill);
    // The game went to the background: a player coming back finds the fight paused.
    void onApplicationPause(bool paused) override;

private:
    std::vector<float> shownCosts_;   // the cost each skill's label shows, NaN before it shows one
    std::pair<int, int> shownUfos_{-1, -1};   // the UFOs down and the quota the counter shows

    void showSkills();
    void showUfoCount();
    engine::Sequence DelayDau(engine::Ref<engine::ui::Image> img, engine::Ref<engine::ui::Button> btn);
};

}  // namespace game
