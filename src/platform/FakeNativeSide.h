#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/NativeSide.h"

namespace platform {

// A native side for tests: records every call, answers the folder questions with two folders of its
// own temporary directory (removed with it), and posts messages as the native part would.
class FakeNativeSide : public NativeSide {
public:
    struct CallRecord {
        std::string method;
        std::vector<std::string> args;
    };

    FakeNativeSide();
    ~FakeNativeSide() override;
    FakeNativeSide(const FakeNativeSide&) = delete;
    FakeNativeSide& operator=(const FakeNativeSide&) = delete;

    std::vector<CallRecord> calls;
    // Answers of other methods by name; a method not listed answers false, 0 or "".
    std::map<std::string, bool, std::less<>> boolAnswers;
    std::map<std::string, int, std::less<>> intAnswers;
    std::map<std::string, std::string, std::less<>> stringAnswers;

    const std::filesystem::path& filesDir() const { return filesDir_; }
    const std::filesystem::path& externalFilesDir() const { return externalFilesDir_; }
    // Calls of `method`, oldest first.
    std::vector<CallRecord> CallsOf(std::string_view method) const;

    // Queues a message; the game receives it at the start of its next frame.
    static void SendMessage(const std::string& object, const std::string& method, const std::string& argument = {});

    void Call(std::string_view method, const std::vector<std::string>& args) override;
    void Call(std::string_view method, int intArg, const std::string& stringArg) override;
    bool CallBool(std::string_view method, const std::vector<std::string>& args) override;
    int CallInt(std::string_view method, const std::vector<std::string>& args) override;
    std::string CallString(std::string_view method, const std::vector<std::string>& args) override;

private:
    std::filesystem::path root_, filesDir_, externalFilesDir_;
};

}  // namespace platform
