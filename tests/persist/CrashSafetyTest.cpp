#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "SaveFileFixture.h"
#include "persist/SaveDocument.h"
#include "persist/SaveFile.h"

namespace pellark {
namespace {

// The record the file holds, read the strict way: none if it does not decrypt, parse and fill.
std::optional<GameDataVO> RecordOnDisk() {
    std::optional<std::string> text = SaveFile::Read();
    if (!text) return std::nullopt;
    std::optional<std::string> xml = SaveLoadManager::Decrypt(*text);
    if (!xml) return std::nullopt;
    std::optional<pugi::xml_document> doc = SaveDocument::Parse(*xml);
    GameDataVO vo;
    if (!doc || !SaveDocument::FillGameData(*doc, vo)) return std::nullopt;
    return vo;
}

// Reads one count the child reported; false at the end of the pipe.
bool ReadCount(int fd, int32_t& count) {
    size_t got = 0;
    auto* bytes = reinterpret_cast<char*>(&count);
    while (got < sizeof count) {
        ssize_t n = read(fd, bytes + got, sizeof count - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        got += static_cast<size_t>(n);
    }
    return true;
}

class CrashSafety : public test::SavingGame {};

// A child process saves a growing count as fast as it can, reporting each count once SaveData has
// returned, and is killed at a random moment, mid-write included. After every kill the file must hold
// a whole record with the last reported count or the one that was being written: never a torn file
// that would load as the default, and never less than a save that had returned.
TEST_F(CrashSafety, KillingTheGameWhileItSavesNeverLosesTheRecord) {
    save->gameData.stats.tickets = 1;
    save->gameData.AddItem("Ball-Zebra", true);
    ASSERT_TRUE(save->SaveData("").has_value());

    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayUs(0, 3000);
    for (int round = 0; round < 200; ++round) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            for (;;) {
                int32_t next = ++save->gameData.stats.tickets;
                if (save->SaveData("") && write(pipeFds[1], &next, sizeof next) != sizeof next) _exit(1);
            }
        }
        close(pipeFds[1]);
        int32_t reported = 0;
        // Wait until the child is saving, so every kill lands inside its save loop.
        bool started = ReadCount(pipeFds[0], reported);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        for (int32_t more; ReadCount(pipeFds[0], more);) reported = more;
        close(pipeFds[0]);
        ASSERT_TRUE(started) << "round " << round << ": the child never finished a save";
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

        std::optional<GameDataVO> onDisk = RecordOnDisk();
        ASSERT_TRUE(onDisk.has_value()) << "round " << round << ": the file does not hold a whole record";
        EXPECT_GE(onDisk->stats.tickets, reported) << "round " << round << ": a finished save was lost";
        EXPECT_LE(onDisk->stats.tickets, reported + 1) << "round " << round;
        EXPECT_TRUE(onDisk->GetItemState("Ball-Zebra")) << "round " << round;
        // The next child goes on from what is on disk, as a restarted game would.
        save->gameData.stats.tickets = onDisk->stats.tickets;
    }
    const int32_t last = save->gameData.stats.tickets;
    save->gameData = GameDataVO();
    save->LoadData();
    EXPECT_EQ(save->gameData.stats.tickets, last);
}

}  // namespace
}  // namespace pellark
