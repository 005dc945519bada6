#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

namespace pellark {

// The maker's downloaded documents (settings, mediation): line 1 is the Base64 AES cipher text of a
// JSON object, line 2 the MD5 of that JSON followed by the document salt. Anything else is refused.
class OnlineDocument {
public:
    // The JSON object of a sound document; otherwise none, with the reason in `why`.
    static std::optional<engine::Json> Open(std::string_view body, std::string_view secretKey, std::string& why);
    // Makes a document of `json` (the maker's tool and the tests).
    static std::string Make(std::string_view json, std::string_view secretKey);

    // Reads `key` as a number rounded to the nearest integer, halves to even. None when the value is
    // not a number or lies outside the int range.
    static std::optional<int> IntegerValue(const engine::Json& value);

    // Stores each of `keys` the document has as the integer preference of that name, in order. The
    // first value that is not a number ends it (false); what was stored before stays. A value that
    // `accept` refuses is left out and the stored entry kept. `document` names it in the log.
    static bool StoreIntegers(const engine::Json& doc, const std::vector<std::string>& keys, std::string_view area,
                              std::string_view document, const std::function<bool(const std::string&, int)>& accept = {});

    struct Range {
        std::string key;
        int min = 0, max = 0;
    };
    // An `accept` for StoreIntegers that takes of each key in `ranges` only a value its reader can
    // use, and says in the log which one it left out; keys not named are taken as they are.
    static std::function<bool(const std::string&, int)> InRange(std::vector<Range> ranges, std::string area,
                                                                 std::string document);
};

// Where the game finds the maker's server: the build's addresses, or the developer's --server.
class OnlineServer {
public:
    static constexpr const char* SETTINGS_VERSION = "1.17.0";
    static constexpr const char* TIMESTAMP_PATH = "/scripts/Timestamp.php";

    static std::string SettingsBase();
    static std::string TimestampUrl();
    // base + "/android/pellark/" + version + "/" + file + "?t=" + the UTC clock in ticks, which keeps
    // caches from answering. The "/android" folder serves every platform.
    static std::string DocumentUrl(const std::string& base, const std::string& version, const std::string& file);
};

}  // namespace pellark
