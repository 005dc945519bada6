#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A kept program's file: this tag, a second check of what it was built from, the driver's binary
// format and the binary's length, then the binary.
constexpr char kTag[8] = {'P', 'L', 'K', 'P', 'R', 'O', 'G', '1'};
struct Header {
    char tag[8];
    uint64_t check;
    uint32_t format;
    uint32_t size;
};

std::filesystem::path& CacheFolder() {
    static std::filesystem::path folder;
    return folder;
}

std::string DriverString(GLenum name) {
    const auto* s = reinterpret_cast<const char*>(glGetString(name));
    return s ? s : "";
}

uint64_t Fnv1a(const std::string& text) {
    uint64_t h = 14695981039346656037ull;
    for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
    return h;
}

GLuint Compile(GLenum stage, const char* source, std::string& error) {
    GLuint s = glCreateShader(stage);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (ok) return s;
    GLint len = 0;
    glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
    glGetShaderInfoLog(s, len, nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log.data();
    glDeleteShader(s);
    return 0;
}

// Binaries kept per program. Mesa's llvmpipe takes a binary only from a process set up as this one
// (the number of its threads, the cores it may use), so one machine may need a few.
constexpr int kSlots = 4;

// What a kept program was built from: the driver, so that another driver or version never gets it,
// and the sources. Its files are named by one hash of it and carry a second.
struct CacheKey {
    std::filesystem::path base;  // empty: nothing is kept
    uint64_t check = 0;
    std::filesystem::path File(int slot) const {
        std::filesystem::path f = base;
        f += slot == 0 ? std::string(".bin") : "." + std::to_string(slot) + ".bin";
        return f;
    }
};

CacheKey KeyFor(const char* vs, const char* fs) {
    const std::filesystem::path& folder = CacheFolder();
    if (folder.empty()) return {};
    // A driver without program binaries (WebGL among them) has nothing to keep.
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats <= 0) return {};
    std::string key = DriverString(GL_VENDOR) + '\n' + DriverString(GL_RENDERER) + '\n' + DriverString(GL_VERSION) +
                      '\n' + DriverString(GL_SHADING_LANGUAGE_VERSION) + '\0' + vs + '\0' + fs;
    char name[17];
    std::snprintf(name, sizeof name, "%016llx", static_cast<unsigned long long>(Fnv1a(key)));
    return {folder / name, static_cast<uint64_t>(std::hash<std::string>{}(key))};
}

// The kept program the driver takes, or 0. `slot` is where a new binary goes then: a slot with no
// file or a damaged one, else the first (all hold binaries of other set-ups).
GLuint Load(const CacheKey& key, int& slot) {
    slot = -1;
    for (int i = 0; i < kSlots; ++i) {
        const std::filesystem::path file = key.File(i);
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            if (slot < 0) slot = i;
            continue;
        }
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Header h{};
        if (bytes.size() >= sizeof h) std::memcpy(&h, bytes.data(), sizeof h);
        if (bytes.size() < sizeof h || std::memcmp(h.tag, kTag, sizeof kTag) != 0 || h.check != key.check ||
            h.size != bytes.size() - sizeof h) {
            Log::Info("render", "the kept program ", file.string(), " is damaged; it is compiled again");
            if (slot < 0) slot = i;
            continue;
        }
        GLuint program = glCreateProgram();
        glProgramBinary(program, h.format, bytes.data() + sizeof h, static_cast<GLsizei>(h.size));
        GLint ok = 0;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok) return program;
        glDeleteProgram(program);
        Log::Debug("render", "the driver does not take the kept program ", file.string());
    }
    if (slot < 0) slot = 0;
    return 0;
}

// The linked program, or 0 with the compiler's or linker's log in `error`.
GLuint CompileAndLink(const char* vs, const char* fs, bool keep, std::string& error) {
    GLuint v = Compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return 0;
    GLuint f = Compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) {
        glDeleteShader(v);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, v);
    glAttachShader(program, f);
    if (keep) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    GLint len = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &len);
    std::vector<char> log(static_cast<size_t>(len > 1 ? len : 1));
    glGetProgramInfoLog(program, len, nullptr, log.data());
    error = std::string("link: ") + log.data();
    glDeleteProgram(program);
    return 0;
}

void Save(GLuint program, const CacheKey& key, int slot) {
    const std::filesystem::path file = key.File(slot);
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    std::vector<char> bytes(sizeof(Header) + static_cast<size_t>(length));
    Header h{};
    std::memcpy(h.tag, kTag, sizeof kTag);
    h.check = key.check;
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, bytes.data() + sizeof h);
    if (written <= 0) return;
    h.format = format;
    h.size = static_cast<uint32_t>(written);
    std::memcpy(bytes.data(), &h, sizeof h);
    bytes.resize(sizeof h + static_cast<size_t>(written));
    // Written aside and renamed into place, so that another game starting at the same time never
    // reads half a file.
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path aside = file;
    aside += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) ec = std::make_error_code(std::errc::io_error);
    }
    if (!ec) std::filesystem::rename(aside, file, ec);
    if (!ec) return;
    std::filesystem::remove(aside, ec);
    static std::atomic<bool> told{false};
    if (!told.exchange(true))
        Log::Info("render", "programs cannot be kept in ", file.parent_path().string(), "; they are compiled at every start");
}
}  // namespace

void GlProgram::SetCacheFolder(std::filesystem::path folder) { CacheFolder() = std::move(folder); }

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const char* vs, const char* fs, std::string& error) {
    if (program_) glDeleteProgram(program_);
    uniforms_.clear();
    const CacheKey key = KeyFor(vs, fs);
    const bool keep = !key.base.empty();
    int slot = 0;
    program_ = keep ? Load(key, slot) : 0;
    fromCache_ = program_ != 0;
    if (fromCache_) return true;
    program_ = CompileAndLink(vs, fs, keep, error);
    if (program_ && keep) Save(program_, key, slot);
    return program_ != 0;
}

void GlProgram::Use() const { glUseProgram(program_); }

int GlProgram::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    int loc = glGetUniformLocation(program_, name);
    // A name the program lacks is cached as -1 too, a location that glUniform calls silently
    // ignore.
    uniforms_.emplace(name, loc);
    return loc;
}

}  // namespace engine
