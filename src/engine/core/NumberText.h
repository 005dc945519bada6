#pragma once
// Floating-point numbers as text and back, the same on every build and in every locale. Older standard
// libraries (the browser build's) lack <charconv>'s floating-point half; this is its behaviour for the
// forms the game writes and reads.
#include <string>
#include <string_view>

namespace engine::NumberText {

// The shortest decimal text that reads back as exactly `v` ("0.5", "0.33333334").
std::string Shortest(float v);
// Every bit of `v` in hexadecimal, as std::to_chars writes it with chars_format::hex ("1.8p+1").
std::string Hex(float v);
std::string Hex(double v);

// The whole of `text` as a decimal number: an optional '-', digits with at most one point, an optional
// exponent. Anything else (spaces, '+', "inf", a trailing word) or a value out of range is false.
bool Read(std::string_view text, float& v);
// The whole of `text` in the form Hex writes (an optional '-', hexadecimal digits with at most one
// point, an optional binary exponent "p[+-]digits").
bool ReadHex(std::string_view text, float& v);
bool ReadHex(std::string_view text, double& v);

}  // namespace engine::NumberText
