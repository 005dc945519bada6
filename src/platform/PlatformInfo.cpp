#include "platform/AnalyticsService.h"
#include "platform/CloudKeyValueStore.h"

// The service slots are header-only; this unit gives the platform library its object file.
namespace platform {
template class ServiceSlot<AnalyticsService>;
template class ServiceSlot<CloudKeyValueStore>;
}  // namespace platform
