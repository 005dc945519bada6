#include "engine/web/WebRequests.h"

#include <curl/curl.h>

#include <filesystem>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

// The transfer keeps its own buffer, so a request dropped mid-transfer leaves nothing dangling.
struct WebRequests::Transfer {
    CURL* easy = nullptr;
    std::weak_ptr<WebRequest> request;
    std::string body;
    size_t maxBody = 0;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};
};

namespace {

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<WebRequests::Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->maxBody) {
        t->overCap = true;
        return 0;  // makes curl end the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

bool IsHttpUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

}  // namespace

WebRequests::WebRequests() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

WebRequests::~WebRequests() {
    while (!transfers_.empty()) Remove(transfers_.size() - 1);
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebRequests::Start(const std::shared_ptr<WebRequest>& request) {
    if (!IsHttpUrl(request->url())) {
        request->Finish(WebRequest::Result::ConnectionError, 0, {}, "not an http or https URL");
        return;
    }
    const WebSettings& s = WebRequest::settings();
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->maxBody = s.maxBodyBytes;
    t->easy = curl_easy_init();
    if (!t->easy || !multi_) {
        if (t->easy) curl_easy_cleanup(t->easy);
        request->Finish(WebRequest::Result::ConnectionError, 0, {}, "could not create a transfer");
        return;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, request->url().c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, s.maxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, s.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, s.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBodyBytes));
    // libcurl reads up to a hundred buffers per poll; small buffers keep one poll's share of a large
    // answer small.
    curl_easy_setopt(e, CURLOPT_BUFFERSIZE, 4096L);
    if (s.maxReceiveBytesPerSecond > 0)
        curl_easy_setopt(e, CURLOPT_MAX_RECV_SPEED_LARGE, static_cast<curl_off_t>(s.maxReceiveBytesPerSecond));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    std::error_code ec;
    if (!s.caBundle.empty() && std::filesystem::exists(s.caBundle, ec))
        curl_easy_setopt(e, CURLOPT_CAINFO, s.caBundle.c_str());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        curl_easy_cleanup(e);
        request->Finish(WebRequest::Result::ConnectionError, 0, {}, "could not start the transfer");
        return;
    }
    transfers_.push_back(std::move(t));
}

void WebRequests::Remove(size_t index) {
    Transfer& t = *transfers_[index];
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    transfers_[index] = std::move(transfers_.back());
    transfers_.pop_back();
}

void WebRequests::Poll() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (size_t i = transfers_.size(); i-- > 0;) {
        if (transfers_[i]->request.expired()) {
            Log::Debug("web", "Cancelled a request nobody waits for");
            Remove(i);
        }
    }
    if (transfers_.empty()) return;
    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        size_t index = 0;
        while (index < transfers_.size() && transfers_[index].get() != t) ++index;
        if (index == transfers_.size()) continue;
        if (auto request = t->request.lock()) {
            long code = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &code);
            CURLcode rc = msg->data.result;
            if (rc == CURLE_OK && code >= 400) {
                request->Finish(WebRequest::Result::ProtocolError, code, std::move(t->body),
                                "HTTP " + std::to_string(code));
            } else if (rc == CURLE_OK) {
                request->Finish(WebRequest::Result::Success, code, std::move(t->body), {});
            } else {
                std::string why = t->overCap || rc == CURLE_FILESIZE_EXCEEDED
                                      ? "answer larger than " + std::to_string(t->maxBody) + " bytes"
                                      : (t->errorText[0] ? std::string(t->errorText) : curl_easy_strerror(rc));
                request->Finish(WebRequest::Result::ConnectionError, code, {}, std::move(why));
            }
        }
        Remove(index);
    }
}

}  // namespace engine
