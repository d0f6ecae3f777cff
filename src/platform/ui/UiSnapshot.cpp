/*
 * Captures the interface of one frame as plain data and renders it as JSON. UiSnapshot::take walks
 * the elements in the order UiLayout::drawOrder gives, asks UiLayout for rectangles and press
 * behaviour, and adds what the Button, Slider, Image and Text components say. Everything is stored
 * in reference pixels with the origin at the bottom left; toJson alone converts to screen pixels
 * from the top left, using the canvas and screen sizes that take recorded.
 */
#include "platform/ui/UiSnapshot.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"

#include <cmath>

namespace engine::ui {

namespace {

std::string pathOf(const SceneObject& element) {
    // Starts with the element's own name and puts each parent's in front while climbing, so a
    // Label in Panel under Canvas gives "Canvas/Panel/Label".
    std::string path = element.name;
    for (const SceneObject* p = element.transform().parent(); p; p = p->transform().parent())
        path = p->name + "/" + path;
    return path;
}

}  // namespace

UiSnapshot UiSnapshot::take(const Runtime& runtime, Vec2 pixelSize, const Fits& fits, std::vector<Rect> banners) {
    UiSnapshot shot;
    shot.pixelSize = pixelSize;
    shot.banners = std::move(banners);
    for (SceneObject* o : UiLayout::drawOrder(runtime)) {
        // Each canvas met overwrites the size, so the last one in drawing order sets the scale
        // toJson uses.
        if (const auto* canvas = o->get<Canvas>()) shot.canvasSize = canvas->size;
        Element e;
        e.name = o->name;
        e.path = pathOf(*o);
        e.rect = UiLayout::rectOf(*o);
        e.hitRect = UiLayout::hitRectOf(*o);
        e.takesPresses = UiLayout::takesPresses(*o);
        const auto* button = o->get<Button>();
        const auto* slider = o->get<Slider>();
        e.control = button || (slider && slider->interactable);
        e.interactable = (button && button->interactable) || (slider && slider->interactable);
        if (const auto* image = o->get<Image>(); image && image->enabled) {
            const Color look = button ? button->normalColor : Color::white();
            e.alpha = image->color.a * look.a * UiLayout::alphaOf(*o);
        }
        if (const auto* text = o->get<Text>(); text && text->enabled) {
            e.hasText = true;
            e.text = text->text;
            // A mirrored object has a negative scale; the absolute value keeps the font size
            // positive.
            e.fontSize = text->fontSize * std::fabs(o->transform().lossyScale().y);
            e.wrap = text->wrap;
            // With no measuring function given, a label counts as fitting.
            e.fits = !fits || fits(*text, e.fontSize, e.rect.size);
        }
        shot.elements.push_back(std::move(e));
    }
    return shot;
}

json::Json UiSnapshot::toJson() const {
    const float scale = pixelSize.y / canvasSize.y;
    const auto pixels = [&](const Rect& r) {
        // Flips y by measuring down from the canvas top: on a 1080 high canvas and a 2160 high
        // screen the scale is 2, and a top edge at 1000 becomes (1080 - 1000) * 2 = 160.
        return json::Json::array(
            {r.left() * scale, (canvasSize.y - r.top()) * scale, r.size.x * scale, r.size.y * scale});
    };
    json::Json out = json::Json::object();
    out["screen"] = json::Json::array({pixelSize.x, pixelSize.y});
    json::Json list = json::Json::array();
    for (const Element& e : elements) {
        json::Json item = json::Json::object();
        item["name"] = e.name;
        item["path"] = e.path;
        item["rect"] = pixels(e.rect);
        item["takesPresses"] = e.takesPresses;
        item["interactable"] = e.interactable;
        if (e.control) item["hitRect"] = pixels(e.hitRect);
        if (e.hasText) {
            item["text"] = e.text;
            item["fontSize"] = e.fontSize * scale;
            item["fits"] = e.fits;
        }
        list.push_back(std::move(item));
    }
    out["elements"] = std::move(list);
    json::Json strips = json::Json::array();
    for (const Rect& b : banners) strips.push_back(pixels(b));
    // Carries the first banner alone, or null when there is none.
    out["banner"] = strips.empty() ? json::Json(nullptr) : strips.front();
    return out;
}

}  // namespace engine::ui
