/*
 * Opens and makes the two-line encrypted documents, copies their numbers into the integer
 * preferences and builds the addresses used to reach the server. Open yields an object only after
 * decryption, check text and parsing have all succeeded; StoreIntegers then takes values from such
 * an object by key, and InRange can supply the test that refuses single ones. Make writes the form
 * Open reads, so both need the same secret key.
 */
#include "online/OnlineDocument.h"

#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/effects/RoundHalfToEven.h"
#include "pellark/BuildSettings.h"
#include "persist/DateTime.h"
#include "persist/MD5.h"
#include "persist/SaveLoadManager.h"

namespace pellark {

std::optional<engine::Json> OnlineDocument::Open(std::string_view body, std::string_view secretKey, std::string& why) {
    size_t lf = body.find('\n');
    if (lf == std::string_view::npos) {
        why = "no second line";
        return std::nullopt;
    }
    std::string_view cipher = body.substr(0, lf);
    std::string_view rest = body.substr(lf + 1);
    // Without another line feed, find gives npos and the whole rest is the check text; with one,
    // whatever follows it is ignored. A carriage return before it would stay in the check text and
    // fail the comparison.
    std::string_view check = rest.substr(0, rest.find('\n'));
    std::optional<std::string> json = SaveLoadManager::Decrypt(cipher);
    if (!json) {
        why = "line 1 does not decrypt";
        return std::nullopt;
    }
    // The sum is taken over the decrypted text as it stands, before parsing, so even a change of
    // white space in the JSON makes the document fail.
    std::string expected = MD5::Md5Sum(*json + std::string(secretKey));
    if (expected != check) {
        why = "check text does not match";
        return std::nullopt;
    }
    // The last argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next test catches.
    engine::Json doc = engine::Json::parse(*json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    return doc;
}

std::string OnlineDocument::Make(std::string_view json, std::string_view secretKey) {
    return SaveLoadManager::Encrypt(json) + "\n" + MD5::Md5Sum(std::string(json) + std::string(secretKey));
}

std::optional<int> OnlineDocument::IntegerValue(const engine::Json& value) {
    if (!value.is_number()) return std::nullopt;
    double d = value.get<double>();
    // The range is tested before rounding and its bounds are whole numbers, so rounding cannot
    // leave the int range afterwards. 2147483647.4 is refused although it would round to the
    // largest int.
    if (!std::isfinite(d) || d > std::numeric_limits<int>::max() || d < std::numeric_limits<int>::min())
        return std::nullopt;
    if (std::fabs(d) < 1e9) return engine::RoundHalfToEven(d);
    return static_cast<int>(std::nearbyint(d));
}

bool OnlineDocument::StoreIntegers(const engine::Json& doc, const std::vector<std::string>& keys, std::string_view area,
                                   std::string_view document, const std::function<bool(const std::string&, int)>& accept) {
    for (const std::string& key : keys) {
        auto it = doc.find(key);
        // A key the document lacks keeps its stored preference and does not end the loop.
        if (it == doc.end()) continue;
        std::optional<int> value = IntegerValue(*it);
        if (!value) {
            engine::Log::Warning(area, document, ": \"", key, "\" is not a number; the rest is ignored");
            return false;
        }
        if (accept && !accept(key, *value)) continue;
        engine::Prefs::SetInt(key, *value);
    }
    return true;
}

// Both bounds are allowed: with 1..5, 5 is taken and 6 left out. A key listed twice must satisfy
// both ranges. The returned function owns its ranges and names, so it may outlive the caller's.
std::function<bool(const std::string&, int)> OnlineDocument::InRange(std::vector<Range> ranges, std::string area,
                                                                     std::string document) {
    return [ranges = std::move(ranges), area = std::move(area), document = std::move(document)](const std::string& key,
                                                                                                int value) {
        for (const Range& r : ranges) {
            if (r.key != key || (value >= r.min && value <= r.max)) continue;
            engine::Log::Warning(area, document, ": \"", key, "\" = ", value, " is outside ", r.min, "..", r.max,
                                 "; the stored value stays");
            return false;
        }
        return true;
    };
}

std::string OnlineServer::SettingsBase() {
    const std::string& over = engine::Application::serverOverride();
    return over.empty() ? std::string(build::SETTINGS_URL) : over;
}

std::string OnlineServer::TimestampUrl() {
    const std::string& over = engine::Application::serverOverride();
    return (over.empty() ? std::string(build::TIMESTAMP_URL) : over) + TIMESTAMP_PATH;
}

// `base` must come without a trailing slash, since one is added here.
std::string OnlineServer::DocumentUrl(const std::string& base, const std::string& version, const std::string& file) {
    return base + "/android" + "/pellark" + "/" + version + "/" + file + "?t=" +
           std::to_string(DateTime::UtcNow().ticks());
}

}  // namespace pellark
