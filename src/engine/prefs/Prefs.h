#pragma once
// Typed key-value preferences in an SQLite file of the data folder. A write is in the file once the call
// returns (WAL journal, so a killed process loses nothing it wrote), without an fsync per write.
// A missing key, or one stored with another type, reads as the default.
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Prefs {
public:
    // Opens (or creates) the store; until then, and when the file cannot be opened, values live in memory.
    static bool Open(const std::filesystem::path& file);
    static void Close();

    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

private:
    enum class Type { Int = 1, Float = 2, String = 3 };
    static void Put(std::string_view key, Type type, const void* value, int size);
    static bool Get(std::string_view key, Type type, sqlite3_stmt** row);
    static sqlite3* Db();
};

}  // namespace engine
