#include "play/BonusManager.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(BonusManager);

// No bonus icon is placed on a hole yet, so no hole carries a bonus and none is ever earned.
bool BonusManager::IsBallBonus(int) const { return false; }
bool BonusManager::IsMultiplierBonus(int) const { return false; }
bool BonusManager::IsTicketBonus(int) const { return false; }
bool BonusManager::BonusEarned(int) { return false; }

// The callouts and the announcement copies have no objects in the scene yet.
void BonusManager::PlayPerfectBonus() {}
void BonusManager::PlayPerfect50() {}
void BonusManager::PlayPerfect100() {}
void BonusManager::ExitBackend() {}

}  // namespace pellark
