// Writes generated resources under the output root: PNG through SDL2_image,
// WAV (16-bit PCM mono 44100 Hz) by hand. A resource path is the engine's
// path without extension, e.g. "Classic/Textures/Ball/Classic/ball_tex_zebra".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

constexpr int kSampleRate = 44100;

// File contents, encoded in memory so that encoding can run in parallel.
using Bytes = std::vector<unsigned char>;

// Opaque pictures are stored as RGB, others as RGBA; fully transparent
// pixels take the colour of their visible neighbours so that filtering in
// the renderer does not draw dark fringes.
Bytes EncodePng(const Canvas& canvas);
// Samples in [-1, 1]; values beyond are clipped.
Bytes EncodeWav(const std::vector<float>& samples);

class Output {
 public:
  explicit Output(std::filesystem::path root) : root_(std::move(root)) {}

  // Writes <root>/<resourcePath><extension>, creating folders as needed.
  void Write(const std::string& resourcePath, const char* extension, const Bytes& bytes);

  const std::vector<std::string>& Written() const { return written_; }

 private:
  std::filesystem::path root_;
  std::vector<std::string> written_;
};

}  // namespace assetgen
