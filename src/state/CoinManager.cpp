#include "state/CoinManager.h"

#include "platform/engine/Runtime.h"
#include "platform/prefs/PreferenceStore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Varno {

namespace {

// balance + delta, held at the ends of the 32-bit range.
int saturated(int balance, std::int64_t delta) {
    const std::int64_t sum = static_cast<std::int64_t>(balance) + delta;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Whether the store took the balance.
bool store(std::string_view key, int balance) {
    engine::PreferenceStore& prefs = engine::Runtime::current().prefs();
    return engine::writesHeld(prefs, [&] { prefs.setInt(key, balance); });
}

}  // namespace

void CoinManager::awake() {
    if (instance_) {
        // Out of play before any other hook of it runs; the engine removes it at the end of the frame.
        object().setActive(false);
        engine::destroy(object());
        return;
    }
    instance_ = engine::Ref<CoinManager>(*this);
    engine::dontDestroyOnLoad(object());
}

void CoinManager::start() {
    Reset();
    ResetDiamon();
}

void CoinManager::Reset() { setCoins(game::Preferences::readInt(PPK_COINS, initialCoins)); }

void CoinManager::ResetDiamon() { setDiamons(game::Preferences::readInt(PPK_DIAMONS, initialDiamons)); }

void CoinManager::AddCoins(int amount) {
    setCoins(saturated(_coins, amount));
    // A change the disk refused is not made: the wallet holds what a restart would find.
    if (!store(PPK_COINS, _coins)) Reset();
    CoinsUpdated.raise(_coins);
}

void CoinManager::RemoveCoins(int amount) {
    setCoins(saturated(_coins, -static_cast<std::int64_t>(amount)));
    // A change the disk refused is not made: the wallet holds what a restart would find.
    if (!store(PPK_COINS, _coins)) Reset();
    CoinsUpdated.raise(_coins);
}

void CoinManager::AddDiamons(int amount) {
    setDiamons(saturated(_diamons, amount));
    // A change the disk refused is not made: the wallet holds what a restart would find.
    if (!store(PPK_DIAMONS, _diamons)) ResetDiamon();
    DiamonsUpdated.raise(_diamons);
}

void CoinManager::RemoveDiamons(int amount) {
    setDiamons(saturated(_diamons, -static_cast<std::int64_t>(amount)));
    // A change the disk refused is not made: the wallet holds what a restart would find.
    if (!store(PPK_DIAMONS, _diamons)) ResetDiamon();
    DiamonsUpdated.raise(_diamons);
}

}  // namespace Varno
