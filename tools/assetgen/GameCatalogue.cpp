/*
 * Reads the catalogue JSON once, on the first lookup, into maps keyed by name, and answers each
 * later lookup from them. The four public functions go through Game(), which holds the parsed data
 * for the rest of the run, so the references they return stay valid. Problems in the file and
 * unknown names both end in Fail, which throws with the catalogue's path in front.
 */
#include "GameCatalogue.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace assetgen {
namespace {

using Json = nlohmann::json;

struct Catalogue {
  std::map<std::string, std::string> skins;
  std::map<std::string, ThemePaths> themes;
  std::map<std::string, std::string> ballIcons, tableIcons;
};

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(std::string(PELLARK_CATALOGUE) + ": " + what);
}

// Tests contains() first because operator[] on a const Json must not be given a missing key. An
// entry that is not an object contains nothing, so it fails here too.
std::string Text(const Json& entry, const char* field, const std::string& where) {
  if (!entry.contains(field) || !entry[field].is_string()) Fail(where + ": no text \"" + field + "\"");
  return entry[field].get<std::string>();
}

ThemePaths Theme(const Json& entry, const std::string& where) {
  if (!entry.contains("textures") || !entry["textures"].is_object()) Fail(where + ": no \"textures\"");
  const Json& t = entry["textures"];
  const std::string w = where + " textures";
  // Filled by position, so this order must match the member order of ThemePaths.
  return {Text(t, "cabinet", w),   Text(t, "backboard", w),    Text(t, "wallTile", w),
          Text(t, "floorTile", w), Text(t, "wallLightMap", w), Text(t, "floorLightMap", w)};
}

Catalogue Read() {
  std::ifstream in(PELLARK_CATALOGUE);
  if (!in) Fail("cannot be read");
  // The false turns off parse exceptions: bad JSON comes back as a discarded value, so it is
  // reported through Fail with the path.
  Json doc = Json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) Fail("not a JSON document");
  Catalogue c;
  if (!doc.contains("balls") || !doc["balls"].is_array()) Fail("no list \"balls\"");
  for (size_t i = 0; i < doc["balls"].size(); ++i) {
    const Json& b = doc["balls"][i];
    // The index counts skipped entries too, so "balls[3]" is the fourth element in the file.
    const std::string where = "balls[" + std::to_string(i) + "]";
    if (b.contains("themeId")) continue;  // the free-tickets entry
    // A repeated name overwrites the earlier entry.
    c.skins[Text(b, "name", where)] = Text(b, "texture", where);
    c.ballIcons[Text(b, "name", where)] = Text(b, "icon", where);
  }
  if (!doc.contains("tables") || !doc["tables"].is_array()) Fail("no list \"tables\"");
  for (size_t i = 0; i < doc["tables"].size(); ++i) {
    const Json& t = doc["tables"][i];
    const std::string where = "tables[" + std::to_string(i) + "]";
    if (t.contains("themeId")) continue;
    c.themes[Text(t, "name", where)] = Theme(t, where);
    c.tableIcons[Text(t, "name", where)] = Text(t, "icon", where);
  }
  if (!doc.contains("otherTables")) Fail("no \"otherTables\"");
  // Adds a theme but no icon, so TableIcon throws for this name unless "tables" lists it as well.
  c.themes[Text(doc["otherTables"], "name", "otherTables")] = Theme(doc["otherTables"], "otherTables");
  return c;
}

const Catalogue& Game() {
  // Initialisation of a local static is thread-safe, so parallel jobs can make the first call
  // together. If Read throws, the next call tries again.
  static const Catalogue c = Read();
  return c;
}

const std::string& Listed(const std::map<std::string, std::string>& list, const std::string& name,
                          const char* what) {
  auto it = list.find(name);
  if (it == list.end()) Fail(std::string("lists no ") + what + " \"" + name + "\"");
  return it->second;
}

}  // namespace

const std::string& SkinTexture(const std::string& name) { return Listed(Game().skins, name, "ball"); }

const ThemePaths& ThemeTextures(const std::string& name) {
  auto it = Game().themes.find(name);
  if (it == Game().themes.end()) Fail("lists no table \"" + name + "\"");
  return it->second;
}

const std::string& BallIcon(const std::string& name) { return Listed(Game().ballIcons, name, "ball"); }

const std::string& TableIcon(const std::string& name) { return Listed(Game().tableIcons, name, "table"); }

}  // namespace assetgen
