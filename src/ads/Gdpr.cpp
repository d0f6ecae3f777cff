#include "ads/Gdpr.h"

#include "platform/engine/Runtime.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/Preferences.h"

namespace game {

void Gdpr::start() {
    // Declining is asked again at the next start: 0 is also what a fresh install reads.
    const bool ask = Preferences::readInt(Preferences::adConsent, 0) == 0;
    if (auto* panel = gdprpanel.get()) panel->setActive(ask);
}

void Gdpr::Personalizedads() { choose(1); }

void Gdpr::Nonpersonalizedads() { choose(0); }

bool Gdpr::nonPersonalizedChosen() { return Preferences::readInt(Preferences::adConsent, 0) != 1; }

void Gdpr::TogglePersonalizedads() { store(nonPersonalizedChosen() ? 1 : 0); }

void Gdpr::store(int answer) { engine::Runtime::current().prefs().setInt(Preferences::adConsent, answer); }

void Gdpr::choose(int answer) {
    store(answer);
    if (auto* panel = gdprpanel.get()) panel->setActive(false);
}

}  // namespace game
