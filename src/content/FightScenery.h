#pragma once

#include "content/GameOptions.h"

namespace engine { class Runtime; }
namespace game { class GamePlayUIMananger; }

namespace content {

struct SceneContent;

// The parts of the battle scene around the hero and the enemy waves: the scrolling backdrop, the UFO, bean
// and gold spawners, the boss spawner with its warning and its bar, the win panel's labels, and the built-in
// player when the run asks for it.
class FightScenery {
public:
    // Scrolling tiles over a backdrop that fills the screen; sets the battle's mainBG and objectBG.
    static void addBackdrop(engine::Runtime& runtime, const SceneContent& content, game::GamePlayUIMananger& battle);

    // What the catalogue's boss attacks do, and the UFO shot in the resource store.
    static void dressTemplates(engine::Runtime& runtime, const SceneContent& content);

    static void addSpawners(engine::Runtime& runtime, const SceneContent& content);

    // After the heads-up display and the panels: the boss spawner uses the boss bar, the warning lies over
    // the display, the labels go into the win panel.
    static void addBoss(engine::Runtime& runtime, const SceneContent& content, game::GamePlayUIMananger& battle);
    static void addWinLabels(const SceneContent& content, game::GamePlayUIMananger& battle);

    static void addPlayer(engine::Runtime& runtime, const GameOptions& options);
};

}  // namespace content
