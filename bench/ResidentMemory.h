#pragma once
// The process's resident memory: the whole (for the soak programs) and by what the pages belong to
// (for the memory tables, which set the game's against a bare window's).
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
// libraries, or the file's own name (a library by its file name without the folder).
inline std::string MappingKind(const std::string& name) {
    if (name == "[heap]") return "heap pages";
    if (name.empty() || name == "[anonymous]" || name[0] == '[') return "anonymous pages";
    if (name.find("libLLVM") != std::string::npos || name.find("/dri/") != std::string::npos ||
        name.find("libgallium") != std::string::npos)
        return "GL driver code (LLVM, llvmpipe)";
    if (name.find("/SYSV") == 0) return "shared window picture (X MIT-SHM)";
    if (name.find("libpellark_") != std::string::npos || name.find("/pellark") != std::string::npos ||
        name.find("/bench_") != std::string::npos)
        return "the game's own code";
    if (name.find(".so") == std::string::npos) return "other files";
    return name.substr(name.rfind('/') + 1);
}

// Resident bytes of the process's pages by MappingKind, from /proc/self/smaps.
inline std::map<std::string, double> ResidentByKind() {
    std::map<std::string, double> out;
    std::ifstream smaps("/proc/self/smaps");
    std::string line, kind;
    while (std::getline(smaps, line)) {
        if (line.rfind("Rss:", 0) == 0) {
            out[kind] += std::stod(line.substr(4)) * 1024.0;
        } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 17) {
            std::istringstream fields(line);
            std::string range, perms, offset, dev, inode, name;
            fields >> range >> perms >> offset >> dev >> inode >> std::ws;
            std::getline(fields, name);
            kind = MappingKind(name);
        }
    }
    return out;
}

// The process's peak resident memory in bytes (VmHWM).
inline double PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) * 1024.0;
    return 0;
}

// ResidentByKind as "bytes<TAB>kind" lines, which ReadResidentByKind reads back in another process.
inline void WriteResidentByKind(std::FILE* out) {
    for (const auto& [kind, bytes] : ResidentByKind()) std::fprintf(out, "%.0f\t%s\n", bytes, kind.c_str());
    std::fprintf(out, "%.0f\tpeak\n", PeakResidentBytes());
}

inline std::map<std::string, double> ReadResidentByKind(std::istream& in) {
    std::map<std::string, double> out;
    std::string line;
    while (std::getline(in, line)) {
        size_t tab = line.find('\t');
        if (tab != std::string::npos) out[line.substr(tab + 1)] = std::stod(line.substr(0, tab));
    }
    return out;
}

// Runs a program to its end (its output thrown away when `quiet`); true when it exited with 0, with
// what the system counted of it in `usage`.
inline bool RunToTheEnd(std::vector<std::string> args, bool quiet, rusage* usage = nullptr) {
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
    if (wait4(pid, &status, 0, &counted) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
    if (usage) *usage = counted;
    return true;
}
