#include "engine/core/LiveSet.h"

namespace engine {
namespace {
// Kept out of line: one counter for the engine and every library and program built on it.
unsigned long g_changes = 0;
}  // namespace

unsigned long LiveSet::changes() { return g_changes; }

void LiveSet::Changed() { ++g_changes; }

}  // namespace engine
