/*
 * Stores jobs as deferred functions, then lets worker threads claim them through an atomic counter
 * and encode the results. The calling thread collects the results in index order under a mutex and
 * writes them. Jobs must all be added before the run, since the workers read the list without a
 * lock.
 */
#include "Jobs.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace assetgen {

void Jobs::Png(std::string path, std::function<Canvas()> make) {
  jobs_.push_back({std::move(path), std::move(make), {}});
}

void Jobs::Wav(std::string path, std::function<std::vector<float>()> make) {
  jobs_.push_back({std::move(path), {}, std::move(make)});
}

void Jobs::Run(Output& out, unsigned threads) {
  struct Result {
    Bytes bytes;
    std::exception_ptr error;
    bool done = false;
  };
  std::vector<Result> results(jobs_.size());
  std::mutex mutex;
  std::condition_variable ready;
  std::atomic<size_t> next{0};

  auto work = [&] {
    // next++ yields each index once, so no two workers take the same job.
    for (size_t i = next++; i < jobs_.size(); i = next++) {
      Result r;
      try {
        r.bytes = jobs_[i].picture ? EncodePng(jobs_[i].picture()) : EncodeWav(jobs_[i].sound());
      } catch (...) {
        // An exception leaving a thread would terminate the program, so it travels to the calling
        // thread in the result.
        r.error = std::current_exception();
      }
      r.done = true;
      std::lock_guard lock(mutex);
      results[i] = std::move(r);
      ready.notify_all();
    }
  };
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < std::max(1u, threads); ++t) workers.emplace_back(work);

  // Write in job order as results arrive.
  std::exception_ptr failure;
  for (size_t i = 0; i < jobs_.size(); ++i) {
    Result r;
    {
      std::unique_lock lock(mutex);
      ready.wait(lock, [&] { return results[i].done; });
      r = std::move(results[i]);
      results[i] = Result{};
    }
    // After a failure nothing more is written, but the loop still waits for and frees every
    // remaining result.
    if (failure) continue;
    try {
      if (r.error) std::rethrow_exception(r.error);
      out.Write(jobs_[i].path, jobs_[i].picture ? ".png" : ".wav", r.bytes);
    } catch (...) {
      failure = std::current_exception();
    }
  }
  for (auto& w : workers) w.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace assetgen
