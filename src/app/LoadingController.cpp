/*
 * Shows and hides the loading screen and animates its dots and arrow by real time. ShowLoading
 * restarts the animation and cancels a hold, HoldBack hides the screen and notes in _showAt when
 * it is due, and Update puts it up at that time and moves the animation on one step per cycleTime.
 */
#include "app/LoadingController.h"

#include "app/LoadingViewPresenter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace pellark {

void LoadingController::Read(const engine::Json& j, engine::LoadContext&) { engine::ReadField(j, "cycleTime", cycleTime); }

void LoadingController::Awake() {
    instance = this;
    _loadingViewPresenter = gameObject().GetComponentInChildren<LoadingViewPresenter>(true);
}

void LoadingController::Start() { _time = engine::Time::realtimeSinceStartup() + cycleTime; }

void LoadingController::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void LoadingController::SetDotsAlpha(float alpha) {
    if (!_loadingViewPresenter) return;
    for (ImageViewPresenter* dot : _loadingViewPresenter->DotImages)
        if (dot) dot->SetAlpha(alpha);
    if (_loadingViewPresenter->DownArrowImage) _loadingViewPresenter->DownArrowImage->SetAlpha(alpha);
}

void LoadingController::ShowLoading(bool show) {
    _showing = show;
    _showAt = -1;
    if (_loadingViewPresenter) _loadingViewPresenter->Show(show);
    _time = engine::Time::realtimeSinceStartup();
    _index = 0;
    if (show) SetDotsAlpha(0.5f);
}

void LoadingController::HoldBack(float seconds) {
    if (!_showing) return;
    // _showing stays true while the screen is hidden, and ShowLoading(false) clears _showAt, so a
    // finished load cannot bring it up later.
    if (_loadingViewPresenter) _loadingViewPresenter->Show(false);
    _showAt = engine::Time::realtimeSinceStartup() + seconds;
}

void LoadingController::Update() {
    if (HeldBack() && engine::Time::realtimeSinceStartup() >= _showAt) ShowLoading(true);
    if (!_loadingViewPresenter || !_loadingViewPresenter->DownArrowImage) return;
    if (!_loadingViewPresenter->DownArrowImage->IsVisible()) return;
    float now = engine::Time::realtimeSinceStartup();
    if (now <= _time) return;
    const auto& dots = _loadingViewPresenter->DotImages;
    int n = static_cast<int>(dots.size());
    // With three dots, steps 1 to 3 light them one by one and step 4 the arrow; step 5 makes
    // _index 6, above 3 + 2, so everything dims and the count restarts at 0.
    int k = _index;
    for (int i = 0; i < k && i < n; ++i)
        if (dots[static_cast<size_t>(i)]) dots[static_cast<size_t>(i)]->SetAlpha(1.0f);
    if (k > n) _loadingViewPresenter->DownArrowImage->SetAlpha(1.0f);
    _index = k + 1;
    if (_index > n + 2) {
        _index = 0;
        SetDotsAlpha(0.5f);
    }
    _time = now + cycleTime;
}

}  // namespace pellark
