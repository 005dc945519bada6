/*
 * Runs an httplib server on a thread of its own and answers each GET from a table that the test
 * fills. The test changes the answers and reads the counts while server threads look them up, so
 * both sides take the same mutex. The constructor binds before it starts the thread, which makes
 * the port known by the time it returns. Two further helpers work on bare sockets, for a port that
 * stays silent and one that refuses.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace pellark::test {

LoopbackServer::LoopbackServer() : LoopbackServer(std::make_unique<httplib::Server>(), "http") {}

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme)
    : server_(std::move(server)), scheme_(std::move(scheme)) {
    // The pattern matches every path, so a request without an answer is also counted before it
    // gets its 404.
    server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard<std::mutex> lock(mutex_);
        ++counts_[req.path];
        std::string query;
        for (const auto& [k, v] : req.params) query += (query.empty() ? "" : "&") + k + "=" + v;
        queries_[req.path] = query;
        auto it = answers_.find(req.path);
        if (it == answers_.end()) {
            res.status = 404;
            return;
        }
        res.status = it->second.status;
        if (!it->second.location.empty()) res.set_header("Location", it->second.location);
        res.set_content(it->second.body, "text/plain");
    });
    server_->set_keep_alive_timeout(1);
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits up to about two seconds (2000 sleeps of 1 ms) for the listening loop to start.
    for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackServer::~LoopbackServer() {
    // Stopping first makes the listening call return; otherwise the join would wait for ever.
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path] = Answer{status, std::move(body), {}};
}

void LoopbackServer::Redirect(const std::string& path, const std::string& to) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path] = Answer{302, {}, to};
}

void LoopbackServer::Forget(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.erase(path);
}

int LoopbackServer::Requests(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

std::string LoopbackServer::LastQuery(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = queries_.find(path);
    return it == queries_.end() ? std::string() : it->second;
}

namespace {
int BoundSocket(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free port, which getsockname then reads back.
    addr.sin_port = 0;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}
}  // namespace

SilentServer::SilentServer() {
    fd_ = BoundSocket(port_);
    ::listen(fd_, 16);  // the kernel completes the handshake; nobody ever reads or writes
}

SilentServer::~SilentServer() { ::close(fd_); }

int RefusedPort() {
    int port = 0;
    int fd = BoundSocket(port);
    ::close(fd);
    return port;
}

}  // namespace pellark::test
