/*
 * Every call here does nothing: settings, window and input are left untouched, and both answers
 * are fixed values.
 */
#include "main/HostPage.h"

namespace pellark {

HostPage::HostPage() = default;
HostPage::~HostPage() = default;
void HostPage::Prepare(engine::Window::Settings&) {}
void HostPage::BeforeFrame(engine::Window&, engine::SdlInputSource&) {}
void HostPage::AfterFrame() {}
long HostPage::ScenePixels() const { return 0; }

bool HostPage::Refused() { return false; }

}  // namespace pellark
