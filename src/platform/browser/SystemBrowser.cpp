#include "platform/SystemBrowser.h"

#include <emscripten.h>

// The browser's form: a new tab, which gets no handle on the game's page.
namespace platform {
namespace {
EM_JS(void, OpenInNewTab, (const char* url), { window.open(UTF8ToString(url), '_blank', 'noopener'); });
}

bool SystemBrowser::Open(const std::string& url, std::string&) {
    OpenInNewTab(url.c_str());
    return true;
}

}  // namespace platform
