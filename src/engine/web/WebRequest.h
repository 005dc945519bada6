#pragma once
// HTTP GET requests that a routine waits on like a scene load:
//
//   auto request = WebRequest::Get(url);
//   co_await request;
//   if (request->result() == WebRequest::Result::Success) Use(request->text());
//
// The transfer runs inside libcurl's multi interface on the world's web thread; the world's WebRequests
// system polls it once per frame without waiting and finishes the requests that ended. Dropping the
// last reference to a request cancels its transfer.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

// Limits of every request. The game hands its build settings over at start-up.
struct WebSettings {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 15000;
    size_t maxBodyBytes = 1 << 20;
    long maxRedirects = 3;
    // Certificates of HTTPS servers are checked against this bundle.
    std::string caBundle = "/etc/ssl/certs/ca-certificates.crt";
    // How long libcurl stays loaded after the last transfer ended, for the next one of the same burst.
    long idleUnloadMs = 250;
};

class WebRequest : public AsyncOperation {
public:
    enum class Result { InProgress, Success, ConnectionError, ProtocolError };

    // Starts a GET in the current world. Only http and https URLs are fetched; anything else ends at
    // once as a connection error.
    static std::shared_ptr<WebRequest> Get(std::string url);

    static void Configure(const WebSettings& settings);
    static const WebSettings& settings();
    // A run that must not reach the network (the simulation) ends every request at once as a
    // connection error, the way an offline device does.
    static void SetOffline(bool offline);

    const std::string& url() const { return url_; }
    Result result() const { return result_; }
    // Set when the server answered; 0 otherwise.
    long responseCode() const { return responseCode_; }
    // The body of a successful or failed answer (empty after a connection error).
    const std::string& text() const { return text_; }
    // Why a request failed, for the log.
    const std::string& error() const { return error_; }
    bool isNetworkError() const { return result_ == Result::ConnectionError; }
    bool isHttpError() const { return result_ == Result::ProtocolError; }

    explicit WebRequest(std::string url) : url_(std::move(url)) {}

    // Called by the poller when the transfer ended.
    void Finish(Result result, long code, std::string body, std::string error);

private:
    std::string url_;
    Result result_ = Result::InProgress;
    long responseCode_ = 0;
    std::string text_;
    std::string error_;
};

}  // namespace engine
