#pragma once
#include <cstddef>

#include "engine/core/Json.h"

namespace engine {

// One line of a component's tuning table: the scene data's field, the member it sets and the member's
// unit. The table is the one place a tuning value is declared, for the reader and for whoever tunes it.
template <typename T>
struct Tunable {
    const char* name;
    float T::*field;
    const char* unit;
};

// Reads every field of `table` present in `j` into `into`; absent ones keep their defaults.
template <typename T, std::size_t N>
void ReadTunables(const Json& j, T& into, const Tunable<T> (&table)[N]) {
    for (const Tunable<T>& t : table) ReadField(j, t.name, into.*t.field);
}

}  // namespace engine
