#include "play/Table.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(Table);

void Table::PlayScoreSfx(int) {}
void Table::PlayBonusBallSfx() {}
void Table::PlayBonusMultiplierSfx() {}
void Table::PlayBonusTicketSfx() {}
void Table::PlayGameEndSfx() {}
void Table::PlayPerfectTune() {}
void Table::PlayCheerSfx() {}
void Table::PlaySlowStartSfx() {}
void Table::PlaySlowEndSfx() {}
void Table::EmitParticles(float) {}
void Table::StartFire() {}
void Table::StartBurningUp() {}
void Table::PlayExplosion() {}
void Table::StopSfx() {}
void Table::ExitBackend() {}

}  // namespace pellark
