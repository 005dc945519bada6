#include "platform/DataFolderLock.h"

#include <emscripten.h>

#include <system_error>

// The browser's form. A page cannot lock a file, but it can hold the device's Web Lock for the game:
// the page asks for it before the game starts (web/pre.js) and holds it for its life, so the second
// tab of the game on a device finds it taken. The folder is the browser's storage of that device.
namespace platform {
namespace {
EM_JS(int, PageHoldsTheLock, (), { return Module.pellarkPage && Module.pellarkPage.lockHeld ? 1 : 0; });
}

DataFolderLock::~DataFolderLock() { Release(); }

void DataFolderLock::Release() { file_ = folder_ = -1; }

bool DataFolderLock::Acquire(const std::filesystem::path& folder) {
    Release();
    error_.clear();
    if (!PageHoldsTheLock()) {
        error_ = "the game's storage on this device (" + folder.string() +
                 ") is in use by another tab of Pellark; only one game can run on it";
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // Held by the page, not by a handle of ours: any value but -1 says so.
    folder_ = file_ = 0;
    return true;
}

}  // namespace platform
