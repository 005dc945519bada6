#pragma once
#include <memory>

namespace platform {

// Holds the one installed implementation of an outside service. Desktop builds install none (the
// service does not exist there); tests install fakes.
template <typename Service>
class ServiceSlot {
public:
    static Service* Current() { return slot().get(); }
    static void Install(std::unique_ptr<Service> s) { slot() = std::move(s); }

private:
    static std::unique_ptr<Service>& slot() {
        static std::unique_ptr<Service> s;
        return s;
    }
};

}  // namespace platform
