/*
 * Fades a battle control while something the player must see lies beneath it. Each frame, update
 * gets the rectangles of the watched objects from fieldEdges, in canvas pixels, tests every
 * control's rectangle against them and sets its CanvasGroup alpha. Before measuring, fieldEdges
 * has keepWatchedCurrent drop the objects that are gone and take in those created since the last
 * look. Without a canvas or a usable camera the list is empty and the controls keep their normal
 * alpha.
 */
#include "battle/HudFade.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiLayout.h"
#include "state/Tags.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string_view>

namespace game {

namespace {

constexpr std::array<std::string_view, 11> watchedTags{Tags::Player,      Tags::enemy,   Tags::Boss,    Tags::BossSkill,
                                                       Tags::KameBoss,    Tags::bulletskill, Tags::dau,  Tags::daumau,
                                                       Tags::daumana,     Tags::gold,    Tags::bigcoin};
constexpr std::array<std::string_view, 3> watchedNames{"ufo1", "skilufo", "boss1"};

// Colliders are drawn a little larger than they are: the margin covers a figure's arms and a saucer's rim.
constexpr float margin = 0.3f;   // world units

}  // namespace

bool HudFade::watched(const engine::SceneObject& o) {
    for (const std::string_view tag : watchedTags)
        if (o.tag == tag) return true;
    for (const std::string_view name : watchedNames)
        if (o.name == name) return true;
    return false;
}

void HudFade::keepWatchedCurrent(const engine::Runtime& runtime) {
    std::erase_if(watched_, [](const engine::Ref<engine::SceneObject>& o) { return !o; });
    // Objects stand in creation order and serials grow with it: the ones made since the last look are the last.
    const auto& objects = runtime.objects();
    // Walks back from the end to the first serial already seen: with newestSeen_ at 40 and serials
    // 39, 40, 41, 42 it stops at 41. If nothing was created, one comparison ends it. An object is
    // judged only this once, so a tag or name given to it later goes unnoticed.
    auto firstNew = objects.end();
    while (firstNew != objects.begin() && (*std::prev(firstNew))->handle().serial > newestSeen_) --firstNew;
    for (auto it = firstNew; it != objects.end(); ++it)
        if (!(*it)->isTemplate() && watched(**it)) watched_.push_back((*it)->ref());
    if (!objects.empty()) newestSeen_ = std::max(newestSeen_, objects.back()->handle().serial);
}

const std::vector<HudFade::Edges>& HudFade::fieldEdges() {
    std::vector<Edges>& out = field_;
    out.clear();
    engine::Runtime& runtime = engine::Runtime::current();
    const engine::ui::Canvas* canvas = engine::ui::UiLayout::canvasOf(object());
    // The camera is searched for again only when the one held is gone or inactive.
    if (!eye_ || !eye_->activeInHierarchy()) eye_ = runtime.findWithTag(Tags::MainCamera);
    const engine::SceneObject* eye = eye_.get();
    const auto* camera = eye ? eye->get<engine::Camera>() : nullptr;
    // Written as a negated comparison so that 0, a negative size and NaN all stop here, before the
    // division.
    if (!canvas || !camera || !(camera->orthographicSize > 0)) return out;
    keepWatchedCurrent(runtime);
    // orthographicSize is half the height of the view: a canvas 1080 high and a size of 5 give 108
    // pixels per unit.
    const float perUnit = canvas->size.y / (2 * camera->orthographicSize);
    const engine::Vec3 centre = eye->transform().position();
    for (const engine::Ref<engine::SceneObject>& ref : watched_) {
        const engine::SceneObject* o = ref.get();
        if (!o || !o->live() || !o->activeInHierarchy()) continue;
        // A visible sprite decides the size, otherwise the box collider does. With neither it
        // stays 0 and only the margin is left around the position.
        engine::Vec2 size{0, 0};
        if (const auto* look = o->get<engine::SpriteRenderer>(); look && look->enabled && look->sprite)
            size = look->sprite.size();
        else if (const auto* box = o->get<engine::BoxCollider>())
            size = box->size;
        // A mirrored figure has a negative scale; its absolute value is used below so that the
        // width does not turn negative.
        const engine::Vec3 scale = o->transform().lossyScale();
        const engine::Vec3 at = o->transform().position();
        // The camera's centre falls on the canvas's centre. At 108 pixels per unit, a figure 2
        // units to the right lies 216 pixels right of it, and one 1 unit wide covers (1 + 0.3) ×
        // 108 = 140.4 pixels.
        out.push_back(Edges::of(
            {{canvas->size.x / 2 + (at.x - centre.x) * perUnit, canvas->size.y / 2 + (at.y - centre.y) * perUnit},
             {(size.x * std::fabs(scale.x) + margin) * perUnit, (size.y * std::fabs(scale.y) + margin) * perUnit}}));
    }
    return out;
}

void HudFade::update() {
    const std::vector<Edges>& field = fieldEdges();
    for (const auto& control : controls) {
        engine::SceneObject* o = control.get();
        if (!o) continue;
        auto* group = o->get<engine::ui::CanvasGroup>();
        if (!group) continue;
        const Edges area = Edges::of(engine::ui::UiLayout::rectOf(*o));
        const bool covers = std::any_of(field.begin(), field.end(), [&](const Edges& r) { return area.meets(r); });
        group->alpha = covers ? fadedAlpha : shownAlpha;
    }
}

}  // namespace game
