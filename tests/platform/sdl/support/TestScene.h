#pragma once

#include "platform/engine/Camera.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiRect.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

// Small pictures and scenes for checking what the shell draws. With the default 1280×720 target and a camera
// of half-height 5 at the origin, a world unit is 72 pixels and (0, 0) is pixel (640, 360); the canvas is
// 1920×1080 reference pixels, two thirds of a pixel each, with its origin at the bottom left.
namespace testscene {

inline std::string solidSvg(const std::string& hex, int w = 10, int h = 10) {
    const std::string size = "width='" + std::to_string(w) + "' height='" + std::to_string(h) + "'";
    return "<svg xmlns='http://www.w3.org/2000/svg' " + size + " viewBox='0 0 " + std::to_string(w) + " " +
           std::to_string(h) + "'><rect " + size + " fill='" + hex + "'/></svg>";
}

// Blue on the left half, red on the right: shows mirroring and rotation.
inline std::string twoToneSvg() {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
           "<rect width='10' height='10' fill='#0000ff'/><rect x='10' width='10' height='10' fill='#ff0000'/></svg>";
}

inline engine::SceneObject& camera(engine::Runtime& runtime) {
    engine::SceneObject& o = runtime.createObject("Camera");
    o.add<engine::Camera>().background = {0.05f, 0.05f, 0.1f, 1};
    return o;
}

inline engine::SpriteRenderer& sprite(engine::Runtime& runtime, const std::string& name, const std::string& svg,
                                      engine::Vec2 at, engine::Vec2 size = {1, 1}, int order = 0) {
    engine::SceneObject& o = runtime.createObject(name);
    o.transform().localPosition = {at.x, at.y, 0};
    auto& r = o.add<engine::SpriteRenderer>();
    r.sprite = engine::Sprite::make(name, svg, size);
    r.sortingOrder = order;
    return r;
}

inline engine::SceneObject& canvas(engine::Runtime& runtime) {
    engine::SceneObject& o = runtime.createObject("Canvas");
    o.add<engine::ui::Canvas>();
    return o;
}

// An element whose centre sits at `at` canvas pixels from the bottom left of its parent.
inline engine::SceneObject& element(engine::Runtime& runtime, const std::string& name, engine::SceneObject& parent,
                                    engine::Vec2 at, engine::Vec2 size) {
    engine::SceneObject& o = runtime.createObject(name, &parent);
    o.transform().localPosition = {at.x, at.y, 0};
    auto& rect = o.add<engine::ui::UiRect>();
    rect.size = size;
    rect.anchor = {0, 0};
    return o;
}

// A fresh folder for one test's pictures, of this process alone: test runs of several worktrees share /tmp, and
// one run emptying the folder while another writes its picture there failed the other.
inline std::filesystem::path outputDir() {
    const auto* test = testing::UnitTest::GetInstance()->current_test_info();
    const auto dir = std::filesystem::temp_directory_path() / ("lanestrike-shell-tests-" + std::to_string(::getpid())) /
                     (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace testscene
