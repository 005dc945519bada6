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

template <typename T>
bool ReadField(const Json& j, const char* name, T& out) {
    if (!j.is_object()) return false;
    auto it = j.find(name);
    return it != j.end() && ReadValue(*it, out);
}

}  // namespace engine
