// The yardstick for the game's own memory: an SDL2 window with an OpenGL ES 3 context made as the
// game makes its own, that only clears and swaps. What the game holds above this program's peak is
// the game's. With --draw it also draws one textured triangle a frame, which is what wakes a
// software driver's shader compiler: the share of the game's memory any 3D drawing costs there.
// With --map FILE it writes its resident pages by kind to FILE at the end, for bench_table_memory.
// Links SDL2 and GLES and nothing of the game.
//   bench_bare_window [--size WxH] [--frames N] [--draw] [--map FILE]
#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "ResidentMemory.h"

namespace {
GLuint Stage(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
}

// A triangle over the middle of the screen, sampling a 2 x 2 texture; left bound for every frame.
GLuint TexturedTriangleProgram() {
    const char* vs = "#version 300 es\nout vec2 uv;\nvoid main() {\n"
                     "  vec2 p = vec2(gl_VertexID == 1 ? 1.0 : -1.0, gl_VertexID == 2 ? 1.0 : -1.0) * 0.5;\n"
                     "  uv = p + 0.5;\n  gl_Position = vec4(p, 0.0, 1.0);\n}\n";
    const char* fs = "#version 300 es\nprecision mediump float;\nin vec2 uv;\nuniform sampler2D t;\n"
                     "out vec4 c;\nvoid main() { c = texture(t, uv); }\n";
    GLuint program = glCreateProgram();
    glAttachShader(program, Stage(GL_VERTEX_SHADER, vs));
    glAttachShader(program, Stage(GL_FRAGMENT_SHADER, fs));
    glLinkProgram(program);
    glUseProgram(program);
    const unsigned char px[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    GLuint tex = 0, vao = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    return program;
}
}  // namespace

int main(int argc, char** argv) {
    int width = 640, height = 960;
    long frames = 120;
    bool draw = false;
    const char* map = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--draw") == 0) draw = true;
        else if (i + 1 < argc && std::strcmp(argv[i], "--size") == 0) std::sscanf(argv[++i], "%dx%d", &width, &height);
        else if (i + 1 < argc && std::strcmp(argv[i], "--frames") == 0) std::sscanf(argv[++i], "%ld", &frames);
        else if (i + 1 < argc && std::strcmp(argv[i], "--map") == 0) map = argv[++i];
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
        std::fprintf(stderr, "bench_bare_window: no display: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bench_bare_window: no OpenGL ES 3.0 context: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    GLuint program = draw ? TexturedTriangleProgram() : 0;
    for (long f = 0; f < frames; ++f) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        glClearColor(0.1f, 0.2f, 0.1f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (program) glDrawArrays(GL_TRIANGLES, 0, 3);
        SDL_GL_SwapWindow(window);
    }
    if (map) {
        std::FILE* out = std::fopen(map, "w");
        if (!out) {
            std::fprintf(stderr, "bench_bare_window: cannot write %s\n", map);
            return 1;
        }
        WriteResidentByKind(out);
        std::fclose(out);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
