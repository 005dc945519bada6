/*
 * Picks the advert network that shows the free-tickets video and pays out the tickets for it.
 * Awake builds a sorted list of networks from the scene's records or from stored preferences;
 * Start then fetches the mediation document, whose numbers go into those preferences before the
 * list is built again. ShowAd walks the list from the place where the last call stopped. Payment
 * takes two steps: RewardEarned raises a count of rewards owed, and VideoReward spends one of them
 * when the confirmation arrives.
 */
#include "online/AdInterstitial.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/web/WebRequest.h"
#include "online/Admob.h"
#include "online/Heyzap.h"
#include "online/OnlineDocument.h"
#include "online/TicketWallet.h"
#include "online/Vungle.h"
#include "pellark/BuildSettings.h"
#include "platform/NativeSide.h"

namespace pellark {

using engine::Prefs;

namespace {

// A record with a missing or unknown name is dropped alone; the rest of its list is still read.
void ReadNetworkRecord(const engine::Json& j, std::vector<Network>& out) {
    std::string name;
    Network n;
    if (!j.is_object() || !engine::ReadValue(j.value("network", engine::Json()), name)) {
        engine::Log::Warning("ads", "Scene mediation: a network record without a \"network\" name");
        return;
    }
    auto network = NetworkFromName(name);
    if (!network) {
        engine::Log::Warning("ads", "Scene mediation: unknown network \"", name, "\"");
        return;
    }
    n.network = *network;
    // Tier and priority are optional: a missing one keeps the default that Network gives it.
    if (j.contains("tier")) engine::ReadValue(j["tier"], n.tier);
    if (j.contains("priority")) engine::ReadValue(j["priority"], n.priority);
    out.push_back(n);
}

}  // namespace

void AdInterstitial::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadField(j, "useLocal", useLocal);
    if (!j.is_object() || !j.contains("localMediations")) return;
    engine::FieldWatch::Touch(j, "localMediations");
    const engine::Json& list = j["localMediations"];
    if (!list.is_array()) {
        engine::Log::Warning("ads", "Scene mediation: \"localMediations\" is not a list");
        return;
    }
    for (const auto& m : list) {
        Mediation mediation;
        if (!m.is_object()) continue;
        if (m.contains("name")) engine::ReadValue(m["name"], mediation.name);
        // A mediation without a location counts as the free-tickets placement; one with another
        // name is dropped with all its networks.
        std::string location = "FreeTicketsVideo";
        if (m.contains("location")) engine::ReadValue(m["location"], location);
        if (location != LocationName(LOCATION::FreeTicketsVideo)) {
            engine::Log::Warning("ads", "Scene mediation \"", mediation.name, "\": unknown placement \"", location, "\"");
            continue;
        }
        if (m.contains("networks") && m["networks"].is_array())
            for (const auto& n : m["networks"]) ReadNetworkRecord(n, mediation.networks);
        localMediations.push_back(std::move(mediation));
    }
}

void AdInterstitial::Awake() {
    instance = this;
    // A function assigned before Awake is kept.
    if (!showFromNetwork) showFromNetwork = &AdInterstitial::ShowFromBuiltInNetwork;
    // The list must stand before Start, which asks it what to prefetch. It also serves until the
    // document arrives, and for the whole run if that fails.
    SetMasterMediation(LOCATION::FreeTicketsVideo);
}

void AdInterstitial::Start() {
    const std::string tag = LocationName(LOCATION::FreeTicketsVideo);
    if (engine::Application::IsMobile()) {
        if (IsUsingNetwork(NETWORK::HEYZAP_VIDEO_NONINCENTIVIZED, LOCATION::FreeTicketsVideo)) Heyzap::Fetch(tag);
        if (IsUsingNetwork(NETWORK::HEYZAP_VIDEO_INCENTIVIZED, LOCATION::FreeTicketsVideo)) Heyzap::FetchIncentivized(tag);
    }
    // The default is written only when nothing is stored, so a reward from an earlier document
    // survives a restart.
    if (!Prefs::HasKey(FREE_TICKETS_VIDEO_REWARD_KEY)) Prefs::SetInt(FREE_TICKETS_VIDEO_REWARD_KEY, freeTicketsVideoReward);
    StartRoutine(GetMediationSettings());
}

