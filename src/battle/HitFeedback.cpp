/*
 * Turns hits, hurts and pickups into short-lived visuals. The static entry points look up the
 * instance on each call and have it create a label that carries a RisingLabel, while HitFlash is
 * attached to the struck object itself and so works without an instance. Flash, label and edge
 * pulse each count game time in their own update and end themselves.
 */
#include "battle/HitFeedback.h"

#include "platform/engine/Format.h"
#include "platform/engine/Runtime.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Damage is shown whole: a third of a point reads as nothing to the player.
std::string wholePoints(float damage) { return engine::formatInt(static_cast<int>(std::lround(damage))); }

}  // namespace

void HitFeedback::Hit(engine::SceneObject& target, float damage) {
    // The flash plays even for 0 damage; the number needs an instance and damage above 0.
    HitFlash::play(target, flashColor, flashSeconds);
    if (const auto feedback = Instance(); feedback && damage > 0)
        feedback->number(target.transform().position(), wholePoints(damage), damageColor, 56);
}

void HitFeedback::Hurt(engine::SceneObject& hero, float damage) {
    HitFlash::play(hero, flashColor, flashSeconds * 2);
    const auto feedback = Instance();
    if (!feedback) return;
    if (auto* edge = feedback->hurtEdge.get())
        if (auto* pulse = edge->get<EdgePulse>()) pulse->pulse();
    if (damage > 0) feedback->number(hero.transform().position(), "-" + wholePoints(damage), hurtColor, 60);
}

void HitFeedback::Gain(engine::Vec3 at, int amount) {
    if (const auto feedback = Instance(); feedback && amount > 0)
        feedback->number(at, "+" + engine::formatInt(amount), gainColor, 52);
}

void HitFeedback::number(engine::Vec3 at, std::string text, engine::Color color, float size) {
    engine::SceneObject& label = engine::Runtime::current().createObject("HitNumber", &object());
    // A hit at world (2, 1) puts the label at x = 2 × 108 = 216 and y = 108 + 60 = 168; the 60
    // lifts it above the point of the hit.
    label.transform().localPosition = {at.x * pixelsPerUnit, at.y * pixelsPerUnit + 60, 0};
    auto& rect = label.add<engine::ui::UiRect>();
    rect.anchor = {0.5f, 0.5f};
    rect.size = {260, size * 1.3f};
    auto& t = label.add<engine::ui::Text>();
    t.text = std::move(text);
    t.fontSize = size;
    t.color = color;
    t.bold = true;
    auto& rising = label.add<RisingLabel>();
    rising.seconds = numberSeconds;
    rising.rise = numberRise;
}

// ---- HitFlash

void HitFlash::play(engine::SceneObject& target, engine::Color tint, float seconds) {
    HitFlash* flash = target.get<HitFlash>();
    if (!flash) flash = &target.add<HitFlash>();
    // Colours are stored and tinted only when no flash is running. During one the sprites already
    // wear the tint, and storing that as their own colour would make it permanent; a repeated hit
    // only sets the time anew.
    if (flash->left_ <= 0) {
        flash->own_.clear();
        for (engine::SpriteRenderer* r : target.getAllInChildren<engine::SpriteRenderer>()) {
            flash->own_.emplace_back(engine::Ref<engine::SpriteRenderer>(*r), r->color);
            r->color = {r->color.r * tint.r, r->color.g * tint.g, r->color.b * tint.b, r->color.a};
        }
    }
    flash->left_ = seconds;
}

void HitFlash::update() {
    if (left_ <= 0) return;
    left_ -= engine::Time::deltaTime();
    if (left_ <= 0) restore();
}

void HitFlash::onDisable() {
    // An object disabled in mid-flash gets its colours back at once, so it does not reappear
    // tinted.
    if (left_ > 0) restore();
}

void HitFlash::restore() {
    left_ = 0;
    for (auto& [renderer, colour] : own_)
        if (auto* r = renderer.get()) r->color = colour;
    own_.clear();
}

// ---- RisingLabel

void RisingLabel::update() {
    const float step = engine::Time::deltaTime();
    // The alpha stays at 1 for the first third of the life, then falls in eighths: at age 0.5 of
    // 0.8 seconds, 1.5 × 0.375 = 0.5625 is rounded up to 5/8.
    age_ += step;
    transform().localPosition.y += rise * step / seconds;
    // Eight steps of fading: each look of a label is drawn once.
    if (auto* t = object().get<engine::ui::Text>())
        t->color.a = std::ceil(8 * std::clamp(1.5f * (1 - age_ / seconds), 0.0f, 1.0f)) / 8;
    if (age_ >= seconds) engine::destroy(object());
}

// ---- EdgePulse

void EdgePulse::pulse() {
    left_ = seconds;
    // The last pulse ended by hiding this object, so it has to be active again for update to count
    // down.
    object().setActive(true);
    setAlpha(1);
}

void EdgePulse::update() {
    if (left_ <= 0) return;
    left_ -= engine::Time::deltaTime();
    if (left_ > 0) return setAlpha(left_ / seconds);
    left_ = 0;
    object().setActive(false);
}

void EdgePulse::setAlpha(float share) {
    // A share of 1 means an alpha of 0.55, so the frame stays translucent even at its strongest.
    for (engine::ui::Image* image : object().getAllInChildren<engine::ui::Image>(true)) image->color.a = 0.55f * share;
}

}  // namespace game
