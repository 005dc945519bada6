#include "online/CloudSave.h"

#include "engine/core/Log.h"
#include "online/GooglePlay.h"
#include "persist/DamagedSave.h"
#include "persist/SaveDocument.h"
#include "persist/SaveLoadManager.h"

namespace pellark {
namespace {
// Everything the cloud copy would lose of `local` if it replaced it, as a yes or no.
bool LosesSomething(const GameDataVO& local, const GameDataVO& cloud) {
    if (local.stats.tickets > cloud.stats.tickets || local.stats.highscore > cloud.stats.highscore) return true;
    // Only items owned locally can be lost; items that the cloud alone owns do not count here.
    for (const auto& [id, owned] : local.items)
        if (owned && !cloud.GetItemState(id)) return true;
    return false;
}

CloudSave::Outcome Ignore(const char* what) {
    engine::Log::Warning("cloud", "the saved game \"", GooglePlay::currentSaveName, "\" is ignored: ", what);
    return CloudSave::Outcome::Ignored;
}

// A copy that cannot be read changes nothing here, but the player's progress in it is kept aside.
CloudSave::Outcome Unreadable(const std::string& cloudText, const char* what) {
    Ignore(what);
    SaveLoadManager::SetAsideBrokenCloudText(cloudText, what);
    return CloudSave::Outcome::Ignored;
}
}  // namespace

bool CloudSave::CloudWins(const GameDataVO& local, const GameDataVO& cloud) {
    if (cloud.stats.gamesplayed != local.stats.gamesplayed) return cloud.stats.gamesplayed > local.stats.gamesplayed;
    return !(LosesSomething(local, cloud) && !LosesSomething(cloud, local));
}

// The record in saved text of the slot; none, with the reason, when it is not a save of this game.
std::optional<GameDataVO> CloudSave::Read(const std::string& cloudText, const char*& why) {
    std::optional<std::string> xml = SaveLoadManager::Decrypt(cloudText);
    std::optional<pugi::xml_document> doc = xml ? SaveDocument::Parse(*xml) : std::nullopt;
    GameDataVO cloud;
    why = !xml ? "it does not decrypt with this game's key"
          : !doc ? "it is not a well-formed document"
          : !SaveLoadManager::FillGameData(*doc, cloud) ? "it lacks a field of the save record, or one does not read"
                                                         : nullptr;
    if (why) return std::nullopt;
    return cloud;
}

bool CloudSave::HoldsNewer(const std::string& held) {
    SaveLoadManager* save = SaveLoadManager::instance();
    if (held.empty() || !save) return false;
    const char* why = nullptr;
    std::optional<GameDataVO> cloud = Read(held, why);
    if (!cloud) {
        Unreadable(held, why);
        return false;
    }
    return CloudWins(save->gameData, *cloud);
}

CloudSave::Outcome CloudSave::Merge(const std::string& cloudText) {
    if (cloudText.empty()) {
        engine::Log::Debug("cloud", "the saved game \"", GooglePlay::currentSaveName, "\" is empty");
        return Outcome::Ignored;
    }
    const char* why = nullptr;
    std::optional<GameDataVO> read = Read(cloudText, why);
    if (!read) return Unreadable(cloudText, why);
    const GameDataVO& cloud = *read;

    SaveLoadManager* save = SaveLoadManager::instance();
    if (!save) return Ignore("there is no save record to merge it with");
    const GameDataVO& local = save->gameData;
    if (!CloudWins(local, cloud)) {
        GooglePlay::SaveToCloud();
        return Outcome::KeptLocal;
    }
    // Progress the winner lacks (a high score, tickets, an item) is not given up unseen.
    std::optional<std::filesystem::path> kept;
    if (LosesSomething(local, cloud)) {
        std::optional<std::string> mine = save->GetEncryptedData("");
        kept = mine ? DamagedSave::KeepReplaced(*mine) : std::nullopt;
        if (!kept) return Ignore("the record here, ahead of it in something, could not be kept aside first");
    }
    const StatVO replaced = local.stats;
    if (!save->SaveEncryptedData(cloudText)) return Ignore("it cannot be written as the save file");
    if (kept) DamagedSave::TellReplaced(*kept, replaced);
    save->LoadData();
    return Outcome::TookCloud;
}

}  // namespace pellark
