#include "engine/web/WebRequests.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

// libcurl's functions, from the library loaded at run time. One copy for the process: the worlds'
// web threads share it, and the last one to let go unloads it.
struct WebRequests::Curl {
    CURLcode (*global_init)(long);
    void (*global_cleanup)();
    CURLM* (*multi_init)();
    CURLMcode (*multi_cleanup)(CURLM*);
    CURLMcode (*multi_add_handle)(CURLM*, CURL*);
    CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
    CURLMcode (*multi_perform)(CURLM*, int*);
    CURLMsg* (*multi_info_read)(CURLM*, int*);
    CURLMcode (*multi_poll)(CURLM*, struct curl_waitfd*, unsigned int, int, int*);
    CURLMcode (*multi_wakeup)(CURLM*);
    CURL* (*easy_init)();
    void (*easy_cleanup)(CURL*);
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
    const char* (*easy_strerror)(CURLcode);

    // The loaded library, or null with the reason in `why`.
    static const Curl* Acquire(std::string& why);
    static void Release();
    // Keeps the library loaded until the process ends. A transfer cut off before its end (cancelled,
    // timed out, left running when its world went) may leave curl's name-lookup thread running
    // inside libcurl, detached; unloading the library would take the code from under it.
    static void Pin();
};

namespace {

std::mutex curlMutex;
int curlUsers = 0;
bool curlPinned = false;
void* curlHandle = nullptr;
WebRequests::Curl curlFunctions{};

template <typename F>
bool Resolve(F& into, const char* name, std::string& why) {
    into = reinterpret_cast<F>(dlsym(curlHandle, name));
    if (!into) why = std::string("libcurl has no ") + name;
    return into != nullptr;
}

}  // namespace

const WebRequests::Curl* WebRequests::Curl::Acquire(std::string& why) {
    std::lock_guard<std::mutex> lock(curlMutex);
    if (curlHandle) {
        ++curlUsers;
        return &curlFunctions;
    }
    curlHandle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!curlHandle) {
        const char* error = dlerror();
        why = std::string("cannot load libcurl: ") + (error ? error : "unknown error");
        return nullptr;
    }
    Curl& c = curlFunctions;
    bool ok = Resolve(c.global_init, "curl_global_init", why) && Resolve(c.global_cleanup, "curl_global_cleanup", why) &&
              Resolve(c.multi_init, "curl_multi_init", why) && Resolve(c.multi_cleanup, "curl_multi_cleanup", why) &&
              Resolve(c.multi_add_handle, "curl_multi_add_handle", why) &&
              Resolve(c.multi_remove_handle, "curl_multi_remove_handle", why) &&
              Resolve(c.multi_perform, "curl_multi_perform", why) &&
              Resolve(c.multi_info_read, "curl_multi_info_read", why) && Resolve(c.multi_poll, "curl_multi_poll", why) &&
              Resolve(c.multi_wakeup, "curl_multi_wakeup", why) && Resolve(c.easy_init, "curl_easy_init", why) &&
              Resolve(c.easy_cleanup, "curl_easy_cleanup", why) && Resolve(c.easy_setopt, "curl_easy_setopt", why) &&
              Resolve(c.easy_getinfo, "curl_easy_getinfo", why) && Resolve(c.easy_strerror, "curl_easy_strerror", why);
    if (ok && c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        why = "libcurl did not start";
        ok = false;
    }
    if (!ok) {
        dlclose(curlHandle);
        curlHandle = nullptr;
        return nullptr;
    }
    curlUsers = 1;
    return &curlFunctions;
}

void WebRequests::Curl::Pin() {
    std::lock_guard<std::mutex> lock(curlMutex);
    curlPinned = true;
}

void WebRequests::Curl::Release() {
    std::lock_guard<std::mutex> lock(curlMutex);
    if (--curlUsers > 0 || curlPinned) return;
    curlFunctions.global_cleanup();
    dlclose(curlHandle);
    curlHandle = nullptr;
}

// One transfer, owned by the web thread while it runs and handed back to the main thread when it
// ends. It keeps its own buffer, so a request dropped mid-transfer leaves nothing dangling.
struct WebRequests::Transfer {
    std::string url;
    WebSettings settings;
    const Curl* curl = nullptr;
    CURL* easy = nullptr;
    std::string body;
    size_t maxBody = 0;
    bool overCap = false;
    // curl writes here and also keeps the address of the Transfer itself, so the object must stay
    // in place while it runs. Moving the unique_ptr between lists does not move it.
    char errorText[CURL_ERROR_SIZE] = {};
    // Set by the web thread when it ends.
    WebRequest::Result result = WebRequest::Result::InProgress;
    long code = 0;
    std::string error;

    // Dropped on the web thread while it runs; it ends without a handle.
    ~Transfer() {
        if (easy) curl->easy_cleanup(easy);
    }
};

namespace {

// curl calls this on the web thread for each piece of the body. A body of exactly maxBody bytes
// still fits: with a cap of 1048576 and 1048000 bytes stored, a piece of 576 is taken and one of
// 577 ends the transfer.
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
    // Searching backwards from position 0 can match only at the start of the string. The
    // comparison is case-sensitive.
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

void SetOptions(WebRequests::Transfer& t, const std::string& url, const WebSettings& s) {
    CURL* e = t.easy;
    auto curl_easy_setopt = t.curl->easy_setopt;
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
    t.curl->easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.code);
    if (rc == CURLE_OK && t.code >= 400) {
        t.result = WebRequest::Result::ProtocolError;
        t.error = "HTTP " + std::to_string(t.code);
    } else if (rc == CURLE_OK) {
        t.result = WebRequest::Result::Success;
    } else {
        t.result = WebRequest::Result::ConnectionError;
        t.error = t.overCap || rc == CURLE_FILESIZE_EXCEEDED
                      ? "answer larger than " + std::to_string(t.maxBody) + " bytes"
                      : (t.errorText[0] ? std::string(t.errorText) : t.curl->easy_strerror(rc));
        t.body.clear();
    }
}

}  // namespace

