/*
 * Tests the log through sinks that collect what they are handed: nesting of sinks, the minimum
 * level, masking of secrets, lazy formatting and use from several threads. A ScopedLogSink is in
 * force for its scope, so each test installs its own and sees just its own records. The minimum
 * level is shared by all callers, and the test that lowers it sets it back to Info.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

using namespace engine;

namespace {

// Owns copies of the texts, so records can be examined after the logging call has returned.
struct Said {
    LogLevel level;
    std::string area, message;
};

TEST(Log, ASinkHearsLevelAreaAndMessageAndIsPutBackAfterItsScope) {
    std::vector<Said> outer, inner;
    ScopedLogSink a([&](const LogRecord& r) { outer.push_back({r.level, std::string(r.area), std::string(r.message)}); });
    {
        ScopedLogSink b([&](const LogRecord& r) { inner.push_back({r.level, std::string(r.area), std::string(r.message)}); });
        Log::Warning("scene", "field \"", "numBals", "\" of ", 3, " objects");
    }
    Log::Error("save", "cannot write");
    // The inner sink replaces the outer one instead of adding to it: the warning reaches inner
    // alone, and the later error reaches outer alone.
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].level, LogLevel::Warning);
    EXPECT_EQ(inner[0].area, "scene");
    EXPECT_EQ(inner[0].message, "field \"numBals\" of 3 objects");
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(outer[0].message, "cannot write");
}

TEST(Log, MessagesBelowTheLevelAreDropped) {
    std::vector<std::string> heard;
    ScopedLogSink sink([&](const LogRecord& r) { heard.emplace_back(r.message); });
    Log::Debug("web", "polling");
    Log::Info("web", "started");
    Log::SetMinLevel(LogLevel::Debug);
    Log::Debug("web", "polling again");
    Log::SetMinLevel(LogLevel::Info);
    EXPECT_EQ(heard, (std::vector<std::string>{"started", "polling again"}));
}

TEST(Log, RegisteredSecretsNeverReachTheSink) {
    std::vector<std::string> heard;
    ScopedLogSink sink([&](const LogRecord& r) { heard.emplace_back(r.message); });
    Log::AddSecret("Xq7secretQ");
    Log::AddSecret("");
    Log::Warning("settings", "check failed for Xq7secretQ and again Xq7secretQ.");
    ASSERT_EQ(heard.size(), 1u);
    // Each occurrence is masked, not just the first, and the text around it, including the final
    // full stop, is kept.
    EXPECT_EQ(heard[0], "check failed for *** and again ***.");
}

// Counts how often it is formatted.
struct Costly {
    int* formatted;
};
// Writes the new count as its text. The counter is reached through a pointer, so it can be raised
// through a const reference.
std::ostream& operator<<(std::ostream& out, const Costly& c) { return out << ++*c.formatted; }

TEST(Log, AMessageBelowTheLevelIsNeverFormatted) {
    int formatted = 0;
    ScopedLogSink sink([](const LogRecord&) {});
    Log::Debug("physics", "step ", Costly{&formatted});
    EXPECT_EQ(formatted, 0);
    Log::Info("physics", "step ", Costly{&formatted});
    EXPECT_EQ(formatted, 1);
}

// A sink that logs itself, and a slow sink on one thread while another thread logs: with the sink
// called under the log's lock the first would deadlock and the second would wait for the first.
TEST(Log, TheSinkRunsOutsideTheLogsLock) {
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> heard;
    bool otherHeard = false;
    ScopedLogSink sink([&](const LogRecord& r) {
        // The mutex guards heard and otherHeard, which the sink touches from two threads.
        std::unique_lock lock(m);
        heard.emplace_back(r.message);
        cv.notify_all();
        if (r.message == "echo") {
            // The nested call enters this same sink and locks m again. The mutex is not recursive,
            // so it has to be released first.
            lock.unlock();
            Log::Info("test", "echoed");
        } else if (r.message == "slow") {
            // Waiting releases m, which lets the other thread's record in. The five second limit
            // turns a blocked log into a failed comparison instead of a hang.
            cv.wait_for(lock, std::chrono::seconds(5), [&] { return otherHeard; });
            heard.emplace_back(otherHeard ? "slow saw other" : "slow waited in vain");
        } else if (r.message == "other") {
            // Set after notify_all, yet not missed: m is still held, so the waiter cannot check
            // its condition until this call has returned.
            otherHeard = true;
        }
    });
    Log::Info("test", "echo");
    std::thread slow([] { Log::Info("test", "slow"); });
    {
        std::unique_lock lock(m);
        // Waits for echo, echoed and slow, so that other is logged while the slow sink is already
        // waiting.
        cv.wait_for(lock, std::chrono::seconds(5), [&] { return heard.size() >= 3; });
    }
    Log::Info("test", "other");
    slow.join();
    EXPECT_EQ(heard, (std::vector<std::string>{"echo", "echoed", "slow", "other", "slow saw other"}));
}

}  // namespace
