#pragma once
#include <filesystem>
#include <string>
#include <unordered_map>

namespace engine {

// A linked GLSL ES 3.00 program with its uniform locations looked up once.
//
// With a cache folder set, a program is kept there as the driver's own binary once linked, and a
// later build of the same sources on the same driver loads that instead of compiling. Mesa starts
// its GLSL compiler on the first compile of a process, which costs more than every program of the
// game together; a start that finds its programs in the cache never starts it.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False (with the compiler's log in `error`) when a stage does not compile or the link fails.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    void Use() const;
    int Uniform(const char* name);
    unsigned id() const { return program_; }
    // Whether the last Build loaded the program from the cache folder.
    bool fromCache() const { return fromCache_; }

    // Where built programs are kept; empty, the default, keeps none. A folder that cannot be made or
    // written only means the programs are compiled at every start.
    static void SetCacheFolder(std::filesystem::path folder);

private:
    unsigned program_ = 0;
    bool fromCache_ = false;
    std::unordered_map<std::string, int> uniforms_;
};

}  // namespace engine