WebRequests::WebRequests() : thread_([this] { Run(); }) {}

WebRequests::~WebRequests() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        Wake();
    }
    thread_.join();
}

// With mutex_ held, so the web thread cannot let go of libcurl meanwhile.
void WebRequests::Wake() {
    if (curl_) curl_->multi_wakeup(static_cast<CURLM*>(multi_));
    else wake_.notify_one();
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
    waiting_.push_back({t.get(), request});
    std::lock_guard<std::mutex> lock(mutex_);
    added_.push_back(std::move(t));
    Wake();
}

void WebRequests::Poll() {
    std::vector<std::unique_ptr<Transfer>> ended;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ended.swap(ended_);
        bool cancelled = false;
        for (size_t i = waiting_.size(); i-- > 0;) {
            if (!waiting_[i].request.expired()) continue;
            cancelled_.push_back(waiting_[i].transfer);
            waiting_.erase(waiting_.begin() + static_cast<long>(i));
            cancelled = true;
        }
        if (cancelled) {
            Log::Debug("web", "Cancelled a request nobody waits for");
            Wake();
        }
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
    const Curl* curl = nullptr;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> running;
    auto idleSince = std::chrono::steady_clock::now();
    long idleMs = 0;  // from the settings of the latest transfer
    for (;;) {
        if (!curl) {
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [&] { return stopping_ || !added_.empty(); });
                if (stopping_) break;
            }
            // Loading takes some milliseconds: outside the lock, so no frame waits for it.
            std::string why;
            curl = Curl::Acquire(why);
            multi = curl ? curl->multi_init() : nullptr;
            std::lock_guard<std::mutex> lock(mutex_);
            if (!multi) {
                if (curl) Curl::Release();
                curl = nullptr;
                if (why.empty()) why = "could not create a transfer";
                for (auto& t : added_) {
                    t->result = WebRequest::Result::ConnectionError;
                    t->error = why;
                    ended_.push_back(std::move(t));
                }
                added_.clear();
                cancelled_.clear();
                continue;
            }
            curl_ = curl;
            multi_ = multi;
        }
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_) break;
            for (auto& t : added_) {
                idleMs = t->settings.idleUnloadMs;
                t->curl = curl;
                t->easy = curl->easy_init();
                if (t->easy) SetOptions(*t, t->url, t->settings);
                if (t->easy && curl->multi_add_handle(multi, t->easy) == CURLM_OK) {
                    running.push_back(std::move(t));
                } else {
                    if (t->easy) curl->easy_cleanup(t->easy);
                    t->easy = nullptr;
                    t->result = WebRequest::Result::ConnectionError;
                    t->error = "could not start the transfer";
                    ended_.push_back(std::move(t));
                }
            }
            added_.clear();
            for (Transfer* c : cancelled_) {
                auto it = std::find_if(running.begin(), running.end(), [&](const auto& r) { return r.get() == c; });
                if (it == running.end()) continue;
                curl->multi_remove_handle(multi, (*it)->easy);
                running.erase(it);
                Curl::Pin();
            }
            cancelled_.clear();
        }
        int active = 0;
        curl->multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* msg = curl->multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            CURL* easy = msg->easy_handle;
            CURLcode rc = msg->data.result;
            auto it = std::find_if(running.begin(), running.end(), [&](const auto& r) { return r->easy == easy; });
            if (it == running.end()) continue;
            curl->multi_remove_handle(multi, easy);
            if (rc == CURLE_OPERATION_TIMEDOUT) Curl::Pin();
            Conclude(**it, rc);
            // The main thread gets the transfer without its handle: libcurl may be gone when it drops it.
            curl->easy_cleanup(easy);
            (*it)->easy = nullptr;
            std::lock_guard<std::mutex> lock(mutex_);
            ended_.push_back(std::move(*it));
            running.erase(it);
        }
        const auto now = std::chrono::steady_clock::now();
        if (!running.empty()) idleSince = now;
        const long idleFor = static_cast<long>(
            std::chrono::duration_cast<std::chrono::milliseconds>(now - idleSince).count());
        if (running.empty() && idleFor >= idleMs) {
            std::unique_lock<std::mutex> lock(mutex_);
            if (added_.empty()) {
                curl_ = nullptr;
                multi_ = nullptr;
                lock.unlock();
                curl->multi_cleanup(multi);
                Curl::Release();
                curl = nullptr;
                multi = nullptr;
                continue;
            }
        }
        // Sleeps until a socket is ready, a timer of curl's is due, Start, Poll or the end wake it,
        // or it is time to let go of libcurl.
        const int wait = running.empty() ? static_cast<int>(std::clamp(idleMs - idleFor, 1L, 1000L)) : 1000;
        curl->multi_poll(multi, nullptr, 0, wait, nullptr);
    }
    if (curl) {
        for (auto& t : running) curl->multi_remove_handle(multi, t->easy);
        if (!running.empty()) Curl::Pin();
        running.clear();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            curl_ = nullptr;
            multi_ = nullptr;
        }
        curl->multi_cleanup(multi);
        Curl::Release();
    }
}

}  // namespace engine
