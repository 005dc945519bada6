/*
 * Checks what reaches a log sink: the joined message with its level and area, nothing below the
 * minimum level, and no registered secret. Each test installs a sink for its own scope that copies
 * the records into a vector, logs a few messages and compares.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

using namespace engine;

namespace {

// Holds its own copies of the text, so records can be checked after the logging call has returned.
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
    ASSERT_EQ(inner.size(), 1u);
    EXPECT_EQ(inner[0].level, LogLevel::Warning);
    EXPECT_EQ(inner[0].area, "scene");
    EXPECT_EQ(inner[0].message, "field \"numBals\" of 3 objects");
    // While the inner sink was in place the outer one heard nothing; only the later error arrives
    // here.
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
    // The level is shared by the whole log and does not return with the scope of the sink, so the
    // test sets it back itself.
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
    EXPECT_EQ(heard[0], "check failed for *** and again ***.");
}

}  // namespace
