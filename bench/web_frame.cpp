// What web requests cost the main thread per frame: starting them, and one poll of the world's transfers
// with nothing in flight, with requests waiting on a server that never answers, and with documents
// streaming in from a loopback server. The frames are spaced as a game spaces them.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequests.h"

namespace {

int Listen(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    ::listen(fd, 64);
    return fd;
}

// Answers every connection with one document of `size` bytes, then closes it.
class DocumentServer {
public:
    explicit DocumentServer(size_t size) : body_(size, 'x') {
        fd_ = Listen(port_);
        thread_ = std::thread([this] { Run(); });
    }
    ~DocumentServer() {
        stop_ = true;
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/doc.txt"; }

private:
    void Run() {
        while (!stop_) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            std::thread([this, c] {
                char buf[4096];
                std::string req;
                while (req.find("\r\n\r\n") == std::string::npos) {
                    ssize_t n = ::read(c, buf, sizeof buf);
                    if (n <= 0) break;
                    req.append(buf, static_cast<size_t>(n));
                }
                std::string head = "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body_.size()) +
                                   "\r\nConnection: close\r\n\r\n";
                std::string all = head + body_;
                size_t off = 0;
                while (off < all.size()) {
                    ssize_t n = ::write(c, all.data() + off, all.size() - off);
                    if (n <= 0) break;
                    off += static_cast<size_t>(n);
                }
                ::close(c);
            }).detach();
        }
    }
    std::string body_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// The main thread's own processor time: what a poll takes from the frame, without the time other
// processes of a busy machine take from us.
double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

void ConfigureForBench() {
    engine::WebSettings s;
    s.totalTimeoutMs = 600000;
    s.connectTimeoutMs = 600000;
    s.maxBodyBytes = 1 << 20;
    engine::WebRequest::Configure(s);
}

// One frame's poll, timed alone; the rest of the frame is spent asleep.
template <typename Refill>
void Frames(benchmark::State& state, engine::World& world, Refill refill) {
    auto& web = world.GetSystem<engine::WebRequests>();
    for (auto _ : state) {
        refill();
        double t0 = ThreadSeconds();
        web.Poll();
        state.SetIterationTime(ThreadSeconds() - t0);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

void BM_PollNothingInFlight(benchmark::State& state) {
    engine::World world;
    Frames(state, world, [] {});
}

void BM_PollWaitingOnSilentServer(benchmark::State& state) {
    ConfigureForBench();
    int port = 0;
    int fd = Listen(port);
    engine::World world;
    std::vector<std::shared_ptr<engine::WebRequest>> held;
    for (int i = 0; i < state.range(0); ++i)
        held.push_back(engine::WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/never"));
    Frames(state, world, [] {});
    state.counters["in_flight"] = static_cast<double>(world.GetSystem<engine::WebRequests>().inFlight());
    held.clear();
    ::close(fd);
}

// One document fetched from start to end, with a frame every 16 ms: the main thread's total, its
// worst frame, and how many frames it spanned.
void BM_DownloadOneDocument(benchmark::State& state) {
    ConfigureForBench();
    DocumentServer server(static_cast<size_t>(state.range(0)));
    engine::World world;
    auto& web = world.GetSystem<engine::WebRequests>();
    double worst = 0, frames = 0, starts = 0;
    for (auto _ : state) {
        double start = ThreadSeconds();
        auto request = engine::WebRequest::Get(server.url());
        double total = ThreadSeconds() - start;  // starting it belongs to the first frame
        starts += total;
        while (!request->isDone()) {
            double t0 = ThreadSeconds();
            web.Poll();
            double dt = ThreadSeconds() - t0;
            total += dt;
            worst = std::max(worst, dt);
            ++frames;
            if (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        if (request->result() != engine::WebRequest::Result::Success) state.SkipWithError("download failed");
        state.SetIterationTime(total);
    }
    state.counters["worst_frame_us"] = worst * 1e6;
    state.counters["start_us"] = benchmark::Counter(starts * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}

}  // namespace

BENCHMARK(BM_PollNothingInFlight)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_PollWaitingOnSilentServer)->Arg(8)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);
BENCHMARK(BM_DownloadOneDocument)->Arg(1 << 10)->Arg(1 << 20)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(20);

BENCHMARK_MAIN();
