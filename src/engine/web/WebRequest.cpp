/*
 * Creates GET requests and hands them to the current world's WebRequests system, or finishes them
 * at once as connection errors when offline or without a world, so the caller gets a request
 * object either way.
 */
#include "engine/web/WebRequest.h"

#include <atomic>

#include "engine/core/World.h"
#include "engine/web/WebRequests.h"

namespace engine {

namespace {
WebSettings& Settings() {
    static WebSettings s;
    return s;
}
std::atomic<bool> offline{false};
}  // namespace

void WebRequest::Configure(const WebSettings& settings) { Settings() = settings; }

const WebSettings& WebRequest::settings() { return Settings(); }

void WebRequest::SetOffline(bool off) { offline = off; }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    auto request = std::make_shared<WebRequest>(std::move(url));
    if (offline) {
        request->Finish(Result::ConnectionError, 0, {}, "offline");
        return request;
    }
    if (!World::HasCurrent()) {
        request->Finish(Result::ConnectionError, 0, {}, "no world to run the request in");
        return request;
    }
    World::Current().GetSystem<WebRequests>().Start(request);
    return request;
}

void WebRequest::Finish(Result result, long code, std::string body, std::string error) {
    // The fields are filled before Complete, so code that finds the operation complete reads the
    // final values.
    result_ = result;
    responseCode_ = code;
    text_ = std::move(body);
    error_ = std::move(error);
    Complete();
}

}  // namespace engine