void AdInterstitial::OnDestroy() {
    // If another instance has registered itself since, it stays registered.
    if (instance == this) instance = nullptr;
}

// These keys both select what is stored from the document and find it again in SetMasterMediation,
// so changing their form orphans the values already on the device.
std::string AdInterstitial::GetTierKey(NETWORK network, LOCATION location) {
    return std::string(NetworkName(network)) + "-" + LocationName(location) + "-Tier";
}

std::string AdInterstitial::GetPriorityKey(NETWORK network, LOCATION location) {
    return std::string(NetworkName(network)) + "-" + LocationName(location) + "-Priority";
}

bool AdInterstitial::IsUsingNetwork(NETWORK network) const {
    return IsUsingNetwork(network, LOCATION::FreeTicketsVideo);
}

// The placement is ignored because there is a single list. It holds one record per network, so the
// first match decides.
bool AdInterstitial::IsUsingNetwork(NETWORK network, LOCATION) const {
    for (const Network& n : masterMediation.networks)
        if (n.network == network) return n.InUse();
    return false;
}

// Gives every network exactly one record, so the list has kNetworkCount entries even when few are
// in use. The rotation starts over at index 0.
void AdInterstitial::SetMasterMediation(LOCATION location) {
    Mediation m;
    m.location = location;
    m.index = 0;
    for (int i = 0; i < kNetworkCount; ++i) {
        auto network = static_cast<NETWORK>(i);
        // A network that no source mentions keeps tier -1 and priority -1.
        Network record{network, -1, -1};
        if (useLocal) {
            for (const Mediation& local : localMediations) {
                if (local.location != location) continue;
                // There is no early exit, so when the scene lists a network twice the last record
                // wins.
                for (const Network& n : local.networks)
                    if (n.network == network) record = n;
            }
        } else {
            std::string tierKey = GetTierKey(network, location), priorityKey = GetPriorityKey(network, location);
            // Both keys must be there: a tier stored without its priority is treated as nothing
            // stored.
            if (Prefs::HasKey(tierKey) && Prefs::HasKey(priorityKey))
                record = Network{network, Prefs::GetInt(tierKey, -1), Prefs::GetInt(priorityKey, -1)};
        }
        m.networks.push_back(record);
    }
    // The sort is stable, so networks that compare equal stay in the order of the enumeration.
    std::stable_sort(m.networks.begin(), m.networks.end(),
                     [](const Network& a, const Network& b) { return a.CompareTo(b) < 0; });
    masterMediation = std::move(m);
}

// Runs as a coroutine next to the game. Each early exit leaves the list as Awake built it, so a
// failed download costs nothing but the update.
engine::Routine AdInterstitial::GetMediationSettings() {
    auto request = engine::WebRequest::Get(
        OnlineServer::DocumentUrl(OnlineServer::SettingsBase(), OnlineServer::SETTINGS_VERSION, mediationFile));
    co_await request;
    if (request->result() != engine::WebRequest::Result::Success) {
        engine::Log::Info("ads", "Mediation document not fetched: ", request->error());
        co_return;
    }
    std::string why;
    auto doc = OnlineDocument::Open(request->text(), build::DOCUMENT_SALT, why);
    if (!doc) {
        engine::Log::Warning("ads", "Mediation document ignored: ", why);
        co_return;
    }
    const LOCATION location = LOCATION::FreeTicketsVideo;
    std::vector<std::string> keys;
    for (int i = 0; i < kNetworkCount; ++i) {
        keys.push_back(GetTierKey(static_cast<NETWORK>(i), location));
        keys.push_back(GetPriorityKey(static_cast<NETWORK>(i), location));
    }
    // The reward travels in the same document as the tiers and priorities, and is the one key with
    // a range check here.
    keys.push_back(FREE_TICKETS_VIDEO_REWARD_KEY);
    auto rewardInRange = OnlineDocument::InRange({{FREE_TICKETS_VIDEO_REWARD_KEY, MIN_VIDEO_REWARD, MAX_VIDEO_REWARD}},
                                                 "ads", "Mediation document");
    if (!OnlineDocument::StoreIntegers(*doc, keys, "ads", "Mediation document", rewardInRange)) co_return;
    // With useLocal set this gives the scene's order again and only restarts the rotation; the
    // downloaded reward counts in either case, since RewardAmount reads the preference.
    SetMasterMediation(location);
    engine::Log::Info("ads", "Mediation document applied");
}

