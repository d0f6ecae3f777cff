#include "platform/sdl/KeyMap.h"

#include "platform/engine/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayout.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace engine::sdl {

namespace {
constexpr std::array<std::string_view, 1> up{"Up"};
constexpr std::array<std::string_view, 1> down{"Down"};
constexpr std::array<std::string_view, 1> left{"Left"};
constexpr std::array<std::string_view, 1> right{"Right"};
constexpr std::array<std::string_view, 1> skill1{"Skill1"};
constexpr std::array<std::string_view, 1> skill2{"Skill2"};
constexpr std::array<std::string_view, 1> skill3{"Skillkame"};
constexpr std::array<std::string_view, 1> skill4{"Skill4"};
constexpr std::array<std::string_view, 1> redBean{"DauDoClicked"};
constexpr std::array<std::string_view, 1> greenBean{"DauXanhClicked"};
// Innermost first: a popup's close (the tutorial's too) before the panel's back, the panel's back before
// leaving the scene. In battle the back key resumes a paused fight, leaves from an end panel, and otherwise
// pauses.
constexpr std::array<std::string_view, 10> back{"Close",          "tab1",          "HideSettingUI", "BackBtnMapClicked",
                                                "BackBtnClicked", "ResumeGame",    "LoadSceenMenu", "LoadMenuSceen",
                                                "PauseGame",      "Back"};

constexpr std::array<KeyMap::Binding, 20> table{{
    {"Up", up},        {"W", up},        {"Down", down},      {"S", down},
    {"Left", left},    {"A", left},      {"Right", right},    {"D", right},
    {"J", skill1},     {"1", skill1},    {"K", skill2},       {"2", skill2},
    {"L", skill3},     {"3", skill3},    {"I", skill4},       {"4", skill4},
    {"Q", redBean},    {"E", greenBean}, {"Escape", back},
    {"AC Back", back},  // the phone's back key
}};

// A key stands for a tap on its button: a button under a panel's shade cannot be tapped, so its key does
// nothing either.
bool uncovered(const Runtime& runtime, ui::Button& button) {
    if (!ui::UiLayout::canvasOf(button.object())) return true;
    return ui::UiLayout::buttonAt(runtime, ui::UiLayout::rectOf(button.object()).center) == &button;
}

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}
}  // namespace

std::span<const KeyMap::Binding> KeyMap::bindings() { return table; }

std::span<const std::string_view> KeyMap::buttonsFor(std::string_view keyName) {
    for (const Binding& b : table)
        if (sameName(b.key, keyName)) return b.buttons;
    return {};
}

ui::Button* KeyMap::target(const Runtime& runtime, std::string_view keyName) {
    const auto names = buttonsFor(keyName);
    if (names.empty()) return nullptr;
    const auto objects = runtime.sceneObjects();
    for (std::string_view name : names) {
        for (SceneObject* o : objects) {
            if (o->name != name || o->destroying() || !o->activeInHierarchy()) continue;
            if (auto* button = o->get<ui::Button>(); button && button->interactable && uncovered(runtime, *button))
                return button;
        }
    }
    return nullptr;
}

}  // namespace engine::sdl
