# The browser build (configured with emcmake): the libraries from PELLARK_WEB_PREFIX, which holds them
# built to wasm (include/, lib/*.a, lib/pkgconfig/*.pc), the browser's own GL, OpenAL and fetch, and
# pellark.js linked with the assets packed beside it into pellark.data.
set(PELLARK_WEB_PREFIX "" CACHE PATH "The wasm libraries' prefix (scripts/web builds it)")
set(PELLARK_GENERATED_ASSETS "" CACHE PATH
    "A folder of generated assets to pack (default: the generator built for this machine, here)")
if(NOT PELLARK_WEB_PREFIX OR NOT EXISTS "${PELLARK_WEB_PREFIX}/lib/pkgconfig")
  message(FATAL_ERROR "The browser build needs -DPELLARK_WEB_PREFIX=<prefix> with lib/pkgconfig (scripts/web makes it)")
endif()

set(PELLARK_LIBRARY_KIND STATIC)
set(PELLARK_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(PELLARK_BUILD_BENCH OFF CACHE BOOL "" FORCE)

# Only the prefix's packages: none of this machine's own may slip in.
set(ENV{PKG_CONFIG_LIBDIR} "${PELLARK_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "")
list(APPEND CMAKE_FIND_ROOT_PATH "${PELLARK_WEB_PREFIX}")
find_package(PkgConfig REQUIRED)
# What pkg-config found is kept in the cache: another prefix (new library flags make a new one) must
# find everything again, or the build links the old prefix's libraries.
set(_web_modules SDL2 SDL2_TTF SDL2_IMAGE BULLET CRYPTO PUGIXML SQLITE)
if(NOT PELLARK_WEB_PREFIX STREQUAL PELLARK_WEB_PREFIX_FOUND)
  foreach(_m IN LISTS _web_modules)
    unset(__pkg_config_checked_${_m} CACHE)
  endforeach()
  get_cmake_property(_cached CACHE_VARIABLES)
  list(FILTER _cached INCLUDE REGEX "^pkgcfg_lib_")
  foreach(_v IN LISTS _cached)
    unset(${_v} CACHE)
  endforeach()
  set(PELLARK_WEB_PREFIX_FOUND "${PELLARK_WEB_PREFIX}" CACHE INTERNAL "The prefix the libraries were found in")
endif()
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
pkg_check_modules(CRYPTO REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
# emscripten's own SDL 1 headers sit on its include path: ours must come first.
target_include_directories(PkgConfig::SDL2 BEFORE INTERFACE "${PELLARK_WEB_PREFIX}/include/SDL2")

# nlohmann-json is headers only: this machine's copy, alone in a folder of its own so that no other
# system header comes along.
find_path(PELLARK_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH NO_DEFAULT_PATH)
if(NOT PELLARK_JSON_INCLUDE)
  message(FATAL_ERROR "nlohmann/json.hpp not found (nlohmann-json3-dev)")
endif()
set(_json_dir "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${_json_dir}")
file(CREATE_LINK "${PELLARK_JSON_INCLUDE}/nlohmann" "${_json_dir}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${_json_dir}")

# The JSON library throws: exceptions are on, built the one way every object that throws or catches
# must share with the libraries (pugixml's XPath throws too), so the mode is read from their flags.
# WebAssembly's own exceptions cost nothing until one is thrown; emscripten's JavaScript-based ones
# send every call that may throw through JavaScript, which cost the simulation a third of its speed.
file(STRINGS "${CMAKE_SOURCE_DIR}/scripts/weblibs/flags.sh" PELLARK_WEB_EXCEPTIONS REGEX "^WEB_LIB_EXCEPTIONS=")
string(REGEX REPLACE "^WEB_LIB_EXCEPTIONS=\"?([^\"]*)\"?$" "\\1" PELLARK_WEB_EXCEPTIONS "${PELLARK_WEB_EXCEPTIONS}")
if(NOT PELLARK_WEB_EXCEPTIONS)
  message(FATAL_ERROR "scripts/weblibs/flags.sh names no WEB_LIB_EXCEPTIONS")
endif()
add_compile_options(-sUSE_SDL=0 ${PELLARK_WEB_EXCEPTIONS}
  # The coroutine header maps the experimental names, which this compiler still warns about.
  -Wno-deprecated-experimental-coroutine)
add_link_options(-sUSE_SDL=0 ${PELLARK_WEB_EXCEPTIONS})
# The page decodes its pictures with SDL2_image's own small decoder (engine/render/browser/PngCodec.cpp).
set(PELLARK_ENGINE_SYSTEM_LIBS PkgConfig::SDL2_IMAGE)

# The generated art and sound: the generator is a program for this machine, built here on its own
# with the machine's compiler and libraries, unless a folder of them is given.
if(PELLARK_GENERATED_ASSETS)
  set(PELLARK_WEB_GENERATED "${PELLARK_GENERATED_ASSETS}")
  set(PELLARK_WEB_GENERATED_STAMP "")
else()
  include(ExternalProject)
  set(_host "${CMAKE_BINARY_DIR}/host-assetgen")
  ExternalProject_Add(pellark_host_assetgen
    SOURCE_DIR "${CMAKE_SOURCE_DIR}/tools/assetgen"
    BINARY_DIR "${_host}"
    CONFIGURE_COMMAND ${CMAKE_COMMAND} -E env --unset=PKG_CONFIG_LIBDIR --unset=PKG_CONFIG_PATH --unset=CC --unset=CXX
                      ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> -DCMAKE_BUILD_TYPE=Release
                      -DCMAKE_C_COMPILER=cc -DCMAKE_CXX_COMPILER=c++
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target pellark_assets
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS "${_host}/assetgen.stamp")
  set(PELLARK_WEB_GENERATED "${_host}/assets")
  set(PELLARK_WEB_GENERATED_STAMP "${_host}/assetgen.stamp")
endif()

set(PELLARK_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu")
if(NOT EXISTS "${PELLARK_WEB_FONT_DIR}/DejaVuSans.ttf")
  message(FATAL_ERROR "DejaVu Sans is missing (fonts-dejavu-core)")
endif()

# pellark_web_link(TARGET): links the game as TARGET.js with its wasm, and its assets into TARGET.data.
function(pellark_web_link _target)
  set_target_properties(${_target} PROPERTIES SUFFIX ".js")
  # Every object file of the layers is kept, whatever names it, as a shared library keeps it.
  set(_whole "")
  foreach(_layer IN LISTS PELLARK_LAYERS)
    list(APPEND _whole "$<TARGET_FILE:pellark_${_layer}>")
  endforeach()
  file(GLOB_RECURSE _assets CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*")
  set(_pre "${CMAKE_SOURCE_DIR}/web/pre.js")
  target_link_options(${_target} PRIVATE
    "LINKER:--whole-archive" ${_whole} "LINKER:--no-whole-archive"
    -sUSE_WEBGL2=1 -sFULL_ES3=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -lopenal -sFETCH=1 -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sENVIRONMENT=web
    "SHELL:-sEXPORTED_RUNTIME_METHODS=['FS','callMain']"
    "SHELL:--pre-js ${_pre}"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${PELLARK_WEB_GENERATED}@/generated"
    "SHELL:--exclude-file *.md"
    # The zoomed prize pictures come later, in a package of their own (cmake/WebLaterPackage.cmake).
    "SHELL:--exclude-file *_zoom.png"
    # The game's font, where the desktop finds it.
    "SHELL:--preload-file ${PELLARK_WEB_FONT_DIR}/DejaVuSans.ttf@${PELLARK_WEB_FONT_DIR}/DejaVuSans.ttf"
    "SHELL:--preload-file ${PELLARK_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@${PELLARK_WEB_FONT_DIR}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${_target} APPEND PROPERTY LINK_DEPENDS "${_pre}" ${_assets} ${PELLARK_WEB_GENERATED_STAMP})
  if(TARGET pellark_host_assetgen)
    add_dependencies(${_target} pellark_host_assetgen)
  endif()
  set(_later "${CMAKE_BINARY_DIR}/pellark-zoom.data" "${CMAKE_BINARY_DIR}/pellark-zoom.js")
  add_custom_command(OUTPUT ${_later}
    COMMAND ${CMAKE_COMMAND} "-DGENERATED=${PELLARK_WEB_GENERATED}" "-DSTAGE=${CMAKE_BINARY_DIR}/zoom-stage"
            "-DOUT=${CMAKE_BINARY_DIR}" "-DPACKAGER=${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py"
            -P "${CMAKE_SOURCE_DIR}/cmake/WebLaterPackage.cmake"
    DEPENDS "${CMAKE_SOURCE_DIR}/cmake/WebLaterPackage.cmake" ${PELLARK_WEB_GENERATED_STAMP}
    COMMENT "Packing the zoomed prize pictures into pellark-zoom.data"
    VERBATIM)
  add_custom_target(${_target}_later ALL DEPENDS ${_later})
  if(TARGET pellark_host_assetgen)
    add_dependencies(${_target}_later pellark_host_assetgen)
  endif()
endfunction()
