// pellark_assetgen OUTDIR — writes every art and sound resource of the game
// under OUTDIR (see MANIFEST.md). Same bytes on every run: no clock, and all
// randomness comes from fixed seeds.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <exception>
#include <thread>

#include "BallSkins.h"
#include "Families.h"
#include "TableThemes.h"
#include "Text.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: %s OUTDIR\n", argv[0]);
    return 2;
  }
  // Software surfaces only: no window, no sound device.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    std::fprintf(stderr, "pellark_assetgen: SDL: %s\n", SDL_GetError());
    return 1;
  }
  int status = 0;
  try {
    assetgen::Fonts fonts;
    // Built once here, read by the parallel jobs.
    assetgen::BallSkins();
    assetgen::TableThemes();

    assetgen::Jobs jobs;
    assetgen::AddTableTextures(jobs);
    assetgen::AddLightMaps(jobs);
    assetgen::AddPropsTextures(jobs);
    assetgen::AddBallTextures(jobs);
    assetgen::AddIcons(jobs);
    assetgen::AddSprites(jobs);
    assetgen::AddSounds(jobs);
    assetgen::AddUiSprites(jobs);

    assetgen::Output out(argv[1]);
    jobs.Run(out, std::thread::hardware_concurrency());
    std::printf("pellark_assetgen: %zu resources written to %s\n", out.Written().size(), argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pellark_assetgen: %s\n", e.what());
    status = 1;
  }
  IMG_Quit();
  SDL_Quit();
  return status;
}
