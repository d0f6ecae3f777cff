#pragma once

#include <span>
#include <string_view>

namespace engine {
class Runtime;
}
namespace engine::ui {
class Button;
}

namespace engine::sdl {

// The keyboard shortcuts: one table for the window and for scripts. A key names a list of buttons; a press
// of the key presses the first of them that is active and interactable. Key names are SDL's ("Up", "W",
// "Escape", "1"), matched without regard to case.
class KeyMap {
public:
    struct Binding {
        std::string_view key;
        std::span<const std::string_view> buttons;
    };

    static std::span<const Binding> bindings();
    // The key's buttons in the order they are tried; empty for a key without a shortcut.
    static std::span<const std::string_view> buttonsFor(std::string_view keyName);
    // The button a press of the key would press now, or null.
    static ui::Button* target(const Runtime& runtime, std::string_view keyName);
};

}  // namespace engine::sdl
