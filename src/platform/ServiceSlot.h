#pragma once
#include <memory>
#include <utility>

namespace platform {

// Holds the one installed implementation of an outside service. Desktop builds install none (the
// service does not exist there); tests install fakes.
template <typename Service>
class ServiceSlot {
public:
    static Service* Current() { return slot().get(); }
    static void Install(std::unique_ptr<Service> s) { slot() = std::move(s); }
    // Installs `s` and hands back what was installed before.
    static std::unique_ptr<Service> Exchange(std::unique_ptr<Service> s) {
        std::swap(slot(), s);
        return s;
    }

private:
    static std::unique_ptr<Service>& slot() {
        static std::unique_ptr<Service> s;
        return s;
    }
};

// Installs a service for a scope and puts the previous one back, so a failing test cannot leave its
// fake behind for the tests after it.
template <typename Service>
class ScopedService {
public:
    explicit ScopedService(std::unique_ptr<Service> s) : previous_(Service::Exchange(std::move(s))) {}
    ~ScopedService() { Service::Install(std::move(previous_)); }
    ScopedService(const ScopedService&) = delete;
    ScopedService& operator=(const ScopedService&) = delete;

private:
    std::unique_ptr<Service> previous_;
};

}  // namespace platform
