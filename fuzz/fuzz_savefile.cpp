// Feeds arbitrary bytes to the save file's reader, both as the file's text and as the document inside
// the cipher (whoever holds the key, and it ships in the game, can put any document there). Besides
// crashes and leaks it checks that whatever loads also survives the next save unchanged.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "pellark/BuildSettings.h"
#include "persist/SaveCipher.h"
#include "persist/SaveDocument.h"

namespace {

using namespace pellark;

// Holds the default document's text, read once at start and used as the template for each save.
// Every input takes three paths: decrypted and loaded if it decrypts, loaded as it stands, and
// encrypted and decrypted again. A document that loads is written into the template, parsed and
// loaded a second time, and the two records are compared.
std::string g_template;

void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_savefile: %s\n", what);
        std::abort();
    }
}

void CheckSaveKeepsWhatLoaded(const GameDataVO& loaded) {
    // Parsed afresh for each check because FillXml writes into it, and values from one record must
    // not reach the next.
    std::optional<pugi::xml_document> templ = SaveDocument::Parse(g_template);
    Require(templ && SaveDocument::FillXml(loaded, *templ), "the default document stopped being a template");
    std::string written = SaveDocument::ToString(*templ);
    std::optional<pugi::xml_document> again = SaveDocument::Parse(written);
    GameDataVO reread;
    Require(again && SaveDocument::FillGameData(*again, reread), "a saved record does not load again");
    Require(reread.primaryAccount == loaded.primaryAccount, "the account text changed on saving");
    Require(reread.stats == loaded.stats, "the counters changed on saving");
    Require(reread.accountCreationDate == loaded.accountCreationDate, "the creation date changed on saving");
    for (const auto& [id, owned] : reread.items) Require(loaded.GetItemState(id) == owned, "an item changed on saving");
}

void LoadDocument(std::string_view xml) {
    std::optional<pugi::xml_document> doc = SaveDocument::Parse(xml);
    if (!doc) return;
    GameDataVO vo;
    // With an item already in the record, a load that clears it and then fails is noticed; an
    // empty record would look unchanged.
    vo.AddItem("Ball-Classic", true);
    GameDataVO before = vo;
    if (!SaveDocument::FillGameData(*doc, vo)) {
        Require(vo.items == before.items && vo.stats == before.stats, "a failed load changed the record");
        return;
    }
    CheckSaveKeepsWhatLoaded(vo);
}

}  // namespace

// libFuzzer calls this once before the first input, so the template is in place when a document
// loads.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::ifstream in(PELLARK_DEFAULT_DOCUMENT, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    g_template = ss.str();
    Require(!g_template.empty(), "cannot read the default document " PELLARK_DEFAULT_DOCUMENT);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::string_view key = build::SAVE_DATA_KEY;

    if (std::optional<std::string> plain = SaveCipher::Decrypt(input, key)) LoadDocument(*plain);
    LoadDocument(input);

    std::string encrypted = SaveCipher::Encrypt(input, key);
    // This holds for empty input too: zero bytes must still encrypt to some text, and that text
    // must decrypt to an empty string.
    Require(!encrypted.empty(), "encryption failed");
    std::optional<std::string> back = SaveCipher::Decrypt(encrypted, key);
    Require(back && *back == input, "encryption does not round-trip");
    return 0;
}
