#include "main/HostPage.h"

#include <SDL.h>

namespace pellark {

HostPage::HostPage() = default;
HostPage::~HostPage() = default;
void HostPage::Prepare(engine::Window::Settings&) {}
void HostPage::BeforeFrame(engine::Window&, engine::SdlInputSource&) {}
void HostPage::AfterFrame() {}
long HostPage::ScenePixels() const { return 0; }

void HostPage::Refused(const std::string& message) {
    // Nothing is drawn yet, so the system's own message box says it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Pellark", message.c_str(), nullptr);
}

}  // namespace pellark
