/*
 * Gives notifications typed values: a receiver of one of these records reads its public fields
 * directly, without a cast. All constructor arguments have defaults, so a record built with none
 * holds zeros, false or empty text. The single-value constructors are explicit, which keeps a bare
 * number or string from turning into a payload unnoticed; the others are not.
 */
#pragma once
// The payloads notifications carry: plain records over the engine's empty one.
#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Notification.h"

namespace pellark {

struct BoolEventArgs : engine::EventArgs {
    explicit BoolEventArgs(bool value = false) : Value(value) {}
    bool Value;
};

struct ShortEventArgs : engine::EventArgs {
    // Callers keep the value within -32768 to 32767; a wider integer is narrowed on the way in.
    explicit ShortEventArgs(int16_t value = 0) : Value(value) {}
    int16_t Value;
};

struct IntEventArgs : engine::EventArgs {
    explicit IntEventArgs(int32_t value = 0) : Value(value) {}
    int32_t Value;
};

struct IntIntEventArgs : engine::EventArgs {
    // A lone integer converts implicitly here: 5 becomes the pair 5, 0.
    IntIntEventArgs(int32_t value1 = 0, int32_t value2 = 0) : Value1(value1), Value2(value2) {}
    int32_t Value1, Value2;
};

struct IntIntIntEventArgs : engine::EventArgs {
    IntIntIntEventArgs(int32_t value1 = 0, int32_t value2 = 0, int32_t value3 = 0)
        : Value1(value1), Value2(value2), Value3(value3) {}
    int32_t Value1, Value2, Value3;
};

struct IntIntIntStringEventArgs : engine::EventArgs {
    // The text is taken by value and moved on, so a temporary string reaches ValueString without
    // being copied.
    IntIntIntStringEventArgs(int32_t int1 = 0, int32_t int2 = 0, int32_t int3 = 0, std::string text = {})
        : ValueInt1(int1), ValueInt2(int2), ValueInt3(int3), ValueString(std::move(text)) {}
    int32_t ValueInt1, ValueInt2, ValueInt3;
    std::string ValueString;
};

struct FloatEventArgs : engine::EventArgs {
    explicit FloatEventArgs(float value = 0) : Value(value) {}
    float Value;
};

struct StringEventArgs : engine::EventArgs {
    explicit StringEventArgs(std::string value = {}) : Value(std::move(value)) {}
    std::string Value;
};

struct StringBoolEventArgs : engine::EventArgs {
    StringBoolEventArgs(std::string text = {}, bool flag = false) : ValueString(std::move(text)), ValueBool(flag) {}
    std::string ValueString;
    bool ValueBool;
};

}  // namespace pellark
