#include "engine/core/DefaultLogSink.h"

#include <emscripten/console.h>

#include <string>

// The browser's form: the page's console, where each level keeps its colour and filter.
namespace engine {

void WriteToDefaultSink(const LogRecord& r) {
    std::string line = std::string(r.area) + ": " + std::string(r.message);
    switch (r.level) {
        case LogLevel::Error: emscripten_console_error(line.c_str()); break;
        case LogLevel::Warning: emscripten_console_warn(line.c_str()); break;
        default: emscripten_console_log(line.c_str()); break;
    }
}

}  // namespace engine
