/*
 * Proves that a data folder has a single holder at a time, using a real second process for the
 * holder. Holder forks a child that takes the folder and reports back through a pipe, and the
 * parent then tries a DataFolderLock of its own, usually through Refused. The first test changes
 * the folder's files between those two steps and then kills the child. The others cover folders
 * that do not exist yet, a path that is a plain file, and one folder reached by two paths.
 */
#include "platform/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <fstream>
#include <functional>

#include "TestWorld.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Another process holding a folder: a game of this build (DataFolderLock), or of an older one that
// locks only the lock file. It holds until it is killed.
class Holder {
public:
    enum class Kind { ThisBuild, OlderBuild };
    Holder(const fs::path& folder, Kind kind) {
        // The child sends one byte through this pipe once it has tried to lock. The constructor
        // waits for it, so a test never runs ahead of the holder.
        int ready[2];
        if (::pipe(ready) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            bool ok = false;
            // Declared outside the branch so that it lives as long as the child; destroying the
            // lock would free the folder.
            DataFolderLock lock;
            int fd = -1;
            if (kind == Kind::ThisBuild) {
                ok = lock.Acquire(folder);
            } else {
                fd = ::open((folder / DataFolderLock::FILE_NAME).c_str(), O_RDWR | O_CREAT, 0600);
                // LOCK_NB makes a taken file answer 'n' at once; a blocking flock would leave the
                // parent stuck in read. The descriptor stays open because closing it would drop
                // the lock.
                ok = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
            }
            char c = ok ? 'y' : 'n';
            (void)!::write(ready[1], &c, 1);
            // The child must not leave the constructor, or it would run the rest of the test a
            // second time.
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char c = 0;
        // The parent has closed its own write end by now, so a child that dies early gives end of
        // file here, not an endless wait.
        held_ = pid_ > 0 && ::read(ready[0], &c, 1) == 1 && c == 'y';
        ::close(ready[0]);
    }
    ~Holder() { End(); }
    void End() {
        // Makes a second call harmless, as the destructor follows a test's own End. It also keeps
        // -1 away from kill, which would take it as every process it may signal.
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    bool held() const { return held_; }

private:
    pid_t pid_ = -1;
    bool held_ = false;
};

bool Refused(DataFolderLock& lock, const fs::path& folder) {
    return !lock.Acquire(folder) && !lock.holds() &&
           lock.error().find("in use by another Pellark") != std::string::npos;
}

// Whatever is done to the files of a folder another game holds, a second game stays out, and once the
// holder is gone (killed: it never let go itself) the folder is free again.
TEST(DataFolderLock, ASecondGameStaysOutWhateverIsDoneToTheFilesUntilTheFirstEnds) {
    struct Case {
        const char* name;
        Holder::Kind holder;
        std::function<void(const fs::path&)> meddle;
    };
    const fs::path lockFile = DataFolderLock::FILE_NAME;
    const Case cases[] = {
        {"nothing touched", Holder::Kind::ThisBuild, [](const fs::path&) {}},
        {"lock file removed", Holder::Kind::ThisBuild, [&](const fs::path& d) { fs::remove(d / lockFile); }},
        {"lock file replaced", Holder::Kind::ThisBuild,
         [&](const fs::path& d) {
             fs::remove(d / lockFile);
             std::ofstream(d / lockFile) << "x";
         }},
        {"every file removed", Holder::Kind::ThisBuild,
         [](const fs::path& d) {
             for (const auto& e : fs::directory_iterator(d)) fs::remove_all(e.path());
         }},
        {"held by an older build", Holder::Kind::OlderBuild, [](const fs::path&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pellark::test::TempDir dir;
        const fs::path folder = dir.path() / "data";
        fs::create_directories(folder);
        std::ofstream(folder / "data.txt") << "save";
        Holder first(folder, c.holder);
        ASSERT_TRUE(first.held());
        c.meddle(folder);
        DataFolderLock second;
        EXPECT_TRUE(Refused(second, folder)) << second.error();
        // End also waits for the child to be gone, so its lock is released before the next line
        // tries the folder.
        first.End();
        // The same object that was refused tries again, so a refusal must leave it usable and
        // success must clear its error.
        EXPECT_TRUE(second.Acquire(folder)) << second.error();
        EXPECT_TRUE(second.holds());
        EXPECT_TRUE(second.error().empty());
    }
}

TEST(DataFolderLock, AMissingFolderIsMadePrivateAndWhatIsNotAFolderIsRefused) {
    pellark::test::TempDir dir;
    DataFolderLock lock;
    const fs::path fresh = dir.path() / "a" / "b";
    ASSERT_TRUE(lock.Acquire(fresh)) << lock.error();
    // The mask keeps only the nine permission bits, so this expects exactly 0700.
    EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all, fs::perms::owner_all);

    const fs::path file = dir.path() / "file";
    std::ofstream(file) << "x";
    DataFolderLock other;
    EXPECT_FALSE(other.Acquire(file));
    EXPECT_FALSE(other.holds());
    EXPECT_NE(other.error().find(file.string()), std::string::npos) << other.error();
    EXPECT_NE(other.error().find("Not a directory"), std::string::npos) << other.error();
}

// Within one process, too: the lock is the folder's, not the object's or the path's spelling.
TEST(DataFolderLock, TheSameFolderByAnotherNameIsStillHeldAndALetGoFolderIsFree) {
    pellark::test::TempDir dir;
    const fs::path folder = dir.path() / "data";
    fs::create_directories(folder);
    fs::create_directory_symlink(folder, dir.path() / "alias");
    // On the heap so that it can be destroyed halfway through the test, which is how the folder is
    // let go.
    auto first = std::make_unique<DataFolderLock>();
    ASSERT_TRUE(first->Acquire(folder));
    DataFolderLock second;
    EXPECT_TRUE(Refused(second, dir.path() / "alias"));
    first.reset();
    EXPECT_TRUE(second.Acquire(dir.path() / "alias")) << second.error();
}

}  // namespace
}  // namespace platform
