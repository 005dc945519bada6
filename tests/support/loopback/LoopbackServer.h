#pragma once
// HTTP on 127.0.0.1 for tests: fixed answers per path (the query is ignored), a count of requests,
// and ports that never answer or refuse.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace httplib {
class Server;
}

namespace pellark::test {

class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    // The same answers from `server` (an HTTPS one, say), whose addresses begin with `scheme`.
    LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme);
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string url() const { return scheme_ + "://127.0.0.1:" + std::to_string(port_); }
    void Serve(const std::string& path, std::string body, int status = 200);
    void Redirect(const std::string& path, const std::string& to);
    void Forget(const std::string& path);
    int Requests(const std::string& path) const;
    // The query string of the last request of `path`.
    std::string LastQuery(const std::string& path) const;

private:
    struct Answer {
        int status = 200;
        std::string body;
        std::string location;
    };
    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::map<std::string, int> counts_;
    std::map<std::string, std::string> queries_;
};

// A port that accepts connections and never says anything.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

// A loopback port nobody listens on.
int RefusedPort();

}  // namespace pellark::test
