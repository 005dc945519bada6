#pragma once
#include "engine/core/Log.h"

namespace engine {

// Where the log writes while no sink is installed: standard error with the time and the area on a
// desktop, the page's console by level in a browser.
void WriteToDefaultSink(const LogRecord& record);

}  // namespace engine
