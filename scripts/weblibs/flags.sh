# Compiler flags of the browser build's libraries; part of the library cache's key. Sourced.
# -sUSE_SDL=0: emscripten's bundled SDL headers and ports stay out (ports download, which fails here).
WEB_LIB_CFLAGS="-O2 -sUSE_SDL=0"
WEB_LIB_CXXFLAGS="-O2 -sUSE_SDL=0"
WEB_LIB_LDFLAGS="-sUSE_SDL=0"
# Make jobs of one library; the libraries build side by side, about eight jobs in all.
WEB_LIB_JOBS="${WEB_LIB_JOBS:-2}"