// Availability is asked before showing, because a false answer is what makes ShowAd go on to the
// next network.
bool AdInterstitial::ShowFromBuiltInNetwork(NETWORK network) {
    const std::string tag = LocationName(LOCATION::FreeTicketsVideo);
    switch (network) {
        case NETWORK::ADMOB_VIDEO_REWARDED:
            if (Admob::instance && Admob::instance->RewardedVideoIsLoaded()) {
                Admob::instance->RewardedVideoShowAd();
                return true;
            }
            return false;
        case NETWORK::HEYZAP_VIDEO_INCENTIVIZED:
            if (!Heyzap::IsIncentivizedAvailable(tag)) return false;
            Heyzap::ShowIncentivized(tag);
            return true;
        case NETWORK::HEYZAP_VIDEO_NONINCENTIVIZED:
            if (!Heyzap::IsAvailable(tag)) return false;
            Heyzap::Show(tag);
            return true;
        // Both kinds share one availability check and differ only in the flag passed to PlayAd.
        case NETWORK::VUNGLE_INCENTIVIZED:
        case NETWORK::VUNGLE_NONINCENTIVIZED:
            if (!Vungle::IsAdvertAvailable(tag)) return false;
            Vungle::PlayAd(tag, network == NETWORK::VUNGLE_INCENTIVIZED);
            return true;
        default: return false;
    }
}

void AdInterstitial::ShowAd(LOCATION location) {
    Mediation& m = GetMediation(location);
    bool shown = false;
    const int count = static_cast<int>(m.networks.size());
    if (count > 0) {
        if (m.index < 0 || m.index >= count) m.index = 0;
        // A rotation that has reached tier 2 or beyond goes back to the front, so those networks
        // serve as fallback. With tiers 1, 1, 2 and a video ready everywhere, three calls show
        // entries 0, 1 and 0 again; entry 2 gets its turn only when both others fail within one
        // call.
        if (m.networks[m.index].tier > 1) m.index = 0;
        // One full turn at most, so the loop ends even when no network has a video.
        for (int tries = 0; tries < count && !shown; ++tries) {
            const Network& record = m.networks[m.index];
            if (record.InUse() && engine::Application::IsMobile() && showFromNetwork)
                shown = showFromNetwork(record.network);
            // The index moves on after a success too, so the next call starts with the following
            // network.
            m.index = (m.index + 1) % count;
        }
    }
    if (shown) return;
    platform::NativeSide::Active().ShowAlert("No Video Available",
                                             "No Video is available at this time.  Please try again later.");
}

// Both limits are allowed values. A stored 5000 is above 1000, so the default of 20 is paid unless
// freeTicketsVideoReward was changed.
int AdInterstitial::RewardAmount() {
    int amount = Prefs::GetInt(FREE_TICKETS_VIDEO_REWARD_KEY, freeTicketsVideoReward);
    if (amount < MIN_VIDEO_REWARD || amount > MAX_VIDEO_REWARD) return freeTicketsVideoReward;
    return amount;
}

void AdInterstitial::VideoReward() {
    DateTime now = clock();
    // A second confirmation on the same clock tick stops here and spends no owed reward.
    if (now.ticks() == lastIncentivizedVideo.ticks()) return;
    // Only a video watched to its reward pays, and it pays once, however often the dialog answers.
    if (rewardsOwed_ <= 0) {
        engine::Log::Warning("ads", "A reward confirmation without an earned video is ignored");
        return;
    }
    // The reward is spent before the wallet is looked up, so without a wallet it is gone and a
    // later confirmation cannot claim it.
    --rewardsOwed_;
    lastIncentivizedVideo = now;
    TicketWallet* wallet = TicketWallet::current;
    if (!wallet) {
        engine::Log::Warning("ads", "A video's reward of ", RewardAmount(),
                             " tickets is lost: nothing keeps the player's tickets now");
        return;
    }
    wallet->AddTickets(RewardAmount());
    // Listeners run when the tickets are already added but before the save is written.
    VideoRewarded.Raise(this);
    wallet->SaveGameData();
}

}  // namespace pellark
