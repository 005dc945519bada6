#include "engine/web/WebRequests.h"

#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

// The browser's form: the page's own fetch (XMLHttpRequest) runs the transfers, and its callbacks
// come on the main thread between frames; the poll at the start of a frame finishes the requests
// whose transfers ended. No thread of ours, no curl: the browser follows redirects, checks
// certificates and keeps to the page's origin rules itself. Of the shared members only the transfers
// (added_) and the waiting requests are used here.
namespace engine {

struct WebRequests::Transfer {
    WebRequests* owner = nullptr;  // null once the system is gone or nobody waits any more
    size_t maxBody = 0;
    bool done = false;
    WebRequest::Result result = WebRequest::Result::InProgress;
    long code = 0;
    std::string body;
    std::string error;
};

namespace {

bool IsHttpUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// A transfer ends here, whatever became of its request: abandoned ones are dropped now, as a fetch
// cannot be closed safely while it still runs.
void Ended(emscripten_fetch_t* fetch, bool answered) {
    auto* t = static_cast<WebRequests::Transfer*>(fetch->userData);
    if (!t->owner) {
        delete t;
        emscripten_fetch_close(fetch);
        return;
    }
    t->code = fetch->status;
    if (!answered || fetch->status == 0) {
        t->result = WebRequest::Result::ConnectionError;
        t->error = fetch->statusText[0] ? std::string(fetch->statusText) : "no answer";
    } else if (fetch->numBytes > t->maxBody) {
        t->result = WebRequest::Result::ConnectionError;
        t->error = "answer larger than " + std::to_string(t->maxBody) + " bytes";
    } else {
        t->body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
        if (fetch->status >= 400) {
            t->result = WebRequest::Result::ProtocolError;
            t->error = "HTTP " + std::to_string(fetch->status);
        } else {
            t->result = WebRequest::Result::Success;
        }
    }
    emscripten_fetch_close(fetch);
    t->done = true;
}

void Succeeded(emscripten_fetch_t* fetch) { Ended(fetch, true); }
void Failed(emscripten_fetch_t* fetch) { Ended(fetch, fetch->status != 0); }

}  // namespace

WebRequests::WebRequests() = default;

WebRequests::~WebRequests() {
    // Transfers still running finish into nothing.
    for (auto& t : added_) {
        t->owner = nullptr;
        t.release();
    }
}

void WebRequests::Start(const std::shared_ptr<WebRequest>& request) {
    if (!IsHttpUrl(request->url())) {
        request->Finish(WebRequest::Result::ConnectionError, 0, {}, "not an http or https URL");
        return;
    }
    const WebSettings& s = WebRequest::settings();
    auto t = std::make_unique<Transfer>();
    t->owner = this;
    t->maxBody = s.maxBodyBytes;
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned long>(s.totalTimeoutMs);
    attr.userData = t.get();
    attr.onsuccess = &Succeeded;
    attr.onerror = &Failed;
    waiting_.push_back({t.get(), request});
    added_.push_back(std::move(t));
    if (!emscripten_fetch(&attr, request->url().c_str())) {
        waiting_.pop_back();
        added_.pop_back();
        request->Finish(WebRequest::Result::ConnectionError, 0, {}, "could not start the transfer");
    }
}

void WebRequests::Poll() {
    std::vector<std::unique_ptr<Transfer>> ended;
    for (auto& t : added_)
        if (t->done) ended.push_back(std::move(t));
    added_.erase(std::remove(added_.begin(), added_.end(), nullptr), added_.end());
    for (size_t i = waiting_.size(); i-- > 0;) {
        if (!waiting_[i].request.expired()) continue;
        Transfer* abandoned = waiting_[i].transfer;
        waiting_.erase(waiting_.begin() + static_cast<long>(i));
        auto it = std::find_if(added_.begin(), added_.end(), [&](const auto& a) { return a.get() == abandoned; });
        if (it != added_.end()) {
            (*it)->owner = nullptr;
            it->release();
            added_.erase(it);
        }
        Log::Debug("web", "Cancelled a request nobody waits for");
    }
    for (auto& t : ended) {
        auto it = std::find_if(waiting_.begin(), waiting_.end(), [&](const Waiting& w) { return w.transfer == t.get(); });
        if (it == waiting_.end()) continue;
        if (auto request = it->request.lock())
            request->Finish(t->result, t->code, std::move(t->body), std::move(t->error));
        waiting_.erase(it);
    }
}

}  // namespace engine
