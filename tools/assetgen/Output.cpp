/*
 * Encodes pictures and sounds into byte vectors in memory and writes such vectors to disk. A
 * picture is checked for transparency, has its colours spread if needed, and goes through an SDL
 * surface into a stream that appends to a vector. Sounds get a 44-byte header followed by their
 * samples. The encoders share no state of their own, while the writer records each path it has
 * written.
 */
#include "Output.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace assetgen {
namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

// Spreads colour into fully transparent pixels, a few pixels deep.
Canvas BleedColour(const Canvas& in) {
  Canvas c = in;
  std::vector<uint8_t> known(static_cast<size_t>(c.Width()) * c.Height());
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) known[y * c.Width() + x] = c.At(x, y).a > 0 ? 1 : 0;
  // Each pass widens the known area by one pixel, so colour reaches at most four pixels out.
  for (int pass = 0; pass < 4; ++pass) {
    // Results go into copies, so a pixel filled in this pass cannot feed its neighbours until the
    // next one.
    std::vector<uint8_t> next = known;
    Canvas out = c;
    for (int y = 0; y < c.Height(); ++y)
      for (int x = 0; x < c.Width(); ++x) {
        if (known[y * c.Width() + x]) continue;
        float r = 0, g = 0, b = 0;
        int n = 0;
        for (int j = -1; j <= 1; ++j)
          for (int i = -1; i <= 1; ++i) {
            const int nx = x + i, ny = y + j;
            if (nx < 0 || ny < 0 || nx >= c.Width() || ny >= c.Height()) continue;
            if (!known[ny * c.Width() + nx]) continue;
            const Colour& k = c.At(nx, ny);
            r += k.r;
            g += k.g;
            b += k.b;
            ++n;
          }
        if (n > 0) {
          // Alpha stays 0: the pixel gains a colour but remains invisible.
          out.At(x, y) = {r / n, g / n, b / n, 0};
          next[y * c.Width() + x] = 1;
        }
      }
    c = std::move(out);
    known = std::move(next);
  }
  return c;
}

void Put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<unsigned char>(v & 0xff));
  b.push_back(static_cast<unsigned char>(v >> 8));
}

void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>((v >> (8 * i)) & 0xff));
}

void PutTag(Bytes& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(tag[i]));
}

// An SDL_RWops that appends whatever SDL_image writes to a byte vector.
size_t AppendWrite(SDL_RWops* ctx, const void* data, size_t size, size_t count) {
  auto* out = static_cast<Bytes*>(ctx->hidden.unknown.data1);
  const auto* p = static_cast<const unsigned char*>(data);
  out->insert(out->end(), p, p + size * count);
  return count;
}

}  // namespace

Bytes EncodePng(const Canvas& canvas) {
  // Opacity is judged after rounding to a byte, so an alpha of 0.999 becomes 255 and counts as
  // opaque.
  bool opaque = true;
  for (int y = 0; y < canvas.Height() && opaque; ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (ToByte(canvas.At(x, y).a) != 255) {
        opaque = false;
        break;
      }
  const Canvas c = opaque ? canvas : BleedColour(canvas);
  const int bpp = opaque ? 3 : 4;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(
      0, c.Width(), c.Height(), bpp * 8, opaque ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32);
  if (!s) throw std::runtime_error(std::string("SDL surface: ") + SDL_GetError());
  SDL_LockSurface(s);
  for (int y = 0; y < c.Height(); ++y) {
    // Rows are stepped by pitch, because SDL may pad them beyond width * bpp.
    auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < c.Width(); ++x) {
      const Colour& p = c.At(x, y);
      row[x * bpp + 0] = ToByte(p.r);
      row[x * bpp + 1] = ToByte(p.g);
      row[x * bpp + 2] = ToByte(p.b);
      if (bpp == 4) row[x * bpp + 3] = ToByte(p.a);
    }
  }
  SDL_UnlockSurface(s);
  Bytes bytes;
  SDL_RWops* rw = SDL_AllocRW();
  rw->write = AppendWrite;
  rw->hidden.unknown.data1 = &bytes;
  // The 0 tells SDL_image not to close the stream, which has no close function set; it is freed by
  // hand below.
  const int rc = IMG_SavePNG_RW(s, rw, 0);
  SDL_FreeRW(rw);
  SDL_FreeSurface(s);
  // Checked only after the stream and surface are freed, so a failure does not leak them.
  if (rc != 0) throw std::runtime_error(std::string("PNG encoding failed: ") + IMG_GetError());
  return bytes;
}

Bytes EncodeWav(const std::vector<float>& samples) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  Bytes b;
  b.reserve(44 + dataBytes);
  PutTag(b, "RIFF");
  // The RIFF size leaves out the first 8 bytes of the file: 44 - 8 = 36 plus the samples. One
  // second of sound has 88200 data bytes, giving 88236.
  Put32(b, 36 + dataBytes);
  PutTag(b, "WAVE");
  PutTag(b, "fmt ");
  Put32(b, 16);
  Put16(b, 1);  // PCM
  Put16(b, 1);  // mono
  Put32(b, kSampleRate);
  Put32(b, kSampleRate * 2);
  Put16(b, 2);
  Put16(b, 16);
  PutTag(b, "data");
  Put32(b, dataBytes);
  for (float v : samples) {
    // Clamping comes first so that loud samples clip instead of wrapping round; 1 gives 32767 and
    // -1 gives -32767.
    const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    Put16(b, static_cast<uint16_t>(static_cast<int16_t>(q)));
  }
  return b;
}

void Output::Write(const std::string& resourcePath, const char* extension, const Bytes& bytes) {
  // The resource path must be relative, since joining an absolute path would discard the root.
  const std::filesystem::path file = root_ / (resourcePath + extension);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + file.string());
  // Reached only when the write succeeded, so failed files are not listed.
  written_.push_back(resourcePath);
}

}  // namespace assetgen
