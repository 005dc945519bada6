/*
 * Decides whether the cloud's saved game or the local one survives. Merge first decrypts, parses
 * and reads the cloud text into a temporary record, and only then compares it with the local data.
 * The winner replaces the other side whole; no fields are mixed.
 */
#include "online/CloudSave.h"

#include "engine/core/Log.h"
#include "online/GooglePlay.h"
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

CloudSave::Outcome CloudSave::Merge(const std::string& cloudText) {
    if (cloudText.empty()) {
        engine::Log::Debug("cloud", "the saved game \"", GooglePlay::currentSaveName, "\" is empty");
        return Outcome::Ignored;
    }
    std::optional<std::string> xml = SaveLoadManager::Decrypt(cloudText);
    if (!xml) return Unreadable(cloudText, "it does not decrypt with this game's key");
    std::optional<pugi::xml_document> doc = SaveDocument::Parse(*xml);
    if (!doc) return Unreadable(cloudText, "it is not a well-formed document");
    GameDataVO cloud;
    if (!SaveLoadManager::FillGameData(*doc, cloud))
        return Unreadable(cloudText, "it lacks a field of the save record, or one does not read");

    SaveLoadManager* save = SaveLoadManager::instance();
    if (!save) return Ignore("there is no save record to merge it with");
    const GameDataVO& local = save->gameData;
    // Games played decide first: 39 in the cloud against 40 here keeps the local record, whatever
    // the tickets. At 40 each, 120 local tickets against 100 keep it too if nothing else differs.
    // If the cloud also has the higher highscore, each side would lose something and the cloud is
    // taken.
    const bool localNewer = cloud.stats.gamesplayed < local.stats.gamesplayed ||
                            (cloud.stats.gamesplayed == local.stats.gamesplayed && LosesSomething(local, cloud) &&
                             !LosesSomething(cloud, local));
    if (localNewer) {
        GooglePlay::SaveToCloud();
        return Outcome::KeptLocal;
    }
    // The text is written as it came, still encrypted. It has passed all the reading steps by now,
    // so an unreadable copy cannot overwrite the save file.
    if (!save->SaveEncryptedData(cloudText)) return Ignore("it cannot be written as the save file");
    // Until this reload the record in memory still holds the old local data.
    save->LoadData();
    return Outcome::TookCloud;
}

}  // namespace pellark
