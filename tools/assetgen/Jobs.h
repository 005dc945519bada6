// The generator's work list: each job makes one resource. Jobs are drawn
// and encoded on all cores; the calling thread writes the files in the order
// the jobs were added, so the output never depends on scheduling.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Output.h"

namespace assetgen {

class Jobs {
 public:
  void Png(std::string resourcePath, std::function<Canvas()> make);
  void Wav(std::string resourcePath, std::function<std::vector<float>()> make);

  size_t Count() const { return jobs_.size(); }
  // Runs every job with up to `threads` workers; rethrows the first failure.
  void Run(Output& out, unsigned threads);

 private:
  struct Job {
    std::string path;
    std::function<Canvas()> picture;
    std::function<std::vector<float>()> sound;
  };
  std::vector<Job> jobs_;
};

}  // namespace assetgen
