#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SceneObject.h"

namespace game {

// The consent panel: asks whether ads may be personalised, until the player has said yes once. The answer is
// kept under "Gdpr" (1 personalised, 0 not), and every ad request carries it (AdmobSetting).
class Gdpr : public engine::Behaviour {
public:
    engine::Ref<engine::SceneObject> gdprpanel;  // scene value

    void start() override;

    void Personalizedads();
    void Nonpersonalizedads();

    // The stored choice: non-personalised unless the player accepted personalised ads.
    static bool nonPersonalizedChosen();
    // The settings' switch: accepts personalised ads, or withdraws the acceptance, under the same key and
    // values as the panel's buttons.
    static void TogglePersonalizedads();

private:
    static void store(int answer);
    void choose(int answer);
};

}  // namespace game
