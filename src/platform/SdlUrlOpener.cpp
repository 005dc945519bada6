/*
 * Checks the form of a link and hands it to SystemBrowser only if it passes. A refusal or a
 * browser failure ends as a logged warning; the caller is told nothing.
 */
#include "platform/SdlUrlOpener.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "platform/SystemBrowser.h"

namespace platform {

bool SdlUrlOpener::IsWebAddress(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    bool web = head.starts_with("https://") || head.starts_with("http://");
    // A host must follow, and no control character or space may ride along to the opener.
    size_t hostStart = head.starts_with("https://") ? 8 : 7;
    return web && url.size() > hostStart && url[hostStart] != '/' &&
           std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

void SdlUrlOpener::OpenURL(const std::string& url) {
    if (!IsWebAddress(url)) {
        engine::Log::Warning("links", "only http and https links are opened here; refused: ", url);
        return;
    }
    std::string why;
    if (!SystemBrowser::Open(url, why)) engine::Log::Warning("links", "the browser did not open ", url, ": ", why);
}

}  // namespace platform
