#include "persist/SaveFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "platform/NativeSide.h"

namespace pellark {
namespace {
constexpr std::string_view BOM = "\xEF\xBB\xBF";

bool OnAndroid() { return engine::Application::platform() == engine::RuntimePlatform::Android; }

// The native side's folder, or the persistent data folder when it names none.
std::filesystem::path InternalFilesDir() {
    std::string dir = platform::NativeSide::Active().GetFilesDir();
    return dir.empty() ? engine::Application::persistentDataPath() : std::filesystem::path(dir);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}
}  // namespace

std::filesystem::path SaveFile::ReadPath() {
    if (OnAndroid()) {
        std::filesystem::path internal = InternalFilesDir() / FILE_NAME;
        std::error_code ec;
        if (std::filesystem::exists(internal, ec)) return internal;
    }
    return engine::Application::persistentDataPath() / FILE_NAME;
}

std::filesystem::path SaveFile::WriteFolder() {
    return OnAndroid() ? InternalFilesDir() : engine::Application::persistentDataPath();
}

std::optional<std::string> SaveFile::Read() {
    std::optional<std::string> text = engine::Resources::ReadFile(ReadPath());
    if (text && text->starts_with(BOM)) text->erase(0, BOM.size());
    return text;
}

bool SaveFile::Write(std::string_view text) {
    if (OnAndroid()) {
        std::string external = platform::NativeSide::Active().GetExternalFilesDir();
        std::error_code ec;
        if (!external.empty()) std::filesystem::remove(std::filesystem::path(external) / FILE_NAME, ec);
    }
    std::string bytes;
    bytes.reserve(BOM.size() + text.size());
    bytes.append(BOM).append(text);
    return ReplaceFile(WriteFolder() / FILE_NAME, bytes);
}

bool SaveFile::ReplaceFile(const std::filesystem::path& file, std::string_view bytes) {
    auto fail = [&](const char* what) {
        engine::Log::Error("save", "cannot write ", file.string(), ": ", what, ": ", std::strerror(errno));
        return false;
    };
    // A name of this writer's own (mkstemps picks it and creates the file exclusively, readable by the
    // player only), so two writers never share a temporary file.
    std::string temp = file.string() + TEMP_INFIX + "XXXXXX" + TEMP_SUFFIX;
    int fd = ::mkstemps(temp.data(), static_cast<int>(std::string_view(TEMP_SUFFIX).size()));
    if (fd < 0) return fail("no temporary file");
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        int saved = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        errno = saved;
        return fail("writing");
    }
    if (::close(fd) != 0) {
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail("closing");
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        int saved = errno;
        ::unlink(temp.c_str());
        errno = saved;
        return fail("replacing");
    }
    std::filesystem::path folder = file.parent_path();
    if (!SyncFolder(folder.empty() ? std::filesystem::path(".") : folder)) return fail("flushing the folder");
    return true;
}

void SaveFile::RemoveStaleTemporaries(const std::filesystem::path& folder) {
    std::error_code ec;
    std::string prefix = std::string(FILE_NAME) + TEMP_INFIX;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(TEMP_SUFFIX) && entry.is_regular_file(ec))
            std::filesystem::remove(entry.path(), ec);
    }
}

}  // namespace pellark
