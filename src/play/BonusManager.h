#pragma once
#include "engine/core/Component.h"

namespace pellark {

// The bonus system of the game scene on "BonusManager": which holes carry a bonus, what a ball earns
// there, and the per-game counters behind the fire states and the perfect-game callouts.
// For now no hole ever carries a bonus; the 50 and 100 counters are kept.
class BonusManager : public engine::Component {
public:
    int count = 0;
    int perfect50Count = 0;
    int perfect100Count = 0;

    bool IsBallBonus(int index) const;
    bool IsMultiplierBonus(int index) const;
    bool IsTicketBonus(int index) const;
    // Awards the bonus carried by the hole `index`; true if there was one.
    bool BonusEarned(int index);
    void Register50() { ++perfect50Count; }
    void Register100() { ++perfect100Count; }
    bool IsOnFire() const { return count >= 3 && count <= 5; }
    bool IsBurningUp() const { return count > 5; }
    int GetBonusCount() const { return count; }
    int GetPerfect50Count() const { return perfect50Count; }
    int GetPerfect100Count() const { return perfect100Count; }

    void PlayPerfectBonus();
    void PlayPerfect50();
    void PlayPerfect100();
    void ExitBackend();
};

}  // namespace pellark
