#include "engine/web/WebRequests.h"

#include <curl/curl.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

// One transfer, owned by the web thread while it runs and handed back to the main thread when it
// ends. It keeps its own buffer, so a request dropped mid-transfer leaves nothing dangling.
struct WebRequests::Transfer {
    std::string url;
    WebSettings settings;
    CURL* easy = nullptr;
    std::string body;
    size_t maxBody = 0;
    bool overCap = false;
    char errorText[CURL_ERROR_SIZE] = {};
    // Set by the web thread when it ends.
    WebRequest::Result result = WebRequest::Result::InProgress;
    long code = 0;
    std::string error;

    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
    }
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

void SetOptions(WebRequests::Transfer& t, const std::string& url, const WebSettings& s) {
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that began over TLS stays on it: a redirect to plain HTTP would hand the document to
    // anyone on the way, check text and all.
    const bool secure = url.rfind("https://", 0) == 0;
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, s.maxRedirects);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, s.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, s.totalTimeoutMs);
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(s.maxBodyBytes));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    std::error_code ec;
    if (!s.caBundle.empty() && std::filesystem::exists(s.caBundle, ec))
        curl_easy_setopt(e, CURLOPT_CAINFO, s.caBundle.c_str());
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
}

void Conclude(WebRequests::Transfer& t, CURLcode rc) {
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.code);
    if (rc == CURLE_OK && t.code >= 400) {
        t.result = WebRequest::Result::ProtocolError;
        t.error = "HTTP " + std::to_string(t.code);
    } else if (rc == CURLE_OK) {
        t.result = WebRequest::Result::Success;
    } else {
        t.result = WebRequest::Result::ConnectionError;
        t.error = t.overCap || rc == CURLE_FILESIZE_EXCEEDED
                      ? "answer larger than " + std::to_string(t.maxBody) + " bytes"
                      : (t.errorText[0] ? std::string(t.errorText) : curl_easy_strerror(rc));
        t.body.clear();
    }
}

}  // namespace

WebRequests::WebRequests() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
    if (multi_) thread_ = std::thread([this] { Run(); });
}

WebRequests::~WebRequests() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    if (multi_) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    if (thread_.joinable()) thread_.join();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebRequests::Start(const std::shared_ptr<WebRequest>& request) {
    if (!IsHttpUrl(request->url())) {
        request->Finish(WebRequest::Result::ConnectionError, 0, {}, "not an http or https URL");
        return;
    }
    // The handle is made on the web thread, so starting a request costs the frame almost nothing.
    auto t = std::make_unique<Transfer>();
    t->url = request->url();
    t->settings = WebRequest::settings();
    t->maxBody = t->settings.maxBodyBytes;
    if (!multi_) {
        request->Finish(WebRequest::Result::ConnectionError, 0, {}, "could not create a transfer");
        return;
    }
    waiting_.push_back({t.get(), request});
    {
        std::lock_guard<std::mutex> lock(mutex_);
        added_.push_back(std::move(t));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void WebRequests::Poll() {
    std::vector<std::unique_ptr<Transfer>> ended;
    bool cancelled = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ended.swap(ended_);
        for (size_t i = waiting_.size(); i-- > 0;) {
            if (!waiting_[i].request.expired()) continue;
            cancelled_.push_back(waiting_[i].transfer);
            waiting_.erase(waiting_.begin() + static_cast<long>(i));
            cancelled = true;
        }
    }
    if (cancelled) {
        Log::Debug("web", "Cancelled a request nobody waits for");
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
    for (auto& t : ended) {
        auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.transfer == t.get(); });
        if (it == waiting_.end()) continue;  // cancelled after it ended
        if (auto request = it->request.lock())
            request->Finish(t->result, t->code, std::move(t->body), std::move(t->error));
        waiting_.erase(it);
    }
}

void WebRequests::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::vector<std::unique_ptr<Transfer>> running;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
            for (auto& t : added_) {
                t->easy = curl_easy_init();
                if (t->easy) SetOptions(*t, t->url, t->settings);
                if (t->easy && curl_multi_add_handle(multi, t->easy) == CURLM_OK) {
                    running.push_back(std::move(t));
                } else {
                    t->result = WebRequest::Result::ConnectionError;
                    t->error = "could not start the transfer";
                    ended_.push_back(std::move(t));
                }
            }
            added_.clear();
            for (Transfer* c : cancelled_) {
                auto it = std::find_if(running.begin(), running.end(), [&](const auto& r) { return r.get() == c; });
                if (it == running.end()) continue;
                curl_multi_remove_handle(multi, (*it)->easy);
                running.erase(it);
            }
            cancelled_.clear();
        }
        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            CURLcode rc = msg->data.result;
            auto it = std::find_if(running.begin(), running.end(), [&](const auto& r) { return r->easy == easy; });
            if (it == running.end()) continue;
            curl_multi_remove_handle(multi, easy);
            Conclude(**it, rc);
            std::lock_guard<std::mutex> lock(mutex_);
            ended_.push_back(std::move(*it));
            running.erase(it);
        }
        // Sleeps until a socket is ready, a timer of curl's is due, or Start, Poll or the end wakes it.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& t : running) curl_multi_remove_handle(multi, t->easy);
}

}  // namespace engine
