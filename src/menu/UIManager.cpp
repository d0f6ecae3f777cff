/*
 * Drives the menu's screens: the start screen, planet carousel, stage list, stage popup and hero
 * selection, along with the music volume. The current planet, stage and hero live in
 * StageController and CharacterData; the handlers change them there and redraw labels, pictures
 * and arrows to match. StageManager supplies the planet objects that the carousel moves and builds
 * the stage list. Table lookups by planet, stage or hero go through a bounds check, and a missing
 * widget or picture is passed over while the rest of the screen is still updated.
 */
#include "menu/UIManager.h"

#include "ads/AdmobSetting.h"
#include "audio/SoundManager.h"
#include "menu/StageManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/CharacterData.h"
#include "state/KEY.h"
#include "state/Preferences.h"
#include "state/SavedGameNotice.h"
#include "state/SpriteManager.h"
#include "state/StageController.h"

#include <array>
#include <cstdlib>
#include <limits>
#include <string>

namespace game {

namespace {

constexpr float fullVolume = 1;

void setActive(const engine::Ref<engine::SceneObject>& panel, bool active) {
    if (auto* p = panel.get()) p->setActive(active);
}

bool isActive(const engine::Ref<engine::SceneObject>& panel) {
    const auto* p = panel.get();
    // A panel that is not set counts as inactive.
    return p && p->activeSelf();
}

// The element at index, or null past either end.
template <class List>
const typename List::value_type* at(const List& list, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge index. The pointer
    // returned leads into the list itself, so it holds only while the list is unchanged.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// The ki picture of a hero in champion and super form, by roster index; heroes past the table keep what
// the pictures showed.
struct KiRow {
    // Both numbers are indexes into SpriteManager's kiPlayer.
    int champ;
    int super;
};
// The row's position is the hero's roster index, so rows must stay in roster order, and a new hero
// needs both a row and a larger array size.
constexpr std::array<KiRow, 10> kiByHero{
    {{0, 0}, {0, 0}, {0, 3}, {1, 3}, {2, 6}, {2, 6}, {0, 3}, {0, 3}, {0, 1}, {0, 1}}};
// In normal form only these two heroes show ki, both picture 1.
constexpr int normalKiHeroA = 4;
constexpr int normalKiHeroB = 5;
constexpr int normalKi = 1;

// Null covers both an index outside the built planets and a ref that leads to no object; callers
// skip the planet in either case.
engine::SceneObject* planetObject(const StageManager& menu, int planet) {
    const auto* earth = at(menu.listPlanetBtn, planet);
    return earth ? earth->get() : nullptr;
}

}  // namespace

void UIManager::start() {
    // A second copy stops here, so the volume, the planets and the first screen are set up once.
    if (Instance().get() != this) return;
    const auto sound = Varno::SoundManager::Instance();
    if (sound)
        audioSource = sound->AudioSource();
    else
        engine::logError("menu start-up: the scene has no SoundManager; the music stays silent");
    if (auto* source = audioSource.get()) {
        // The slider must start from the stored volume too, because update() copies the slider
        // into the source on each update and would otherwise replace the value just set.
        source->setVolume(MusicValue());
        if (auto* slider = musicSld.get()) slider->setValue(source->volume());
    }
    // This has to come before a screen is chosen below: it hides the panels, and it builds the
    // planet objects that PlayBtnClicked puts in place.
    Reset();

    // The battle leaves one of these to say where it wants to come back to; only the one acted on is cleared.
    if (const auto stages = StageController::Instance(); stages && stages->isChoosePlanet) {
        PlayBtnClicked();
        stages->isChoosePlanet = false;
    } else if (stages && stages->isChooseStage) {
        // Unlike PlayBtnClicked, which goes back to planet 0, this keeps currentPlanet and opens
        // the stage list of that planet.
        ShowMapUI();
        stages->isChooseStage = false;
    } else if (stages && stages->isChoosePlayer) {
        LoadPopUpChoose();
        stages->isChoosePlayer = false;
    } else {
        ShowStartUI();
    }
    if (std::string notice = SavedGameNotice::take(); !notice.empty()) {
        if (auto* text = savedGameNoticeTxt.get()) text->text = std::move(notice);
        if (auto* panel = savedGameNotice.get()) panel->setActive(true);
    }
    // Started last, when the source already has its volume.
    if (sound) sound->PlayMusic(sound->background, true);
}

// The volume follows the slider at once, saved or not.
void UIManager::update() {
    if (auto* source = audioSource.get())
        if (const auto* slider = musicSld.get()) source->setVolume(slider->value());
}

void UIManager::Reset() {
    for (const auto* panel : {&startUI, &stageUI, &mapUI, &settingUI, &choosePlayerUI}) setActive(*panel, false);
    if (const auto planets = StageManager::Instance())
        planets->CreateAllEarth();
    else
        engine::logError("menu start-up: the scene has no StageManager; no planets are shown");
}

void UIManager::ShowStartUI() { setActive(startUI, true); }

void UIManager::HideSettingUI() { setActive(settingUI, false); }

void UIManager::BackBtnClicked() {
    // The map is tested first because SelectBtn opens it without hiding the planet screen under
    // it. Each press therefore closes one layer: map, then planets, then back to the start screen.
    if (isActive(mapUI)) {
        setActive(mapUI, false);
    } else if (isActive(stageUI)) {
        setActive(stageUI, false);
        setActive(startUI, true);
    }
}

// Moves only the slider: update() passes the value on to the source, and nothing is stored until
// SaveMusicValue is called.
void UIManager::MuteMusic() {
    if (auto* slider = musicSld.get()) slider->setValue(0);
}

void UIManager::UnMuteMusic() {
    // Returns to full volume, not to the level set before muting.
    if (auto* slider = musicSld.get()) slider->setValue(1);
}

void UIManager::SaveMusicValue() {
    if (const auto* slider = musicSld.get()) MusicValue(slider->value());
}

float UIManager::MusicValue() {
    const float stored = Preferences::readFloatOrStore(KEY::KEY_SOUND, fullVolume);
    // A stored value that is not a number fails both comparisons and is handled like one out of
    // range.
    if (stored >= 0 && stored <= 1) return stored;
    // Anything else (a hand-edited store, say) is kept aside for a look and the music plays at full volume.
    engine::PreferenceStore& prefs = engine::Runtime::current().prefs();
    // The odd value is kept before setFloat replaces it; the other way round, the stored original
    // would already be gone.
    const engine::KeptAside kept = engine::KeptAside::keep(prefs, KEY::KEY_SOUND, stored);
    prefs.setFloat(KEY::KEY_SOUND, fullVolume);
    engine::logError("preference \"" + std::string(KEY::KEY_SOUND) + "\" holds " + engine::formatReal(stored) +
                     ", not a music volume from 0 to 1; " + kept.said() + ", and the music plays at full volume");
    return fullVolume;
}

void UIManager::MusicValue(float value) {
    // Nothing stored reads as not a number, which differs from every value: the first write always stores.
    const float stored = Preferences::readFloat(KEY::KEY_SOUND, std::numeric_limits<float>::quiet_NaN());
    if (stored != value) engine::Runtime::current().prefs().setFloat(KEY::KEY_SOUND, value);
}

void UIManager::ToggleSound() {
    if (const auto sound = Varno::SoundManager::Instance()) sound->ToggleMute();
}

void UIManager::ToggleMusic() {
    if (const auto sound = Varno::SoundManager::Instance()) sound->ToggleMusic();
}

void UIManager::ButtonClickSound() {
    if (const auto sound = Varno::SoundManager::Instance()) sound->PlaySound(sound->coin, true, 1);
}

void UIManager::LoadShopSceen() { engine::loadScene("Shop1"); }

void UIManager::LoadSceenPlay() {
    if (const auto sound = Varno::SoundManager::Instance()) sound->StopMusic();
    engine::loadScene("PlayTest");
}

// ---- planet carousel and stage list

void UIManager::PlayBtnClicked() {
    setActive(startUI, false);
    setActive(stageUI, true);
    const auto stages = StageController::Instance();
    if (!stages) return;
    // Opening the carousel from the start screen begins again at the first planet. Indexes count
    // from 0 and the label from 1, hence the 1 passed next.
    stages->currentPlanet = 0;
    SetTextUniversal(1);
    showPlanetProgress(0);
    showCarouselFor(0);
    if (const auto ads = AdmobSetting::instance) ads->hidebanner();
}

// Steps to the next planet while the pictures slide left: the shown one leaves to the left and the
// next takes the middle. From planet 0 of 3, planet 1 is shown, the left arrow appears and the
// right one stays, as planet 2 is still ahead.
void UIManager::SlideLeft() {
    const auto stages = StageController::Instance();
    const auto menu = StageManager::Instance();
    if (!stages || !menu) return;
    const int planets = static_cast<int>(menu->listLoadStage.listPlanet.size());
    const int from = stages->currentPlanet;
    // On the last planet nothing moves and the index stays in range: with 3 planets, 2 + 1 >= 3
    // returns here.
    if (from + 1 >= planets) return;
    if (auto* shown = planetObject(*menu, from)) menu->EarthMoveLeft(*shown);
    if (auto* next = planetObject(*menu, from + 1)) menu->EarthMoveMid(*next);
    const int planet = stages->currentPlanet += 1;
    showPlanetProgress(planet);
    SetTextUniversal(planet + 1);
    showPlanetPicture(planet);
    // After a step forward there is a planet behind, so the left arrow can be shown without a
    // test. The right arrow is only ever hidden here, at the end; SlideRight shows it again.
    setActive(btnLeft, true);
    if (planet + 1 == planets) setActive(btnRight, false);
    showSelectFor(planet);
    showNeighbours(planet);
}

// The mirror of SlideLeft, stepping back to the previous planet. Both must leave the same picture
// as showCarouselFor, which sets up the whole carousel for a planet at once, so a change to one of
// them concerns all.
void UIManager::SlideRight() {
    const auto stages = StageController::Instance();
    const auto menu = StageManager::Instance();
    if (!stages || !menu) return;
    const int from = stages->currentPlanet;
    if (from - 1 < 0) return;
    if (auto* shown = planetObject(*menu, from)) menu->EarthMoveRight(*shown);
    if (auto* previous = planetObject(*menu, from - 1)) menu->EarthMoveMid(*previous);
    const int planet = stages->currentPlanet -= 1;
    showPlanetProgress(planet);
    SetTextUniversal(planet + 1);
    showPlanetPicture(planet);
    setActive(btnRight, true);
    // Only planet 0 has nothing before it.
    if (planet - 1 < 0) setActive(btnLeft, false);
    showSelectFor(planet);
    showNeighbours(planet);
}

void UIManager::SelectBtn() { ShowMapUI(); }

void UIManager::ShowMapUI() {
    setActive(mapUI, true);
    const auto stages = StageController::Instance();
    if (!stages) return;
    const int planet = stages->currentPlanet;
    if (auto* title = numPlanetTxt.get()) title->text = "Universal " + engine::formatInt(planet + 1);
    if (const auto sprites = SpriteManager::Instance())
        if (auto* picture = backgroundMap.get())
            if (const auto* sprite = at(sprites->planet, planet)) picture->sprite = *sprite;
    // The list is built from StageController's currentPlanet, so that must be set before this
    // call. It is rebuilt on each opening and so picks up new progress.
    if (const auto menu = StageManager::Instance()) menu->CreateAllStage();
}

void UIManager::BackBtnMapClicked() {
    setActive(mapUI, false);
    setActive(stageUI, true);
    const auto stages = StageController::Instance();
    if (!stages) return;
    const int planet = stages->currentPlanet;
    // The whole carousel is redrawn, because start() can open the map directly, without the
    // carousel having been set up for this planet.
    SetTextUniversal(planet + 1);
    showPlanetProgress(planet);
    showCarouselFor(planet);
}

void UIManager::PopupInfoMapShow() {
    setActive(popupMapInfo, true);
    const auto stages = StageController::Instance();
    const auto sprites = SpriteManager::Instance();
    if (!stages || !sprites) return;
    const int planet = stages->currentPlanet;
    const int stage = stages->currentStage;
    if (auto* title = numMapTxt.get()) title->text = "Stage " + engine::formatInt(stage + 1);

    const Planet* layout = at(stages->listStage.listPlanet, planet);
    // In a list of 10 stages, index 9 is the last, as 9 + 1 >= 10. A planet without a layout has
    // no last stage, so its boss stays hidden.
    const bool last = layout && stage + 1 >= static_cast<int>(layout->listStage.size());
    if (auto* boss = bossMapInfoImg.get()) {
        boss->object().setActive(last);
        // The portrait is replaced only for the last stage; for the others the picture is hidden
        // anyway.
        if (const auto* portrait = at(sprites->boss, planet); last && portrait) boss->sprite = *portrait;
    }
    // The backdrop is looked up by planet and then by stage; if either is missing, the one already
    // there stays.
    if (auto* background = bgMapInfoImg.get())
        if (const auto* backdrops = at(sprites->mainBG, planet))
            if (const auto* backdrop = at(backdrops->listSprite, stage)) background->sprite = *backdrop;
    if (const auto* progress = at(stages->listDataPlanet.listDataPlanet, planet))
        if (const auto* map = at(progress->listMap, stage)) ShowStartMapInfo(*map);
}

void UIManager::ShowStartMapInfo(const Map& s) {
    // The stars change colour together, as they tell only whether the stage is completed: open and
    // locked stages both give black.
    const engine::Color colour = s.state == State::COMPLETED ? engine::Color::white() : engine::Color::black();
    for (const auto& star : starsListInfo)
        if (auto* image = star.get()) image->color = colour;
}

void UIManager::SetTextUniversal(int num) {
    if (auto* title = numUniversalTxt.get()) title->text = "Universal " + engine::formatInt(num);
}

void UIManager::LoadPercentSlider(float amount) {
    if (auto* label = percentTxt.get()) label->text = engine::formatReal(amount) + "%";
    if (auto* bar = percentComplete.get()) {
        // The range comes before the value, since a bar that limits values to its range would cut
        // 50 down to a smaller maximum.
        bar->setMaxValue(100);
        bar->setValue(amount);
    }
}

void UIManager::showPlanetProgress(int planet) {
    const auto stages = StageController::Instance();
    const auto menu = StageManager::Instance();
    if (!stages || !menu) return;
    if (const auto* progress = at(stages->listDataPlanet.listDataPlanet, planet)) {
        // GetCurrentPercent leaves its result in percentPlanet, which holds only the last planet
        // worked out, so it is read straight after the call.
        menu->GetCurrentPercent(*progress);
        LoadPercentSlider(menu->percentPlanet);
    }
}

void UIManager::showPlanetPicture(int planet) {
    if (const auto sprites = SpriteManager::Instance())
        if (auto* picture = spr.get())
            if (const auto* sprite = at(sprites->planet, planet)) picture->sprite = *sprite;
}

void UIManager::showSelectFor(int planet) {
    const auto stages = StageController::Instance();
    if (!stages) return;
    const auto* progress = at(stages->listDataPlanet.listDataPlanet, planet);
    // A planet without a progress record counts as locked.
    const bool open = progress && progress->state != State::LOCKED;
    setActive(selectBtn, open);
    // The sign answers taps, so it must not lie under the select button of an open planet.
    setActive(lockedHint, !open);
}

// The carousel as the slides leave it after reaching this planet from the first: the planets before it on
// the left, the ones after it on the right, the arrows that lead somewhere, the select button if it is open.
void UIManager::showCarouselFor(int planet) {
    const auto menu = StageManager::Instance();
    if (!menu) return;
    const int planets = static_cast<int>(menu->listLoadStage.listPlanet.size());
    for (int i = 0; i < planets; ++i) {
        auto* earth = planetObject(*menu, i);
        if (!earth) continue;
        if (i < planet)
            menu->EarthMoveLeft(*earth);
        else if (i == planet)
            menu->EarthMoveMid(*earth);
        else
            menu->EarthMoveRight(*earth);
    }
    // With 3 planets, planet 0 has just the right arrow, planet 1 both and planet 2 just the left
    // one.
    setActive(btnLeft, planet > 0);
    setActive(btnRight, planet + 1 < planets);
    showSelectFor(planet);
    showPlanetPicture(planet);
    showNeighbours(planet);
}

// The planets on either side stand one on another: only the nearest of each side is drawn, so the one beside
// the shown planet is the one the arrow leads to.
void UIManager::showNeighbours(int planet) {
    const auto menu = StageManager::Instance();
    if (!menu) return;
    // With planet 2 shown, planets 1, 2 and 3 are drawn and the others are switched off. Their
    // objects stay active and in place, so a later slide needs only to enable them again.
    for (int i = 0; i < static_cast<int>(menu->listPlanetBtn.size()); ++i)
        if (auto* earth = planetObject(*menu, i))
            if (auto* look = earth->get<engine::SpriteRenderer>()) look->enabled = std::abs(i - planet) <= 1;
}

// ---- hero selection

void UIManager::LoadPopUpChoose() {
    setActive(choosePlayerUI, true);
    const auto characters = CharacterData::Instance();
    if (!characters) return;
    // The selection comes first, because the redraw reads the chosen hero from posChar.
    characters->selectLastUnlocked();
    refreshChosenPlayer();
}

void UIManager::ChangePlayerLeft() {
    if (const auto characters = CharacterData::Instance()) characters->BackPlayer();
    refreshChosenPlayer();
}

void UIManager::ChangePlayerRight() {
    if (const auto characters = CharacterData::Instance()) characters->NextPlayer();
    refreshChosenPlayer();
}

// Chooses the ki pictures from the hero's index and the form that CheckPlayer reports. Hero 4, for
// example, gets picture 1 in normal form from the constants above, then 2 as champion and 6 in
// super form from the table.
void UIManager::ChangKiFollowPlayer() {
    const auto characters = CharacterData::Instance();
    const auto sprites = SpriteManager::Instance();
    if (!characters || !sprites) return;
    const int hero = characters->posChar;
    const int form = characters->CheckPlayer();
    // One lookup serves both the under and the front picture, so they always change together; an
    // index outside kiPlayer leaves both as they were.
    const auto flames = [&](int ki) {
        if (const auto* sprite = at(sprites->kiPlayer, ki))
            for (const auto* picture : {&underKi, &frontKi})
                if (auto* image = picture->get()) image->sprite = *sprite;
    };
    if (form == static_cast<int>(LEVEL::NORMAL)) {
        const bool glows = hero == normalKiHeroA || hero == normalKiHeroB;
        showKi(glows);
        if (glows) flames(normalKi);
        return;
    }
    // In the higher forms the pictures show before the hero is looked up: one past the table keeps its flames.
    showKi(true);
    // Any form other than normal and champion takes the super picture.
    if (const KiRow* row = at(kiByHero, hero)) flames(form == static_cast<int>(LEVEL::CHAMP) ? row->champ : row->super);
}

// Redraws the portrait, the name and the ki from posChar, so it must be called after each change
// of hero. The portrait is looked up by hero and then by form.
void UIManager::refreshChosenPlayer() {
    const auto characters = CharacterData::Instance();
    const auto sprites = SpriteManager::Instance();
    if (!characters || !sprites) return;
    const int hero = characters->posChar;
    if (auto* avatar = playerAvatar.get())
        if (const auto* forms = at(sprites->avatarFullPlayer, hero))
            if (const auto* portrait = at(forms->listSprite, characters->CheckPlayer())) avatar->sprite = *portrait;
    if (auto* name = namePlayerTxt.get())
        if (const auto* record = at(characters->listChar.charList, hero)) name->text = (*record)->name;
    ChangKiFollowPlayer();
}

void UIManager::showKi(bool shown) {
    for (const auto* picture : {&underKi, &frontKi})
        if (auto* image = picture->get()) image->object().setActive(shown);
}

void UIManager::ShowHint(const std::string& text) {
    if (auto* hint = hintLbl.get()) hint->Show(text);
}

void UIManager::ShowLockedPlanetHint() {
    // Stage 0 makes LockedHint name the boss of the planet before, which is what opens this one.
    if (const auto stages = StageController::Instance()) ShowHint(LockedHint(stages->currentPlanet, 0));
}

// Indexes count from 0 and the shown numbers from 1, so a locked stage's index is also the shown
// number of the stage before it: index 2, shown as stage 3, gives "Win stage 2 first". Planets
// work alike: planet 1, stage 0 gives "Beat the boss of Universal 1 first".
std::string UIManager::LockedHint(int planet, int stage) {
    if (stage > 0) return "Win stage " + std::to_string(stage) + " first";
    return "Beat the boss of Universal " + std::to_string(planet) + " first";
}

}  // namespace game
