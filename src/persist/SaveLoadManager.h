#pragma once
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "persist/GameDataVO.h"
#include "pellark/BuildSettings.h"

namespace pellark {

// Owner of the save record and of the encrypted file "data.txt": Base64 of AES-256-ECB of the XML
// document, built on the template "GameData/data" that also stands in for a missing or bad file.
class SaveLoadManager : public engine::Component {
public:
    static constexpr const char* DEFAULT_DOCUMENT = "GameData/data";
    // Plain preference set once the totals of older builds were moved into the save record.
    static constexpr const char* TRANSFER_SAVE_LOAD_KEY = "TransferSaveLoad1";

    // Created on first use on a new object "SaveLoadManager"; null when no scene is loaded.
    static SaveLoadManager* instance();

    GameDataVO gameData;

    // Fills gameData from the file, or from the default document when the file is missing or does not
    // decrypt, parse or fill. Returns the XML text used; empty, with gameData untouched, when even the
    // default document cannot be read. A file that is there but cannot be read is first moved aside
    // under a dated name (DamagedSave), and the player is told once where it is; one whose counters
    // were out of range loads with them brought into range, and a copy of it as it was is kept.
    std::string LoadData();
    // Encrypts `xmlstring`, or the document of gameData when it is empty, and writes it. Returns the
    // encrypted text, or none when nothing was written; gameData is untouched either way.
    std::optional<std::string> SaveData(const std::string& xmlstring);
    // The encrypted text SaveData would write; none when the default document is not usable.
    std::optional<std::string> GetEncryptedData(const std::string& xmlstring) const;
    // Writes already encrypted text (the cloud copy) unchanged; returns it, or none when nothing was
    // written. Text that does not decrypt and load is never written over the local file: it is dropped
    // and kept aside with SetAsideBrokenCloudText.
    std::optional<std::string> SaveEncryptedData(const std::string& data);

    // For saved text from the cloud slot that cannot be read: keeps it in the data folder under a dated
    // name, logs a warning naming it and tells the player that it was dropped. Returns the copy's path.
    static std::optional<std::filesystem::path> SetAsideBrokenCloudText(std::string_view text,
                                                                        std::string_view reason);
    // Why `data` (encrypted save text) cannot be loaded, or empty when it can.
    static std::string WhyUnreadable(std::string_view data);

    // Saves that failed since the last one that worked: while it is above 0 the latest progress is
    // only in memory. The player is told at the first of them.
    int failedSaves() const { return failedSaves_; }
    // Raised after every save that was written.
    static inline engine::Notification<> Saved;

    static bool FillGameData(const pugi::xml_document& doc, GameDataVO& gameData);
    static std::optional<pugi::xml_document> LoadDefaultXml();
    static std::optional<std::string> GetXMLStringData(const GameDataVO& vo);
    static std::optional<pugi::xml_document> FillXml(const GameDataVO& vo, pugi::xml_document defaultXml);

    static std::string Encrypt(std::string_view text);
    // None when the text is not Base64 or its padding does not check.
    static std::optional<std::string> Decrypt(std::string_view text);

    void OnDestroy() override;

private:
    static constexpr std::string_view key = build::SAVE_DATA_KEY;
    static_assert(key.size() == 32, "SAVE_DATA_KEY must be 32 characters");
    static std::optional<std::string> DefaultXmlText();
    bool FillFromText(const std::string& xml);
    // Loads the file at `file`; false, with the reason, when it is not usable.
    bool LoadFile(const std::filesystem::path& file, std::string& xml, std::string& problem);
    std::optional<std::string> Write(const std::string& data);
    // Counts a save that did not reach the file.
    std::nullopt_t Failed();

    // A file that could not be set aside is never written over in this run.
    std::filesystem::path keep_;
    int failedSaves_ = 0;

    static inline SaveLoadManager* instance_ = nullptr;
};

}  // namespace pellark
