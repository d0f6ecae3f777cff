#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "menu/HintLabel.h"
#include "state/ManualSingletonMono.h"
#include "state/Records.h"

#include <string>
#include <vector>

namespace game {

// The menu's panels: the start screen, the settings with the music volume and the sound switches, the planet
// carousel, the stage list with its popup and the hero selection. At start-up it opens the panel the battle
// asked for; every frame the music volume follows the settings slider.
class UIManager : public ManualSingletonMono<UIManager> {
public:
    engine::Ref<engine::SceneObject> startUI;
    engine::Ref<engine::SceneObject> settingUI;
    engine::Ref<engine::SceneObject> stageUI;            // the planet carousel
    engine::Ref<engine::SceneObject> btnLeft;            // towards lower planet numbers
    engine::Ref<engine::SceneObject> btnRight;           // towards higher planet numbers
    engine::Ref<engine::ui::Text> numUniversalTxt;
    engine::Ref<engine::SceneObject> mapUI;              // the stage list of one planet
    engine::Ref<engine::ui::Text> numPlanetTxt;
    engine::Ref<engine::SceneObject> selectBtn;
    engine::Ref<engine::SceneObject> lockedHint;         // the sign a locked planet shows instead of selectBtn
    engine::Ref<engine::ui::Image> backgroundMap;
    engine::Ref<engine::ui::Slider> percentComplete;
    engine::Ref<engine::ui::Text> percentTxt;
    engine::Ref<engine::SceneObject> popupMapInfo;       // the stage popup
    std::vector<engine::Ref<engine::ui::Image>> starsListInfo;
    engine::Ref<engine::ui::Text> numMapTxt;
    engine::Ref<engine::ui::Image> bgMapInfoImg;
    engine::Ref<engine::ui::Image> bossMapInfoImg;
    engine::Ref<engine::ui::Image> underKi;
    engine::Ref<engine::ui::Image> frontKi;
    engine::Ref<engine::SceneObject> choosePlayerUI;     // the hero selection
    engine::Ref<engine::ui::Image> playerAvatar;
    engine::Ref<engine::ui::Text> namePlayerTxt;
    engine::Ref<engine::ui::Slider> musicSld;            // 0..1
    engine::Ref<engine::AudioSource> audioSource;        // the sound manager's, taken at start-up
    engine::Ref<engine::SpriteRenderer> spr;             // the large planet picture behind the carousel
    engine::Ref<engine::SceneObject> savedGameNotice;    // tells the player part of the saved game was set aside
    engine::Ref<engine::ui::Text> savedGameNoticeTxt;
    engine::Ref<HintLabel> hintLbl;                      // says why a tap did nothing; hidden

    // Expects the stored documents to have been read: the menu's StageManager starts first. Shows
    // savedGameNotice when part of the saved game was set aside since the last menu.
    void start() override;
    void update() override;

    void ShowStartUI();
    void HideSettingUI();
    // The stage list closes, or else the carousel gives way to the start screen.
    void BackBtnClicked();
    void MuteMusic();
    void UnMuteMusic();
    void SaveMusicValue();
    // The stored music volume ("Key_Sound"), 1 until one is stored.
    float MusicValue();
    // Stores the volume when it differs from the stored one.
    void MusicValue(float value);
    void ToggleSound();
    void ToggleMusic();
    void ButtonClickSound();
    void LoadShopSceen();
    void LoadSceenPlay();

    // Planet carousel and stage list.
    void PlayBtnClicked();
    void SlideLeft();    // the next planet
    void SlideRight();   // the previous planet
    void SelectBtn();
    void ShowMapUI();
    void BackBtnMapClicked();
    void PopupInfoMapShow();
    void LoadPercentSlider(float amount);

    // Hero selection.
    void LoadPopUpChoose();
    void ChangePlayerLeft();
    void ChangePlayerRight();
    void ChangKiFollowPlayer();

    // Says why a tap did nothing, for a moment.
    void ShowHint(const std::string& text);
    // The tap on the carousel's sign where a locked planet's select button would be.
    void ShowLockedPlanetHint();
    // What opens a locked stage (0-based planet and stage): the stage before it, or the boss of the planet
    // before for a planet's first stage.
    static std::string LockedHint(int planet, int stage);

private:
    void Reset();
    void ShowStartMapInfo(const Map& s);
    void SetTextUniversal(int num);
    void showPlanetProgress(int planet);
    void showPlanetPicture(int planet);
    void showSelectFor(int planet);
    void showCarouselFor(int planet);
    void showNeighbours(int planet);
    void refreshChosenPlayer();
    void showKi(bool shown);
};

}  // namespace game
