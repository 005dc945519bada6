// Feeds arbitrary argument lists (NUL-separated) to the command-line parser. Parsing touches no file,
// so nothing here reaches the disk.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "main/CommandLine.h"

namespace {
// Turns the input into an argument vector behind a fixed program name, parses it once, and aborts
// when the outcome breaks a promise. A refusal must carry a one-line reason; accepted options must
// lie within their ranges.
void Require(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "fuzz_commandline: %s\n", what);
        std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args{"pellark"};
    std::string current;
    for (size_t i = 0; i < size; ++i) {
        // The bytes "a", 0, 0, "b" give the arguments "a", "" and "b", while a zero at the very
        // end adds no empty argument.
        if (data[i] == 0) {
            args.push_back(current);
            current.clear();
        } else {
            current.push_back(static_cast<char>(data[i]));
        }
    }
    if (!current.empty()) args.push_back(current);
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not change from here on.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    std::string error;
    std::optional<pellark::Options> o = pellark::ParseCommandLine(static_cast<int>(args.size()), argv.data(), error);
    if (!o) {
        Require(!error.empty(), "a refused command line without a reason");
        Require(error.find('\n') == std::string::npos, "a reason of more than one line");
        return 0;
    }
    Require(o->frames >= -1, "a negative frame count got through");
    Require(o->autoplayGames >= 0, "a negative game count got through");
    Require(o->width >= 1 && o->height >= 1, "a screen without pixels got through");
    return 0;
}
