/*
 * Backs the fake native side with a private temporary directory and tables of prepared answers.
 * Each call is recorded before its answer is looked up, so questions without a prepared answer
 * show up in `calls` too. Messages take the other direction, through the main NativeMessageQueue.
 */
#include "platform/FakeNativeSide.h"

#include <stdlib.h>

#include <stdexcept>

#include "platform/NativeMessageQueue.h"

namespace platform {

FakeNativeSide::FakeNativeSide() {
    std::string pattern = (std::filesystem::temp_directory_path() / "pellark-native-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` holds the real path afterwards and each
    // instance gets its own directory.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder for the native side");
    root_ = pattern;
    filesDir_ = root_ / "files";
    externalFilesDir_ = root_ / "external-files";
    std::filesystem::create_directories(filesDir_);
    std::filesystem::create_directories(externalFilesDir_);
    // The folder answers are ordinary table entries, which a test can overwrite.
    stringAnswers[GET_FILES_DIR] = filesDir_.string();
    stringAnswers[GET_EXTERNAL_FILES_DIR] = externalFilesDir_.string();
}

FakeNativeSide::~FakeNativeSide() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(root_, ec);
}

std::vector<FakeNativeSide::CallRecord> FakeNativeSide::CallsOf(std::string_view method) const {
    std::vector<CallRecord> out;
    for (const CallRecord& c : calls)
        if (c.method == method) out.push_back(c);
    return out;
}

void FakeNativeSide::SendMessage(const std::string& object, const std::string& method, const std::string& argument) {
    NativeMessageQueue::Main().Post({object, method, argument});
}

void FakeNativeSide::Call(std::string_view method, const std::vector<std::string>& args) {
    calls.push_back({std::string(method), args});
}

void FakeNativeSide::Call(std::string_view method, int intArg, const std::string& stringArg) {
    // The number is stored as decimal text, so (5, "a") is recorded as {"5", "a"}, just like a
    // call with two strings.
    calls.push_back({std::string(method), {std::to_string(intArg), stringArg}});
}

bool FakeNativeSide::CallBool(std::string_view method, const std::vector<std::string>& args) {
    calls.push_back({std::string(method), args});
    // The map's std::less<> comparator lets find take the string_view without building a string.
    auto it = boolAnswers.find(method);
    return it != boolAnswers.end() && it->second;
}

int FakeNativeSide::CallInt(std::string_view method, const std::vector<std::string>& args) {
    calls.push_back({std::string(method), args});
    auto it = intAnswers.find(method);
    return it == intAnswers.end() ? 0 : it->second;
}

std::string FakeNativeSide::CallString(std::string_view method, const std::vector<std::string>& args) {
    calls.push_back({std::string(method), args});
    auto it = stringAnswers.find(method);
    return it == stringAnswers.end() ? std::string() : it->second;
}

}  // namespace platform
