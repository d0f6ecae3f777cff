/*
 * Works out where elements lie and which of them a press reaches, from the scene tree alone and
 * with nothing kept between calls. place climbs to the root and composes rectangles and scales on
 * the way back down; the rectangles for drawing and for hits both come from it. A press goes
 * through drawOrder backwards to find the topmost element under the point, then climbs from there
 * to the nearest button.
 */
#include "platform/ui/UiLayout.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiRect.h"

#include <algorithm>

namespace engine::ui {

Canvas* UiLayout::canvasOf(const SceneObject& element) {
    for (const SceneObject* o = &element; o; o = o->transform().parent())
        if (auto* canvas = o->get<Canvas>()) return canvas;
    return nullptr;
}

namespace {

// An element placed: its rectangle, its scale in the world, the canvas it lies in, and its own canvas if it is
// one. One walk from the root gives all four, where asking each of the ancestors again would walk the chain
// once for every level.
struct Placed {
    Rect rect;
    Vec3 scale;
    const Canvas* screen = nullptr;
    const Canvas* own = nullptr;
};

// Recurses to the root first, so the parent is fully placed before its child. A root that is no
// canvas is placed in a rectangle of the reference size at scale 1.
Placed place(const SceneObject& element) {
    const SceneObject* parent = element.transform().parent();
    const Placed up = parent ? place(*parent) : Placed{Rect{Canvas::referenceSize * 0.5f, Canvas::referenceSize},
                                                       Vec3{1, 1, 1}};
    const Vec3 scale = up.scale.scaled(element.transform().localScale);
    // A canvas starts afresh from its own size: neither its position nor its parent's rectangle
    // counts, but its scale is passed on to what lies below.
    if (const auto* canvas = element.get<Canvas>())
        return {Rect{canvas->size * 0.5f, canvas->size}, scale, canvas, canvas};
    const auto* r = element.get<UiRect>();
    const bool bleeds = r && r->bleed && up.screen;
    // A canvas's own children keep clear of its insets; a bleeding element reaches the screen's edges.
    Rect outer = up.rect;
    // A bleeding element is measured from the whole canvas, however deep it lies, so its offset is
    // not scaled by its parents either.
    if (bleeds) outer = Rect{up.screen->size * 0.5f, up.screen->size};
    else if (up.own) outer = up.own->safeRect();
    const Vec3 parentScale = parent && !bleeds ? up.scale : Vec3{1, 1, 1};
    const Vec3 local = element.transform().localPosition;
    if (!r) return {Rect{outer.center + Vec2{local.x * parentScale.x, local.y * parentScale.y}, {0, 0}}, scale, up.screen};
    const Vec2 anchorPoint{outer.left() + r->anchor.x * outer.size.x, outer.bottom() + r->anchor.y * outer.size.y};
    // Offsets count in the parent's scale: with a parent at 0.5, an offset of 40 moves the centre
    // by 20.
    const Vec2 center = anchorPoint + Vec2{local.x * parentScale.x, local.y * parentScale.y};
    // A stretched element's size is added to the outer one, so -40 in an outer width of 1920
    // leaves 1880. Otherwise the size stands alone and takes the full scale.
    Vec2 size = r->stretch ? Vec2{outer.size.x + r->size.x * parentScale.x, outer.size.y + r->size.y * parentScale.y}
                           : Vec2{r->size.x * scale.x, r->size.y * scale.y};
    // Only the element's own scale is applied here; the outer size comes from the placed parent,
    // and the world scale would count the parents' scales twice.
    if (r->stretch) size = {size.x * element.transform().localScale.x, size.y * element.transform().localScale.y};
    return {Rect{center, size}, scale, up.screen};
}

}  // namespace

Rect UiLayout::rectOf(const SceneObject& element) { return place(element).rect; }

Rect UiLayout::hitRectOf(const SceneObject& element) {
    Rect r = rectOf(element);
    const auto* slider = element.get<Slider>();
    // Small controls are easier to hit than they look: the rectangle grows around its centre.
    // Plain images keep their drawn size, so a panel blocks no more than it covers.
    if (element.get<Button>() || (slider && slider->interactable)) {
        r.size.x = std::max(r.size.x, minimumTarget);
        r.size.y = std::max(r.size.y, minimumTarget);
    }
    return r;
}

float UiLayout::alphaOf(const SceneObject& element) {
    float alpha = 1;
    // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
    for (const SceneObject* o = &element; o; o = o->transform().parent())
        if (const auto* group = o->get<CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

bool UiLayout::takesPresses(const SceneObject& element) {
    const auto* image = element.get<Image>();
    // Buttons and sliders count even when not interactable, so they still cover what lies behind
    // them.
    return element.get<Button>() || element.get<Slider>() || (image && image->enabled && image->raycastTarget);
}

std::vector<SceneObject*> UiLayout::drawOrder(const Runtime& runtime) {
    std::vector<std::pair<int, SceneObject*>> roots;
    for (SceneObject* o : runtime.sceneObjects())
        if (auto* canvas = o->get<Canvas>(); canvas && o->activeInHierarchy()) roots.emplace_back(canvas->sortingOrder, o);
    // Stable, so canvases of equal order keep the order in which the runtime lists them.
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<SceneObject*> out;
    // Parents come before their children, so children are drawn over them. An inactive object
    // drops its whole subtree; its own flag is enough here, as the root was checked up the
    // hierarchy.
    auto walk = [&](auto& self, SceneObject& o) -> void {
        if (!o.activeSelf()) return;
        out.push_back(&o);
        for (SceneObject* child : o.transform().children()) self(self, *child);
    };
    for (auto& [order, root] : roots) walk(walk, *root);
    return out;
}

SceneObject* UiLayout::hitAt(const Runtime& runtime, Vec2 point) {
    const auto order = drawOrder(runtime);
    // From the last drawn to the first, so the element on top wins.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        SceneObject& o = **it;
        if (takesPresses(o) && hitRectOf(o).contains(point)) return &o;
    }
    return nullptr;
}

Button* UiLayout::buttonAt(const Runtime& runtime, Vec2 point) {
    for (SceneObject* o = hitAt(runtime, point); o; o = o->transform().parent()) {
        // The nearest button decides: one that is not interactable ends the search instead of
        // passing the press to a button further up.
        if (auto* button = o->get<Button>()) return button->interactable ? button : nullptr;
    }
    return nullptr;
}

bool UiLayout::pressAt(const Runtime& runtime, Vec2 point) {
    // A button that is not interactable still hears the tap, to say why it does nothing.
    for (SceneObject* o = hitAt(runtime, point); o; o = o->transform().parent())
        if (auto* button = o->get<Button>()) return button->press();
    return false;
}

UiLayout::ClickResult UiLayout::clickByName(const Runtime& runtime, std::string_view name) {
    for (SceneObject* o : runtime.sceneObjects()) {
        // Names may repeat: inactive objects and those without a button are passed over, and the
        // first active button decides. As activity is checked here, a false from press can only
        // mean it is not interactable.
        if (o->name != name || !o->activeInHierarchy()) continue;
        if (Button* button = o->get<Button>())
            return button->press() ? ClickResult::Pressed : ClickResult::NotInteractable;
    }
    return ClickResult::NotFound;
}

}  // namespace engine::ui
