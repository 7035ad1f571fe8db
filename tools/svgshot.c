/* Renders SVG pictures to PNG with the same rasteriser the game uses (SDL2_image),
   over a checkerboard so transparency shows.  Usage: svgshot OUT.png IN.svg [IN2.svg ...]
   Several inputs are laid out side by side. */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc < 3) { fprintf(stderr, "usage: svgshot OUT.png IN.svg...\n"); return 2; }
  SDL_Surface* in[64]; int n = 0, w = 0, h = 0;
  for (int i = 2; i < argc && n < 64; ++i) {
    SDL_Surface* s = IMG_Load(argv[i]);
    if (!s) { fprintf(stderr, "%s: %s\n", argv[i], IMG_GetError()); return 1; }
    in[n++] = s; w += s->w + 8; if (s->h > h) h = s->h;
  }
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < h; y += 8)
    for (int x = 0; x < w; x += 8) {
      SDL_Rect r = {x, y, 8, 8};
      Uint32 c = ((x / 8 + y / 8) & 1) ? SDL_MapRGB(out->format, 200, 200, 200) : SDL_MapRGB(out->format, 240, 240, 240);
      SDL_FillRect(out, &r, c);
    }
  int x = 0;
  for (int i = 0; i < n; ++i) {
    SDL_Rect d = {x, 0, in[i]->w, in[i]->h};
    SDL_BlitSurface(in[i], NULL, out, &d);
    x += in[i]->w + 8;
  }
  if (IMG_SavePNG(out, argv[1]) != 0) { fprintf(stderr, "%s\n", IMG_GetError()); return 1; }
  return 0;
}
