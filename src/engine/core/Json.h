#pragma once
// Scene data is JSON. These helpers read a field into a value and leave the value alone when the
// field is absent or of the wrong kind, so a component's defaults stand for anything the data omits.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using Json = nlohmann::json;

bool ReadValue(const Json& j, float& out);
bool ReadValue(const Json& j, double& out);
bool ReadValue(const Json& j, int& out);
bool ReadValue(const Json& j, bool& out);
bool ReadValue(const Json& j, std::string& out);
bool ReadValue(const Json& j, Vec2& out);
bool ReadValue(const Json& j, Vec3& out);
bool ReadValue(const Json& j, Color& out);
bool ReadValue(const Json& j, Rect& out);
bool ReadValue(const Json& j, Quat& out);

template <typename T>
bool ReadValue(const Json& j, std::vector<T>& out) {
    if (!j.is_array()) return false;
    std::vector<T> values;
    for (const auto& e : j) {
        T v{};
        if (!ReadValue(e, v)) return false;
        values.push_back(v);
    }
    out = std::move(values);
    return true;
}

// While the loader hands a component its data it watches which fields the component asks for, so a
// field nobody reads (a misspelt name) and a value of the wrong kind can be reported with the file.
class FieldWatch {
public:
    explicit FieldWatch(const Json& object);
    ~FieldWatch();
    FieldWatch(const FieldWatch&) = delete;
    FieldWatch& operator=(const FieldWatch&) = delete;

    // Fields of the watched object nobody asked for, in the data's order.
    std::vector<std::string> Unread() const;
    // Fields that were there but never of a kind their reader accepts.
    std::vector<std::string> WrongKind() const;

    // Called by ReadField with the value it found; a reader that looks at a field of its data by hand
    // calls Touch. A field that is not there needs no note: neither list can name it.
    static void Note(const Json& object, const Json& value, bool accepted);
    static void Touch(const Json& object, const char* field);
    static void TouchAll(const Json& object);

private:
    const Json& object_;
    // The values of the watched object that were asked for, and whether a reader accepted each at least
    // once. Every table and prefab is read field by field each time it is built, so this stays a short
    // list of pointers into the data rather than a map of copied names.
    std::vector<std::pair<const Json*, bool>> asked_;
    FieldWatch* previous_;
};

template <typename T>
bool ReadField(const Json& j, const char* name, T& out) {
    if (!j.is_object()) return false;
    auto it = j.find(name);
    if (it == j.end()) return false;
    bool ok = ReadValue(*it, out);
    FieldWatch::Note(j, *it, ok);
    return ok;
}

}  // namespace engine
