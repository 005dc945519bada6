#pragma once
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/web/WebRequest.h"

namespace engine {

// The world's web transfers. libcurl's multi interface runs them on a web thread of their own, so
// that connecting, TLS handshakes and reading bodies never take time from a frame; once per frame,
// at its start, the main loop polls for the ones that ended and finishes their requests, which is
// where waiting routines resume. Transfers whose request nobody holds any more are cancelled at that
// poll; the rest are cancelled when the world goes.
// libcurl is loaded when a transfer is to run and let go once none has run for a while
// (WebSettings::idleUnloadMs): with what it brings (TLS, LDAP, RTMP, Kerberos, SSH) it is some 4 MB of
// pages that a game at the table, which asks for something only now and then, need not hold. Once a
// transfer has been cut off before its end, libcurl stays loaded (see Curl::Pin).
class WebRequests : public System {
public:
    WebRequests();
    ~WebRequests() override;

    void Start(const std::shared_ptr<WebRequest>& request);
    // Finishes the requests whose transfers ended and cancels those nobody waits for. Never waits.
    void Poll();
    size_t inFlight() const { return waiting_.size(); }

    void BeginFrame() override { if (!waiting_.empty()) Poll(); }

    struct Transfer;
    struct Curl;

private:
    struct Waiting {
        Transfer* transfer;
        std::weak_ptr<WebRequest> request;
    };
    void Run();
    void Wake();

    // Main thread only.
    std::vector<Waiting> waiting_;

    // Shared with the web thread.
    std::mutex mutex_;
    std::vector<std::unique_ptr<Transfer>> added_;
    std::vector<Transfer*> cancelled_;
    std::vector<std::unique_ptr<Transfer>> ended_;
    bool stopping_ = false;
    // While libcurl is loaded: the library and the web thread's multi handle, through which the main
    // thread wakes the web thread; otherwise the web thread waits on `wake_`.
    const Curl* curl_ = nullptr;
    void* multi_ = nullptr;
    std::condition_variable wake_;
    std::thread thread_;
};

}  // namespace engine
