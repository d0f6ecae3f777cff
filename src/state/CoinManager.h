#pragma once

#include "platform/ads/Event.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "state/Preferences.h"

#include <string_view>

namespace Varno {

// The wallet, kept across scenes: the coin and diamond balances. Every change is stored at once and then
// announced; a change the store refuses is undone (the balance is read back from the store) and the balance
// as it stands is announced. The first wallet of the run registers itself; a copy brought by a later scene is put out of
// play at once (deactivated, so none of its hooks runs) and is gone at the end of the frame.
//
// Balances are 32-bit and may go negative if a caller removes more than there is (callers check first); a
// change that would pass the 32-bit range stops at its end instead of wrapping around.
class CoinManager : public engine::Behaviour {
public:
    static constexpr std::string_view PPK_COINS = game::Preferences::coins;
    static constexpr std::string_view PPK_DIAMONS = game::Preferences::diamonds;

    // The registered wallet, or empty.
    static engine::Ref<CoinManager> Instance() { return instance_; }
    // Raised after every change, with the new balance, once it is stored.
    static inline engine::ads::Event<int> CoinsUpdated;
    static inline engine::ads::Event<int> DiamonsUpdated;

    int initialCoins = 0;     // the coin balance of a store without one
    int initialDiamons = 0;   // the diamond balance of a store without one

    int Coins() const { return _coins; }
    int Diamons() const { return _diamons; }

    // Coins := the stored balance, or initialCoins when there is none.
    void Reset();
    // Diamons := the stored balance, or initialDiamons when there is none.
    void ResetDiamon();
    void AddCoins(int amount);
    void RemoveCoins(int amount);
    void AddDiamons(int amount);
    void RemoveDiamons(int amount);

    void awake() override;
    // Loads both balances.
    void start() override;

private:
    void setCoins(int value) { _coins = value; }
    void setDiamons(int value) { _diamons = value; }

    static inline engine::Ref<CoinManager> instance_;
    int _coins = 0;
    int _diamons = 0;
};

}  // namespace Varno
