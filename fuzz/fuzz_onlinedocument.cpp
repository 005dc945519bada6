// The maker's downloaded documents (online settings, advert mediation). Arbitrary bytes go in twice:
// as the downloaded body itself (two lines: cipher text, check), and as the JSON inside a document
// that opens, as whoever holds the key could send it. The JSON's numbers are stored as the settings
// and mediation documents store them, and the mediation order is then built from what was stored.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameFlow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "online/AdInterstitial.h"
#include "online/OnlineDocument.h"
#include "pellark/BuildSettings.h"

using namespace pellark;

namespace {
std::vector<std::string> MediationKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kNetworkCount; ++i) {
        keys.push_back(AdInterstitial::GetTierKey(static_cast<NETWORK>(i), LOCATION::FreeTicketsVideo));
        keys.push_back(AdInterstitial::GetPriorityKey(static_cast<NETWORK>(i), LOCATION::FreeTicketsVideo));
    }
    keys.push_back(AdInterstitial::FREE_TICKETS_VIDEO_REWARD_KEY);
    return keys;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        engine::Log::SetSink([](const engine::LogRecord&) {});
        return true;
    }();
    (void)quiet;
    static const std::vector<std::string> mediationKeys = MediationKeys();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    (void)OnlineDocument::Open(text, build::DOCUMENT_SALT, why);

    std::optional<engine::Json> doc = OnlineDocument::Open(OnlineDocument::Make(text, build::DOCUMENT_SALT),
                                                           build::DOCUMENT_SALT, why);
    if (!doc) return 0;
    engine::Prefs::DeleteAll();
    OnlineDocument::StoreIntegers(*doc, {GameFlow::RATE_GAME_NUMGAMES, GameFlow::SHOW_MAINMENU_RATEGAME}, "settings",
                                  "Settings document");
    OnlineDocument::StoreIntegers(*doc, mediationKeys, "ads", "Mediation document");
    engine::World world;
    world.scenes().CreateScene("Fuzz");
    auto* ads = engine::GameObject::Create("AdInterstitial")->AddComponent<AdInterstitial>();
    ads->SetMasterMediation(LOCATION::FreeTicketsVideo);
    (void)AdInterstitial::RewardAmount();
    return 0;
}
