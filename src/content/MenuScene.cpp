#include "content/MenuScene.h"

#include "ads/AdmobSetting.h"
#include "ads/Gdpr.h"
#include "ads/RewardedVideoAds.h"
#include "menu/StageManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "state/StageController.h"
#include "state/StateServices.h"

#include <string_view>

namespace content {

namespace {

using engine::SceneObject;
using engine::Vec2;
namespace ui = engine::ui;

SceneObject& element(SceneObject& parent, std::string name, Vec2 position, Vec2 size) {
    SceneObject& o = engine::Runtime::current().createObject(std::move(name), &parent);
    o.transform().localPosition = {position.x, position.y, 0};
    o.add<ui::UiRect>().size = size;
    return o;
}

ui::Text& label(SceneObject& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize) {
    auto& t = element(parent, std::move(name), position, size).add<ui::Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    return t;
}

ui::Button& button(SceneObject& parent, std::string name, Vec2 position, const engine::Sprite& look,
                   std::string caption) {
    SceneObject& o = element(parent, std::move(name), position, {420, 150});
    o.add<ui::Image>().sprite = look;
    auto& b = o.add<ui::Button>();
    label(o, "Label", {0, 0}, {400, 130}, std::move(caption), 40).bold = true;
    return b;
}

// The persistent progress service, with the scene's layout and initial progress.
void addStageController(engine::Runtime& runtime, const SceneContent& content) {
    runtime.createObject("StageController").add<game::StageController>().useSceneData(content.data.layout,
                                                                                     content.data.progress);
}

// The ad service and its rewarded-video companion share one object, so a rejected copy takes both with it.
void addAdService(engine::Runtime& runtime, const SceneContent& content) {
    SceneObject& service = runtime.createObject("AdmobSetting");
    service.add<game::AdmobSetting>().configure(content.ads);
    service.add<game::RewardedVideoAds>().gameID = content.ads.videoGameId;
}

// Above every other canvas of the menu: the question comes before anything else can be tapped.
void addConsentPanel(engine::Runtime& runtime, const ArtLibrary& art) {
    SceneObject& canvasObject = runtime.createObject("GdprCanvas");
    canvasObject.add<ui::Canvas>().sortingOrder = 100;
    canvasObject.add<ui::UiRect>().stretch = true;

    SceneObject& panel = element(canvasObject, "gdprpanel", {0, 0}, {0, 0});
    panel.get<ui::UiRect>()->stretch = true;
    auto& shade = panel.add<ui::Image>();   // takes the presses meant for what lies behind
    shade.color = {0, 0, 0, 0.6f};

    SceneObject& dialog = element(panel, "Dialog", {0, 0}, {1100, 700});
    dialog.add<ui::Image>().sprite = art.sprite("ui/panel/consent");
    label(dialog, "Title", {0, 275}, {1000, 110}, "Your ads, your choice", 64).bold = true;
    label(dialog, "Message", {0, 60}, {960, 300},
          "Lanestrike is free thanks to ads. May we show you ads picked for your interests? "
          "Either way you see the same number of ads.",
          40);

    SceneObject& behaviour = runtime.createObject("Gdpr");
    auto& gdpr = behaviour.add<game::Gdpr>();
    gdpr.gdprpanel = panel;
    const engine::Ref<game::Gdpr> consent(gdpr);
    button(dialog, "Personalizedads", {-250, -220}, art.sprite("ui/button/rect/green/normal"), "Personalised")
        .addListener(ui::Button::call(consent, &game::Gdpr::Personalizedads));
    button(dialog, "Nonpersonalizedads", {250, -220}, art.sprite("ui/button/rect/blue/normal"), "Not personalised")
        .addListener(ui::Button::call(consent, &game::Gdpr::Nonpersonalizedads));
}

void addDataError(engine::Runtime& runtime, const std::string& error) {
    SceneObject& canvasObject = runtime.createObject("Canvas");
    canvasObject.add<ui::Canvas>();
    canvasObject.add<ui::UiRect>().stretch = true;
    label(canvasObject, "DataError", {0, 0}, {1700, 600}, "Lanestrike cannot start: " + error, 40);
}

}  // namespace

MenuScene::MenuScene(SceneContent::LoadResult loaded)
    : content_(std::move(loaded.content)), error_(std::move(loaded.error)) {
    if (!content_) engine::logError(error_);
}

void MenuScene::operator()() const {
    engine::Runtime& runtime = engine::Runtime::current();
    if (!content_) {
        addDataError(runtime, error_);
        return;
    }
    const SceneContent& content = *content_;
    game::StateServices::create(runtime, content.data, content.art, content.sounds);
    addStageController(runtime, content);
    addAdService(runtime, content);
    runtime.createObject("StageManager").add<game::StageManager>();
    addConsentPanel(runtime, content.art);
}

}  // namespace content
