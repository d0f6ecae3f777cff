#include "MenuFixture.h"

#include "ads/AdmobSetting.h"
#include "platform/ui/Button.h"
#include "platform/ui/Shake.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "state/CharacterData.h"

#include <string>

namespace {

std::string hint(MenuFixture& game) {
    engine::SceneObject* shown = game.runtime.find("hintLbl");
    return shown ? shown->child("Text")->get<engine::ui::Text>()->text : "";
}

// A tap where the element lies on the screen: on a button that is not interactable it still lands there.
void tapOn(MenuFixture& game, std::string_view name) {
    engine::SceneObject* o = game.runtime.find(name);
    ASSERT_NE(o, nullptr) << name;
    const engine::Vec2 point = engine::ui::UiLayout::rectOf(*o).center;
    game.runtime.post([&runtime = game.runtime, point] { engine::ui::UiLayout::pressAt(runtime, point); });
    game.frames();
}

}  // namespace

// A locked planet and a locked stage say what opens them when tapped; the hint goes by itself.
TEST(TapAnswers, LockedPlanetsAndStagesSayWhatOpensThem) {
    MenuFixture game;
    game.press("Personalizedads");
    game.press("PlayBtnClicked");
    game.press("btnRight");
    ASSERT_FALSE(game.shown("selectBtn")) << "a fresh install has the second planet locked";
    tapOn(game, "LockedHint");
    EXPECT_EQ(hint(game), "Beat the boss of Universal 1 first");

    game.press("btnLeft");
    game.press("selectBtn");
    tapOn(game, "StageButton2");
    EXPECT_EQ(hint(game), "Win stage 2 first");
    EXPECT_FALSE(game.shown("popupMapInfo")) << "the stage stays shut";
    game.seconds(game::HintLabel::seconds + 0.1);
    EXPECT_FALSE(game.shown("hintLbl"));
    tapOn(game, "StageButton0");
    EXPECT_FALSE(game.shown("hintLbl")) << "an open stage opens, with no hint";
    EXPECT_TRUE(game.shown("popupMapInfo"));
}

// With one hero owned the hero arrows look unavailable, and a tap on one shakes it with the refusal sound;
// with two they step as always.
TEST(TapAnswers, HeroArrowsWithOneHeroOwned) {
    for (const int owned : {1, 2}) {
        SCOPED_TRACE(std::to_string(owned) + " heroes owned");
        MenuFixture game;
        auto& roster = *game::CharacterData::Instance();
        for (std::size_t i = 0; i < roster.listChar.charList.size(); ++i)
            roster.listChar.charList[i]->isLocked = static_cast<int>(i) >= owned;
        MenuFixture::menu().LoadPopUpChoose();
        game.frames();
        engine::SceneObject& arrow = *game.runtime.find("ChangePlayerRight");
        EXPECT_EQ(arrow.get<engine::ui::Button>()->dimmed, owned == 1);
        game.press("ChangePlayerRight");
        EXPECT_EQ(game.audio.played("refused"), owned == 1);
        const auto* shake = arrow.get<engine::ui::Shake>();
        EXPECT_EQ(shake && shake->shaking(), owned == 1);
    }
}

// The settings' switch shows the stored consent and changes it under the consent panel's key and values; the
// next ad request carries the new choice, and withdrawing is one tap again.
TEST(TapAnswers, ConsentIsWithdrawnFromTheSettingsAsEasilyAsGiven) {
    MenuFixture game;
    game.press("Personalizedads");
    game.press("SettingBtn");
    const auto look = [&] { return game.runtime.find("TogglePersonalizedads")->get<engine::ui::Image>()->sprite.name(); };
    EXPECT_EQ(look(), "ui/switch/on");
    for (const int stored : {0, 1, 0}) {
        SCOPED_TRACE(stored);
        game.press("TogglePersonalizedads");
        EXPECT_EQ(game.store.getInt("Gdpr", -1), stored);
        EXPECT_EQ(look(), stored ? "ui/switch/on" : "ui/switch/off");
        game::AdmobSetting::instance->RequestBanner();
        EXPECT_EQ(game.ads.requests().back().request.nonPersonalized(), stored == 0);
    }
}
