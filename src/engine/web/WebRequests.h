#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/web/WebRequest.h"

namespace engine {

// The world's web transfers: one libcurl multi handle, advanced once per frame at the start of the
// frame. Transfers whose request nobody holds any more are cancelled there; the rest are cancelled
// when the world goes.
class WebRequests : public System {
public:
    WebRequests();
    ~WebRequests() override;

    void Start(const std::shared_ptr<WebRequest>& request);
    // Advances every transfer without waiting for the network and finishes those that ended.
    void Poll();
    size_t inFlight() const { return transfers_.size(); }

    void BeginFrame() override { if (!transfers_.empty()) Poll(); }

    struct Transfer;

private:
    void Remove(size_t index);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
