/*
 * Moves the save record between gameData and its encrypted file through one shared component.
 * Loading goes from encrypted text to XML to gameData, and a failure at any step sends LoadData on
 * to the default document. Saving goes the other way: unless the caller supplies the XML, gameData
 * is filled into a freshly loaded default document, which is then turned into text and encrypted.
 * Local and cloud saves both end in Write. LoadData belongs before the first save, because loading
 * is what sets keep_, the path Write refuses to replace.
 */
#include "persist/SaveLoadManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "persist/DamagedSave.h"
#include "persist/SaveCipher.h"
#include "persist/SaveDocument.h"
#include "persist/SaveFile.h"
#include "platform/AtomicFile.h"

namespace pellark {

SaveLoadManager* SaveLoadManager::instance() {
    if (!instance_) {
        engine::GameObject* obj = engine::GameObject::Create("SaveLoadManager");
        // When no component can be made, instance_ stays null and the next call tries again, so
        // callers must be ready for null.
        instance_ = obj ? obj->AddComponent<SaveLoadManager>() : nullptr;
    }
    return instance_;
}

void SaveLoadManager::OnDestroy() {
    // Only the registered component clears the pointer; another one going away must not unregister
    // it. The next instance() call then makes a new manager, whose gameData and keep_ start
    // afresh.
    if (instance_ == this) instance_ = nullptr;
}

std::string SaveLoadManager::LoadData() {
    // Only one game uses its data folder at a time: at start-up every temporary file there is stale.
    platform::AtomicFile::RemoveStale(SaveFile::WriteFolder());
    std::filesystem::path file = SaveFile::ReadPath();
    std::error_code ec;
    // With the error_code overload a failed check reads as "no" instead of throwing, so start-up
    // still goes on to the default document.
    if (std::filesystem::is_regular_file(file, ec)) {
        std::string xml, problem;
        if (LoadFile(file, xml, problem)) return xml;
        // Starting over must not cost the player the file: it goes aside before any save can replace it.
        if (std::optional<std::filesystem::path> copy = DamagedSave::MoveAside(file, problem))
            DamagedSave::TellUnreadable(*copy);
        else
            keep_ = file;
    } else if (std::filesystem::exists(file, ec)) {
        engine::Log::Error("save", "the save file ", file.string(), " is not a file; the game starts from the default values");
    }
    if (std::optional<std::string> xml = DefaultXmlText(); xml && FillFromText(*xml)) return *xml;
    engine::Log::Error("save", "the default document ", DEFAULT_DOCUMENT, " is missing or unreadable");
    return {};
}

// Sets `problem` to a phrase that continues a sentence about the file, such as "does not decrypt",
// and leaves `xml` alone until every step has worked.
bool SaveLoadManager::LoadFile(const std::filesystem::path& file, std::string& xml, std::string& problem) {
    std::error_code ec;
    // On an error file_size returns the largest uintmax_t, so without the !ec test an unreadable
    // size would be reported as a huge file. Such a file goes on to Read instead.
    if (uintmax_t size = std::filesystem::file_size(file, ec); !ec && size > SaveFile::MAX_BYTES) {
        problem = "is " + std::to_string(size) + " bytes, larger than a save can be";
        return false;
    }
    std::optional<std::string> stored = SaveFile::Read();
    if (!stored) {
        problem = "cannot be read";
        return false;
    }
    std::optional<std::string> plain = Decrypt(*stored);
    if (!plain) {
        problem = "does not decrypt";
        return false;
    }
    std::optional<pugi::xml_document> doc = SaveDocument::Parse(*plain);
    if (!doc) {
        problem = "does not hold an XML document";
        return false;
    }
    SaveDocument::FillReport report;
    if (!SaveDocument::FillGameData(*doc, gameData, &report)) {
        problem = "does not read: " + report.problem;
        return false;
    }
    // The next save would replace the out-of-range values, so the file is copied first. If that
    // fails, keep_ bars saving over it, but the load still succeeds. Two fields "a" and "b" are
    // reported as "a, b".
    if (!report.clamped.empty()) {
        std::string fields;
        for (const std::string& f : report.clamped) fields += (fields.empty() ? "" : ", ") + f;
        if (!DamagedSave::CopyAside(file, "held counters out of range (" + fields + "), now brought into range"))
            keep_ = file;
    }
    xml = std::move(*plain);
    return true;
}

bool SaveLoadManager::FillFromText(const std::string& xml) {
    std::optional<pugi::xml_document> doc = SaveDocument::Parse(xml);
    return doc && FillGameData(*doc, gameData);
}

std::optional<std::string> SaveLoadManager::SaveData(const std::string& xmlstring) {
    std::optional<std::string> encrypted = GetEncryptedData(xmlstring);
    if (!encrypted) {
        engine::Log::Error("save", "the record could not be turned into a save; nothing was saved");
        return Failed();
    }
    return Write(*encrypted);
}

std::optional<std::string> SaveLoadManager::GetEncryptedData(const std::string& xmlstring) const {
    std::optional<std::string> xml = xmlstring.empty() ? GetXMLStringData(gameData) : xmlstring;
    if (!xml) return std::nullopt;
    std::string encrypted = Encrypt(*xml);
    if (encrypted.empty()) return std::nullopt;
    // LoadFile applies the limit to the size of the whole file, so the byte order mark counts too.
    // With a limit of 1000 and a mark of 3, a text of 998 would come to 1001 and be refused here,
    // rather than at the next start.
    if (encrypted.size() + SaveFile::BYTE_ORDER_MARK.size() > SaveFile::MAX_BYTES) {
        engine::Log::Error("save", "the record would make a save of ", encrypted.size(),
                           " bytes, larger than a save can be read back; it is not written");
        return std::nullopt;
    }
    return encrypted;
}

std::optional<std::string> SaveLoadManager::SaveEncryptedData(const std::string& data) {
    // Refused cloud text returns without going through Failed: the local file is as it was, so
    // this does not count as a failed save.
    if (std::string why = WhyUnreadable(data); !why.empty()) {
        SetAsideBrokenCloudText(data, why);
        return std::nullopt;
    }
    return Write(data);
}

std::optional<std::string> SaveLoadManager::Write(const std::string& data) {
    std::filesystem::path target = SaveFile::WriteFolder() / SaveFile::FILE_NAME;
    bool written = false;
    // Only an exact match with the target blocks the write; a kept file at another path is not
    // what this save would replace. A blocked save counts as failed like any other.
    if (!keep_.empty() && keep_ == target)
        engine::Log::Error("save", "not saving over ", target.string(), ", which could not be set aside");
    else
        written = SaveFile::Write(data);
    if (written) {
        // Reset before Saved is raised, so a handler that asks failedSaves() already sees 0.
        failedSaves_ = 0;
        Saved.Raise(this);
        return data;
    }
    return Failed();
}

// Returning nullopt_t lets callers write `return Failed();` where an optional string is expected.
std::nullopt_t SaveLoadManager::Failed() {
    // The record stays in memory and the next save writes it whole. The player hears of it at once
    // (a game they leave now would be lost), and once until a save works again.
    if (++failedSaves_ == 1) DamagedSave::TellNotSaved(SaveFile::WriteFolder() / SaveFile::FILE_NAME);
    return std::nullopt;
}

std::string SaveLoadManager::WhyUnreadable(std::string_view data) {
    if (data.size() > SaveFile::MAX_BYTES) return "is larger than a save can be";
    std::optional<std::string> plain = Decrypt(data);
    if (!plain) return "does not decrypt";
    std::optional<pugi::xml_document> doc = SaveDocument::Parse(*plain);
    if (!doc) return "does not hold an XML document";
    // The trial fill goes into a throwaway record, so checking cloud text never changes gameData.
    // Counters that merely had to be brought into range are not a reason to refuse it.
    GameDataVO probe;
    SaveDocument::FillReport report;
    if (!SaveDocument::FillGameData(*doc, probe, &report)) return "does not read: " + report.problem;
    return {};
}

std::optional<std::filesystem::path> SaveLoadManager::SetAsideBrokenCloudText(std::string_view text,
                                                                              std::string_view reason) {
    std::optional<std::filesystem::path> copy = DamagedSave::KeepText(text, "cloud", reason);
    if (copy) DamagedSave::TellDropped("cloud", *copy);
    return copy;
}

bool SaveLoadManager::FillGameData(const pugi::xml_document& doc, GameDataVO& gameData) {
    return SaveDocument::FillGameData(doc, gameData);
}

std::optional<std::string> SaveLoadManager::DefaultXmlText() {
    auto asset = engine::Resources::Load<engine::TextAsset>(DEFAULT_DOCUMENT);
    if (!asset) return std::nullopt;
    return asset->text();
}

std::optional<pugi::xml_document> SaveLoadManager::LoadDefaultXml() {
    std::optional<std::string> text = DefaultXmlText();
    if (!text) return std::nullopt;
    return SaveDocument::Parse(*text);
}

std::optional<std::string> SaveLoadManager::GetXMLStringData(const GameDataVO& vo) {
    std::optional<pugi::xml_document> templ = LoadDefaultXml();
    if (!templ) return std::nullopt;
    std::optional<pugi::xml_document> filled = FillXml(vo, std::move(*templ));
    if (!filled) return std::nullopt;
    return SaveDocument::ToString(*filled);
}

// pugi::xml_document can be moved but not copied, so the caller gives its template up; it is
// filled in place and handed back.
std::optional<pugi::xml_document> SaveLoadManager::FillXml(const GameDataVO& vo, pugi::xml_document defaultXml) {
    if (!SaveDocument::FillXml(vo, defaultXml)) return std::nullopt;
    return defaultXml;
}

std::string SaveLoadManager::Encrypt(std::string_view text) { return SaveCipher::Encrypt(text, key); }

std::optional<std::string> SaveLoadManager::Decrypt(std::string_view text) { return SaveCipher::Decrypt(text, key); }

}  // namespace pellark
