#pragma once

#include "FakeAds.h"
#include "GameContent.h"

#include "battle/GamePlayUIMananger.h"
#include "battle/PlayerControl.h"
#include "battle/enemyControl.h"
#include "content/PlayTestScene.h"
#include "content/SceneContent.h"
#include "content/sound/SoundBank.h"
#include "platform/audio/RecordingAudioDevice.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/UiLayout.h"
#include "state/CharacterData.h"
#include "state/CoinManager.h"
#include "state/SkillManager.h"
#include "state/StageController.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

// One battle in the real "PlayTest" scene, built from the real data, art and sounds, with the hero, planet and
// stage chosen as the menu would choose them: a fixed 1/60 s frame, a scripted random source (seeded; tests
// push the draws they need), an in-memory store, the recording audio device and the fake ad SDKs, whose
// loads are all filled. "Menu" is an empty scene, for the panels' exits.
// The hero, its form level, and the planet and stage of the battle.
struct BattleSetup {
    int hero = 0;
    int planet = 0;
    int stage = 0;
    game::LEVEL level = game::LEVEL::NORMAL;
};

struct BattleFixture {
    static constexpr double frameSeconds = 1.0 / 60.0;
    using Setup = BattleSetup;

    engine::MemoryPreferenceStore store;
    engine::RecordingAudioDevice recorded;
    engine::ads::FakeAdNetworks ads;
    engine::Runtime runtime{options(store, recorded, ads)};
    engine::ScriptedRandom* random = nullptr;

    static std::shared_ptr<const content::SceneContent> content() { return fixture::sceneContent(); }

    // Builds the battle and stops before its first frame, so a test can still change what the start-up
    // reads; the first frame runs with the first seconds(), frames() or press().
    explicit BattleFixture(Setup setup = {}) {
        auto scripted = std::make_unique<engine::ScriptedRandom>(7);
        random = scripted.get();
        runtime.setRandom(std::move(scripted));
        ads.answerEveryLoad(engine::ads::LoadAnswer::filled());
        runtime.registerScene("PlayTest", content::PlayTestScene({content(), {}}));
        runtime.registerScene("Menu", [] {});
        runtime.startScene("PlayTest");
        choose(setup);
    }

    // What the menu leaves behind when it starts a battle.
    static void choose(const Setup& setup) {
        auto roster = game::CharacterData::Instance();
        roster->posChar = setup.hero;
        roster->currentChar = roster->listChar.charList.at(static_cast<std::size_t>(setup.hero));
        roster->currentChar->stateLevel = setup.level;
        roster->currentBoss = roster->dataBoss.listBoss.at(static_cast<std::size_t>(setup.planet));
        auto stages = game::StageController::Instance();
        stages->currentPlanet = setup.planet;
        stages->currentStage = setup.stage;
        stages->stageNow = stages->listStage.listPlanet.at(static_cast<std::size_t>(setup.planet))
                               .listStage.at(static_cast<std::size_t>(setup.stage));
        stages->numDauDo = stages->numDauXanh = game::StageController::seededBeans;
    }

    void frames(int count = 1) { fixture::runFrames(runtime, ads, count, frameSeconds); }
    void seconds(double s) { frames(static_cast<int>(s / frameSeconds + 0.5)); }
    // Taps the active button of that name, as a player would, and runs the frame.
    void press(std::string_view name) {
        fixture::expectPressed(runtime, name);
        frames();
    }
    engine::ui::UiLayout::ClickResult tap(std::string_view name) { return engine::ui::UiLayout::clickByName(runtime, name); }

    game::PlayerControl& hero() { return *game::PlayerControl::Player; }
    game::GamePlayUIMananger& ui() { return *game::GamePlayUIMananger::Instance(); }
    static game::StageController& stages() { return *game::StageController::Instance(); }
    static game::CharacterData& roster() { return *game::CharacterData::Instance(); }
    static int coins() { return Varno::CoinManager::Instance()->Coins(); }

    // Every live object of that name.
    int count(std::string_view name) const {
        int n = 0;
        for (engine::SceneObject* o : runtime.sceneObjects()) n += o->name == name && !o->destroying();
        return n;
    }
    // Every live copy of one of the battle catalogue's templates.
    int count(engine::Ref<engine::SceneObject> game::SkillManager::*entry) const {
        return count(((*game::SkillManager::Instance()).*entry)->name);
    }
    // Every live opponent tagged "enemy".
    std::vector<game::enemyControl*> enemies() const {
        std::vector<game::enemyControl*> out;
        for (engine::SceneObject* o : runtime.sceneObjects())
            if (o->tag == "enemy" && !o->destroying())
                if (auto* e = o->get<game::enemyControl>()) out.push_back(e);
        return out;
    }
    // A stand-still opponent with a trigger area, as the spawners make them.
    game::enemyControl& opponent(std::string name, engine::Vec3 at, float heart, std::string tag = "enemy") {
        engine::SceneObject& o = runtime.createObject(std::move(name));
        o.tag = std::move(tag);
        o.transform().localPosition = at;
        o.add<engine::BoxCollider>().size = {1, 1};
        auto& e = o.add<game::enemyControl>();
        e.Speed = 0;
        e.heart = heart;
        return e;
    }
    const engine::Log& log() { return runtime.log(); }

private:
    static engine::RuntimeOptions options(engine::PreferenceStore& store, engine::AudioDevice& audio,
                                          engine::ads::AdNetworks& ads) {
        return fixture::runtimeOptions(store, audio, ads);
    }
};
