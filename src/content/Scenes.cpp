/*
 * Loads the shared content and registers the boot, menu, shop and battle builders with the
 * runtime. The boot builder needs no content and draws its title from plain text. The other three
 * each receive the load result, whose shared pointer lets them use one copy of the data.
 */
#include "content/Scenes.h"

#include "content/MenuScene.h"
#include "content/PlayTestScene.h"
#include "content/ShopScene.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace content {

namespace {

// The game's title on a canvas: what a run shows until the menu takes over as the first scene.
void buildBoot() {
    engine::Runtime& runtime = engine::Runtime::current();
    engine::SceneObject& canvas = runtime.createObject("Canvas");
    canvas.add<engine::ui::Canvas>();

    engine::SceneObject& title = runtime.createObject("Title", &canvas);
    auto& rect = title.add<engine::ui::UiRect>();
    rect.size = {1400, 240};
    auto& text = title.add<engine::ui::Text>();
    text.text = "Lanestrike";
    text.fontSize = 160;
    text.bold = true;
}

}  // namespace

std::string registerScenes(engine::Runtime& runtime, const GameOptions& options, const SoundBank& sounds) {
    return registerScenes(runtime, options, sounds, SceneContent::Files::read());
}

std::string registerScenes(engine::Runtime& runtime, const GameOptions& options, const SoundBank& sounds,
                           SceneContent::Files files) {
    const SceneContent::LoadResult loaded = SceneContent::load(std::move(files), sounds);
    // This check comes before the first registerScene call, so a failed load leaves the runtime
    // without a partial set of scenes.
    if (!loaded.content) return loaded.error;
    runtime.registerScene("Boot", buildBoot);
    runtime.registerScene("Menu", MenuScene(loaded));
    runtime.registerScene("Shop1", ShopScene(loaded));
    runtime.registerScene("PlayTest", PlayTestScene(loaded, options));
    return {};
}

// The name returned must match one registered above, letter for letter.
std::string firstScene(const GameOptions& options) { return options.autoplay ? "PlayTest" : "Menu"; }

}  // namespace content
