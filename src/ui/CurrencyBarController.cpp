/*
 * Keeps the ticket total in the currency bar up to date. LoadAssets loads the panel, subscribes to
 * rewarded videos and writes the first total; each payout then writes it again.
 */
#include "ui/CurrencyBarController.h"

#include "app/ScoreManager.h"
#include "online/AdInterstitial.h"
#include "ui/CurrencyBarViewPresenter.h"
#include "ui/FE.h"
#include "view/NumberFormat.h"
#include "view/ScreenLoader.h"

namespace pellark {

void CurrencyBarController::Awake() { _fe = gameObject().GetComponentInParent<FE>(); }

engine::Routine CurrencyBarController::LoadAssets() {
    co_await ScreenLoader::Load(*this, PANEL, _currencyBarViewPresenter);
    // Without a panel there is nothing to refresh, so no subscription is made.
    if (!_currencyBarViewPresenter) co_return;
    if (AdInterstitial* ads = AdInterstitial::instance)
        _wiring.Connect(*ads, ads->VideoRewarded, this, &CurrencyBarController::OnVideoRewarded);
    // Has to follow the load, since SetNumTickets does nothing until the panel exists.
    SetNumTickets(ScoreManager::GetTickets());
}

void CurrencyBarController::UnloadAssets() { _wiring.DisconnectAll(); }

ViewPresenter* CurrencyBarController::GetViewPresenter() const { return _currencyBarViewPresenter; }

void CurrencyBarController::SetNumTickets(int num) {
    if (_currencyBarViewPresenter) _currencyBarViewPresenter->SetText(FormatN0(num));
}

void CurrencyBarController::OnVideoRewarded(const void*, const engine::EventArgs&) {
    // Reads the whole total again instead of adding the reward, so the bar cannot drift from
    // ScoreManager.
    SetNumTickets(ScoreManager::GetTickets());
}

}  // namespace pellark
