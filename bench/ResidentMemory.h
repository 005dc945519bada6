#pragma once
// The process's resident memory: the whole (for the soak programs) and by what the pages belong to,
// read from a file or anonymous (for the memory tables, which set the game's against a bare window's).
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

inline double ResidentMiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What a mapping's pages are counted as: the heap, anonymous pages, the GL driver, the game's own
// code, or the file's own name (a library by its file name without the folder).
inline std::string MappingKind(const std::string& name) {
    auto has = [&](const char* part) { return name.find(part) != std::string::npos; };
    if (name == "[heap]") return "heap pages";
    if (name.empty() || name[0] == '[') return "anonymous pages";
    if (has("libLLVM") || has("/dri/") || has("libgallium")) return "GL driver code (LLVM, llvmpipe)";
    if (has("mesa_shader_cache")) return "GL driver's shader cache index";
    if (name.rfind("/SYSV", 0) == 0) return "shared window picture (X MIT-SHM)";
    if (has(".sqlite-shm")) return "SQLite's shared WAL index";
    if (has("/usr/lib/locale/") || has("/gconv/")) return "locale data";
    if (has("libpellark_") || has("/bench_") ||
        (name.size() >= 8 && name.compare(name.size() - 8, 8, "/pellark") == 0))
        return "the game's own code";
    if (!has(".so")) return "other files";
    return name.substr(name.rfind('/') + 1);
}

// A kind's resident pages: those read from a file (code, fonts, locale data: clean page cache the
// kernel can drop and read again, shared with any other program mapping the file) and the anonymous
// ones (the heap, stacks, a library's relocated data: only swap can take them).
struct Pages {
    double resident = 0;
    double anonymous = 0;
    double file() const { return resident - anonymous; }
    Pages& operator+=(const Pages& o) {
        resident += o.resident;
        anonymous += o.anonymous;
        return *this;
    }
};
using PagesByKind = std::map<std::string, Pages>;

// A process's resident pages by MappingKind, from its smaps ("self" or a process id); empty when the
// process has gone.
inline PagesByKind ResidentByKind(const std::string& process = "self") {
    PagesByKind out;
    std::ifstream smaps("/proc/" + process + "/smaps");
    std::string line;
    Pages* pages = nullptr;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0 && pages) {
            pages->resident += std::stod(line.substr(4)) * 1024.0;
        } else if (line.rfind("Anonymous:", 0) == 0 && pages) {
            pages->anonymous += std::stod(line.substr(10)) * 1024.0;
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17) {
            std::istringstream fields(line);
            std::string range, perms, offset, dev, inode, name;
            fields >> range >> perms >> offset >> dev >> inode >> std::ws;
            std::getline(fields, name);
            pages = &out[MappingKind(name)];
        }
    }
    return out;
}

inline Pages Total(const PagesByKind& kinds) {
    Pages all;
    for (const auto& [kind, pages] : kinds) all += pages;
    return all;
}

// The process's peak resident memory in bytes (VmHWM).
inline double PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    return 0;
}

// ResidentByKind as "resident<TAB>anonymous<TAB>kind" lines, with the peak as the kind "peak", which
// ReadResidentByKind reads back in another process.
inline void WriteResidentByKind(std::FILE* out) {
    for (const auto& [kind, pages] : ResidentByKind())
        std::fprintf(out, "%.0f\t%.0f\t%s\n", pages.resident, pages.anonymous, kind.c_str());
    std::fprintf(out, "%.0f\t0\tpeak\n", PeakResidentBytes());
}

inline PagesByKind ReadResidentByKind(std::istream& in) {
    PagesByKind out;
    std::string line;
    while (std::getline(in, line)) {
        size_t first = line.find('\t'), second = line.find('\t', first + 1);
        if (second == std::string::npos) continue;
        out[line.substr(second + 1)] = {std::stod(line.substr(0, first)), std::stod(line.substr(first + 1))};
    }
    return out;
}

// The resident memory in bytes a process's status gives now (VmRSS), 0 when it has gone.
inline double ResidentBytesOf(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    return 0;
}

// Runs a program to its end (its output thrown away when `quiet`); true when it exited with 0, with
// what the system counted of it in `usage`. With `atPeak`, its resident pages by kind are read
// whenever its resident memory has grown by a quarter of a megabyte since they were last read, so
// they end as the pages of the largest it was seen (within a few milliseconds of its peak).
inline bool RunToTheEnd(std::vector<std::string> args, bool quiet, rusage* usage = nullptr,
                        PagesByKind* atPeak = nullptr) {
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        if (quiet) {
            std::FILE* null = std::freopen("/dev/null", "w", stdout);
            null = std::freopen("/dev/null", "w", stderr);
            (void)null;
        }
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    rusage counted{};
    pid_t ended = 0;
    if (atPeak) {
        const std::string process = std::to_string(pid);
        double seen = 0;
        while ((ended = wait4(pid, &status, WNOHANG, &counted)) == 0) {
            double now = ResidentBytesOf(process);
            if (now > seen + 256.0 * 1024.0) {
                PagesByKind pages = ResidentByKind(process);
                if (!pages.empty()) {
                    *atPeak = std::move(pages);
                    seen = now;
                }
            }
            usleep(5000);
        }
    } else {
        ended = wait4(pid, &status, 0, &counted);
    }
    if (ended != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    if (usage) *usage = counted;
    return true;
}
