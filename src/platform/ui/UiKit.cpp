/*
 * Builds the objects of a screen: element creates a child with a UiRect, and the other methods add
 * images, texts, buttons and sliders to it and return what the caller may still adjust. title and
 * closeButton read the dialog's size when they are called, so it must be final by then. The
 * actions made here hold Refs, so they do nothing once their target is gone.
 */
#include "platform/ui/UiKit.h"

#include "platform/engine/Runtime.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FitInside.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace engine::ui {

namespace {
constexpr float headerBand = 150;
constexpr float closeInset = 75;   // the close button's centre from the dialog's top right corner
}  // namespace

SceneObject& UiKit::canvas(std::string name, int sortingOrder) const {
    SceneObject& o = Runtime::current().createObject(std::move(name));
    o.add<Canvas>().sortingOrder = sortingOrder;
    o.add<UiRect>().stretch = true;
    return o;
}

SceneObject& UiKit::element(SceneObject& parent, const Element& e) const {
    SceneObject& o = Runtime::current().createObject(e.name, &parent);
    // An offset from the anchor point, not from the parent's centre; UiLayout adds the two when it
    // places the element.
    o.transform().localPosition = {e.at.x, e.at.y, 0};
    auto& rect = o.add<UiRect>();
    rect.size = e.size;
    rect.anchor = e.anchor;
    return o;
}

SceneObject& UiKit::stretched(SceneObject& parent, std::string name) const {
    SceneObject& o = element(parent, {.name = std::move(name)});
    // The size stays zero, which for a stretched element means exactly the parent's size, since
    // UiLayout adds it to the parent's.
    o.get<UiRect>()->stretch = true;
    return o;
}

Image& UiKit::picture(SceneObject& parent, const Element& e, const Sprite& look) const {
    Element sized = e;
    // Only a size of zero both ways asks for the art's size; with one side given, both are taken
    // as they stand.
    if (sized.size == Vec2{0, 0}) sized.size = look.size();
    auto& image = element(parent, sized).add<Image>();
    image.sprite = look;
    // Images take presses by default, and a picture lying over a button that is not its ancestor
    // would keep the press from it.
    image.raycastTarget = false;
    return image;
}

Text& UiKit::label(SceneObject& parent, const Element& e, std::string text, float fontSize) const {
    auto& t = element(parent, e).add<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.bold = true;
    return t;
}

Text& UiKit::message(SceneObject& parent, const Element& e, std::string text, float fontSize) const {
    Text& t = label(parent, e, std::move(text), fontSize);
    t.bold = false;
    t.wrap = true;
    return t;
}

Button& UiKit::button(SceneObject& parent, const Element& e, const Sprite& look, std::function<void()> action) const {
    Element sized = e;
    if (sized.size == Vec2{0, 0}) sized.size = look.size();
    SceneObject& o = element(parent, sized);
    o.add<Image>().sprite = look;
    auto& b = o.add<Button>();
    // Listeners run in the order added, so the common action goes first. Empty functions are left
    // out because calling one throws.
    if (everyPress_) b.addListener(everyPress_);
    if (action) b.addListener(std::move(action));
    return b;
}

Slider& UiKit::bar(SceneObject& parent, const Element& e, const Sprite& frame, const Sprite& fill) const {
    Element group = e;
    group.size = {0, 0};
    SceneObject& o = element(parent, group);
    auto& slider = o.add<Slider>();
    // Together with the zero size this keeps the holder from catching presses: hitRectOf enlarges
    // only sliders that are interactable.
    slider.interactable = false;
    const Vec2 frameSize = e.size == Vec2{0, 0} ? frame.size() : e.size;
    // The border keeps its width when the frame is given another size: art of 400×60 and 380×40
    // leaves 20×20, so a frame of 600×60 gets a fill of 580×40.
    const Vec2 border = frame.size() - fill.size();
    picture(o, {.name = "Frame", .size = frameSize}, frame);
    auto& shown = picture(o, {.name = "Fill", .size = frameSize - border}, fill);
    shown.type = Image::Type::Filled;
    shown.fillMethod = Image::FillMethod::Horizontal;
    // Matches the slider's starting value of 0, for which no listener is called.
    shown.setFillAmount(0);
    slider.addListener([s = Ref<Slider>(slider), f = Ref<Image>(shown)](float) {
        // Uses the fraction rather than the value passed in, as the slider's range need not be 0
        // to 1.
        if (s && f) f->setFillAmount(s->normalizedValue());
    });
    return slider;
}

SceneObject& UiKit::shade(SceneObject& parent, std::string name, Color colour) const {
    SceneObject& layer = stretched(parent, std::move(name));
    // Without this it would stop at the safe area and leave the screen's edges undimmed.
    layer.get<UiRect>()->bleed = true;
    layer.add<Image>().color = colour;
    return layer;
}

SceneObject& UiKit::dialog(SceneObject& layer, std::string name, const Sprite& look, Vec2 size, bool fitScreen) const {
    SceneObject& d = element(layer, {.name = std::move(name), .size = size == Vec2{0, 0} ? look.size() : size});
    d.add<Image>().sprite = look;
    // It rewrites both scale and position on every update, so a dialog that something else moves
    // or scales needs fitScreen false.
    if (fitScreen) d.add<FitInside>();
    return d;
}

Text& UiKit::title(SceneObject& dialog, std::string name, std::string text, float fontSize) const {
    const Vec2 area = dialog.get<UiRect>()->size;
    // Clear of the close button on the right, and as far in on the left, so the title stays centred.
    const float width = area.x - 4 * closeInset;
    return label(dialog, {.name = std::move(name), .at = {0, area.y / 2 - headerBand / 2}, .size = {width, 120}},
                 std::move(text), fontSize);
}

Button& UiKit::closeButton(SceneObject& dialog, const Sprite& look, std::function<void()> action,
                           std::string name) const {
    const Vec2 area = dialog.get<UiRect>()->size;
    return button(dialog, {.name = std::move(name), .at = {area.x / 2 - closeInset, area.y / 2 - closeInset}}, look,
                  std::move(action));
}

std::function<void()> UiKit::hides(SceneObject& layer) {
    return [panel = layer.ref()] {
        if (SceneObject* p = panel.get()) p->setActive(false);
    };
}

}  // namespace engine::ui
