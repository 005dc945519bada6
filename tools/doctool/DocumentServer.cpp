/*
 * Serves the documents of one folder over HTTP on the loopback address, along with a plain-text
 * timestamp. The constructor registers the routes; then Start runs the server on its own thread,
 * or Listen runs it on the caller's and blocks. Each request reads its file from disk again, so an
 * edited document shows at the next request.
 */
#include "DocumentServer.h"

#include <httplib.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "online/OnlineDocument.h"

namespace pellark::doctool {

DocumentServer::DocumentServer(std::filesystem::path folder, std::function<std::string()> timestamp)
    : folder_(std::move(folder)), timestamp_(std::move(timestamp)), server_(std::make_unique<httplib::Server>()) {
    if (!timestamp_) {
        timestamp_ = [] {
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count();
            std::ostringstream s;
            // Written digit by digit to keep leading zeros: 1700000000045 ms gives 1700000000.045,
            // not 1700000000.45.
            s << ms / 1000 << "." << (ms % 1000) / 100 << (ms % 100) / 10 << ms % 10;
            return s.str();
        };
    }
    Routes();
}

DocumentServer::~DocumentServer() { Stop(); }

std::string DocumentServer::DocumentPath(const std::string& file) {
    return std::string("/android/pellark/") + OnlineServer::SETTINGS_VERSION + "/" + file;
}

void DocumentServer::Routes() {
    server_->Get(OnlineServer::TIMESTAMP_PATH, [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(timestamp_(), "text/plain");
    });
    // Only plain file names inside the folder are served; nothing outside it can be named.
    server_->Get(R"(/android/pellark/([^/]+)/([A-Za-z0-9_.-]+))",
                 [this](const httplib::Request& req, httplib::Response& res) {
                     // The destructor counts the request on every way out of the handler, the 404
                     // included.
                     struct Answered {
                         std::atomic<int>& count;
                         ~Answered() { ++count; }
                     } answered{answered_};
                     std::string version = req.matches[1], file = req.matches[2];
                     std::filesystem::path path = folder_ / file;
                     std::ifstream in(path, std::ios::binary);
                     // The pattern lets ".." through, so the leading-dot test refuses it; front()
                     // is valid because the pattern needs at least one character.
                     if (version != OnlineServer::SETTINGS_VERSION || file.front() == '.' || !in) {
                         res.status = 404;
                         return;
                     }
                     std::ostringstream body;
                     body << in.rdbuf();
                     res.set_content(body.str(), "text/plain");
                 });
}

std::optional<int> DocumentServer::Start(int port) {
    if (port == 0) {
        port_ = server_->bind_to_any_port("127.0.0.1");
        if (port_ <= 0) return std::nullopt;
    } else {
        if (!server_->bind_to_port("127.0.0.1", port)) return std::nullopt;
        port_ = port;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits through at most 2000 sleeps of 1 ms, so a returned port belongs to a server that is
    // already running.
    for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server_->is_running()) return std::nullopt;
    return port_;
}

bool DocumentServer::Listen(int port) {
    port_ = port;
    return server_->listen("127.0.0.1", port);
}

void DocumentServer::Stop() {
    // Stopping first makes listen_after_bind return; join would otherwise wait forever. After
    // Listen there is no thread to join.
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

}  // namespace pellark::doctool
