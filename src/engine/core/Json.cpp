/*
 * Turns parsed JSON values into engine types and keeps track of which fields of an object were
 * read. Each reader checks kind and shape before it writes, so a false return leaves the target as
 * it was. A FieldWatch puts itself on top of a per-thread chain, and the static note calls reach
 * only that innermost watch. Fields are identified by the address of their value, so the watched
 * object must stay alive and unmodified until the lists have been asked for.
 */
#include "engine/core/Json.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {
thread_local FieldWatch* gWatch = nullptr;

bool Floats(const Json& j, float* out, size_t n) {
    if (!j.is_array() || j.size() != n) return false;
    // All elements are checked before the first is written, so [1, "x"] fails without leaving a
    // half-filled result.
    for (size_t i = 0; i < n; ++i)
        if (!j[i].is_number()) return false;
    for (size_t i = 0; i < n; ++i) out[i] = j[i].get<float>();
    return true;
}
}  // namespace

bool ReadValue(const Json& j, float& out) {
    if (!j.is_number()) return false;
    out = j.get<float>();
    return true;
}
bool ReadValue(const Json& j, double& out) {
    if (!j.is_number()) return false;
    out = j.get<double>();
    return true;
}
bool ReadValue(const Json& j, int& out) {
    if (!j.is_number()) return false;
    // A number outside int's range is no int: casting it would be undefined.
    double d = j.get<double>();
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(d >= std::numeric_limits<int>::min() && d <= std::numeric_limits<int>::max())) return false;
    // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    out = j.is_number_integer() ? static_cast<int>(j.get<int64_t>()) : static_cast<int>(d);
    return true;
}
bool ReadValue(const Json& j, bool& out) {
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number()) out = j.get<double>() != 0;
    else return false;
    return true;
}
bool ReadValue(const Json& j, std::string& out) {
    if (!j.is_string()) return false;
    out = j.get<std::string>();
    return true;
}
bool ReadValue(const Json& j, Vec2& out) {
    float f[2];
    if (!Floats(j, f, 2)) return false;
    out = {f[0], f[1]};
    return true;
}
bool ReadValue(const Json& j, Vec3& out) {
    float f[3];
    if (!Floats(j, f, 3)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}
bool ReadValue(const Json& j, Color& out) {
    // Alpha starts at 1 and stays so when the data has just three numbers.
    float f[4] = {1, 1, 1, 1};
    if (Floats(j, f, 4) || Floats(j, f, 3)) {
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
    if (j.is_string()) {  // "#rrggbb" or "#rrggbbaa"
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        unsigned v = 0;
        for (size_t i = 1; i < s.size(); ++i) {
            char c = s[i];
            int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
            if (d < 0) return false;
            v = v * 16 + static_cast<unsigned>(d);
        }
        // Six digits get an opaque alpha byte appended: "#ff8000" becomes 0xff8000ff, giving red
        // 1, green 128/255, blue 0, alpha 1.
        if (s.size() == 7) v = (v << 8) | 0xff;
        out = {((v >> 24) & 0xff) / 255.0f, ((v >> 16) & 0xff) / 255.0f, ((v >> 8) & 0xff) / 255.0f,
               (v & 0xff) / 255.0f};
        return true;
    }
    return false;
}
bool ReadValue(const Json& j, Rect& out) {
    float f[4];
    if (!Floats(j, f, 4)) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}
bool ReadValue(const Json& j, Quat& out) {
    float f[4];
    // The array's length picks the meaning: four numbers are quaternion components, scaled to unit
    // length, and three are Euler angles.
    if (Floats(j, f, 4)) {
        out = Quat{f[0], f[1], f[2], f[3]}.Normalized();
        return true;
    }
    Vec3 e;
    if (!ReadValue(j, e)) return false;
    out = Quat::Euler(e);
    return true;
}

// Remembers the outer watch for the destructor to restore, so watches on a thread must end in
// reverse order of their creation.
FieldWatch::FieldWatch(const Json& object) : object_(object), previous_(gWatch) { gWatch = this; }

FieldWatch::~FieldWatch() { gWatch = previous_; }

void FieldWatch::Note(const Json& object, const Json& value, bool accepted) {
    // Compared by address: reads from a nested object, or from an equal copy, are not recorded.
    if (!gWatch || &object != &gWatch->object_) return;
    for (auto& [asked, ok] : gWatch->asked_)
        if (asked == &value) {
            // Acceptance sticks: a value refused by one reader and taken by another, in either
            // order, counts as accepted.
            ok = ok || accepted;
            return;
        }
    gWatch->asked_.emplace_back(&value, accepted);
}

void FieldWatch::Touch(const Json& object, const char* field) {
    if (!gWatch || &object != &gWatch->object_ || !object.is_object()) return;
    // Noted as accepted because no ReadValue judges the kind here, which keeps the field out of
    // both lists.
    if (auto it = object.find(field); it != object.end()) Note(object, *it, true);
}

void FieldWatch::TouchAll(const Json& object) {
    if (!gWatch || &object != &gWatch->object_ || !object.is_object()) return;
    for (const auto& value : object) Note(object, value, true);
}

std::vector<std::string> FieldWatch::Unread() const {
    std::vector<std::string> out;
    if (!object_.is_object()) return out;
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (std::none_of(asked_.begin(), asked_.end(), [&](const auto& a) { return a.first == &*it; }))
            out.push_back(it.key());
    return out;
}

std::vector<std::string> FieldWatch::WrongKind() const {
    std::vector<std::string> out;
    if (!object_.is_object()) return out;
    // A field nobody asked for has no entry and so is not listed here; it belongs to Unread alone.
    for (auto it = object_.begin(); it != object_.end(); ++it)
        if (std::any_of(asked_.begin(), asked_.end(), [&](const auto& a) { return a.first == &*it && !a.second; }))
            out.push_back(it.key());
    return out;
}

}  // namespace engine
