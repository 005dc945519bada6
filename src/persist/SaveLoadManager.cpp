#include "persist/SaveLoadManager.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "persist/SaveCipher.h"
#include "persist/SaveDocument.h"
#include "persist/SaveFile.h"

namespace pellark {

SaveLoadManager* SaveLoadManager::instance() {
    if (!instance_) {
        engine::GameObject* obj = engine::GameObject::Create("SaveLoadManager");
        instance_ = obj ? obj->AddComponent<SaveLoadManager>() : nullptr;
    }
    return instance_;
}

void SaveLoadManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

std::string SaveLoadManager::LoadData() {
    if (std::optional<std::string> stored = SaveFile::Read())
        if (std::optional<std::string> xml = Decrypt(*stored); xml && FillFromText(*xml)) return *xml;
    // Anything wrong with the file means a fresh start from the default values; the file itself is
    // left alone until the next save replaces it.
    if (std::optional<std::string> xml = DefaultXmlText(); xml && FillFromText(*xml)) return *xml;
    return {};
}

bool SaveLoadManager::FillFromText(const std::string& xml) {
    std::optional<pugi::xml_document> doc = SaveDocument::Parse(xml);
    return doc && FillGameData(*doc, gameData);
}

std::optional<std::string> SaveLoadManager::SaveData(const std::string& xmlstring) {
    std::optional<std::string> encrypted = GetEncryptedData(xmlstring);
    if (!encrypted) return std::nullopt;
    return SaveEncryptedData(*encrypted);
}

std::optional<std::string> SaveLoadManager::GetEncryptedData(const std::string& xmlstring) const {
    std::optional<std::string> xml = xmlstring.empty() ? GetXMLStringData(gameData) : xmlstring;
    if (!xml) return std::nullopt;
    std::string encrypted = Encrypt(*xml);
    if (encrypted.empty()) return std::nullopt;
    return encrypted;
}

std::optional<std::string> SaveLoadManager::SaveEncryptedData(const std::string& data) {
    if (!SaveFile::Write(data)) return std::nullopt;
    return data;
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

std::optional<pugi::xml_document> SaveLoadManager::FillXml(const GameDataVO& vo, pugi::xml_document defaultXml) {
    if (!SaveDocument::FillXml(vo, defaultXml)) return std::nullopt;
    return defaultXml;
}

std::string SaveLoadManager::Encrypt(std::string_view text) { return SaveCipher::Encrypt(text, key); }

std::optional<std::string> SaveLoadManager::Decrypt(std::string_view text) { return SaveCipher::Decrypt(text, key); }

}  // namespace pellark
