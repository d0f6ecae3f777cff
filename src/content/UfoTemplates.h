#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

#include <vector>

namespace engine { class Runtime; }

namespace content {

class ArtLibrary;
class SoundBank;

// The UFOs and their shot, and the pickups the bean and gold spawners send in.
class UfoTemplates {
public:
    static constexpr float ufoDrift = 0.25f;   // world units a second the UFOs drift left between hops
    static constexpr float shotSpeed = 4.5f;   // their shot, towards the hero
    static constexpr int coinValue = 2;        // what each coin of the gold spawner is worth

    // The saucers, the first named "ufo1" (every UFO is renamed so); their health and damage come from the
    // spawner.
    static std::vector<engine::Ref<engine::SceneObject>> ufos(engine::Runtime& runtime, const ArtLibrary& art);

    // "skilufo", the UFOs' shot, made by the first battle of the run and kept by the resource store.
    static void addToStore(engine::Runtime& runtime, const ArtLibrary& art, const SoundBank& sounds);

    // The full, health and mana beans, in the order the bean spawner picks from.
    static std::vector<engine::Ref<engine::SceneObject>> beans(engine::Runtime& runtime, const ArtLibrary& art);

    // The coin of the gold spawner.
    static engine::Ref<engine::SceneObject> coin(engine::Runtime& runtime, const ArtLibrary& art);
};

}  // namespace content
