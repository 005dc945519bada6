#pragma once
// Serves a folder of the maker's documents and the time stamp over HTTP on 127.0.0.1, at the paths
// the game requests: /android/pellark/<version>/<file> and /scripts/Timestamp.php.
#include <filesystem>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace pellark::doctool {

class DocumentServer {
public:
    // `timestamp` answers the time-stamp path; by default the present time in seconds.
    explicit DocumentServer(std::filesystem::path folder, std::function<std::string()> timestamp = {});
    ~DocumentServer();
    DocumentServer(const DocumentServer&) = delete;
    DocumentServer& operator=(const DocumentServer&) = delete;

    // Listens on 127.0.0.1 (`port` 0 picks a free one) in a thread of its own; the port, or none.
    std::optional<int> Start(int port = 0);
    // Serves on the calling thread until Stop (from another thread or a signal).
    bool Listen(int port);
    void Stop();
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    static std::string DocumentPath(const std::string& file);
    // How many document requests have been answered (found or not), for tests that wait on a run.
    int documentsAnswered() const { return answered_.load(); }

private:
    void Routes();

    std::filesystem::path folder_;
    std::function<std::string()> timestamp_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> answered_{0};
};

}  // namespace pellark::doctool
