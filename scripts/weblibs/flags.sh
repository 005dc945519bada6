# Compiler flags of the browser build's libraries; part of the library cache's key. Sourced.
# -sUSE_SDL=0: emscripten's bundled SDL headers and ports stay out (ports download, which fails here).
WEB_LIB_CFLAGS="-O2 -sUSE_SDL=0"
WEB_LIB_CXXFLAGS="-O2 -sUSE_SDL=0"
WEB_LIB_LDFLAGS="-sUSE_SDL=0"
# How C++ exceptions are built, here and in the game (cmake/WebBuild.cmake reads this line): one way
# in every object that throws or catches. WebAssembly's own, which every current browser runs.
WEB_LIB_EXCEPTIONS="-fwasm-exceptions"
# Make jobs of one library; the libraries build side by side, about eight jobs in all.
WEB_LIB_JOBS="${WEB_LIB_JOBS:-2}"
