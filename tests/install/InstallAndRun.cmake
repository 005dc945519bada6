# cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DICON_SIZES="16;32;..." -P InstallAndRun.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()

set(expected
  bin/pellark
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/pellark/assets/scenes/Startup.json
  share/pellark/generated/Common)
foreach(size IN LISTS ICON_SIZES)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(path IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${path}")
    message(FATAL_ERROR "the install lacks ${path}")
  endif()
endforeach()

# The installed game takes its assets from its own prefix, not from the tree it was built in.
execute_process(COMMAND "${PREFIX}/bin/pellark" --version OUTPUT_VARIABLE out RESULT_VARIABLE rc)
string(FIND "${out}" "assets: ${PREFIX}/share/pellark/assets" at)
if(NOT rc EQUAL 0 OR at EQUAL -1)
  message(FATAL_ERROR "the installed game does not use its prefix's assets:\n${out}")
endif()

execute_process(COMMAND "${PREFIX}/bin/pellark" --headless --frames 240 --data-dir "${PREFIX}/data"
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${rc}:\n${err}")
endif()
# The maker's server is out of reach here; anything said about the game's own files is a fault.
if(err MATCHES "error|warning (scene|resources|render|anim|audio|native)")
  message(FATAL_ERROR "the installed game complained:\n${err}")
endif()
if(NOT EXISTS "${PREFIX}/data/prefs.sqlite")
  message(FATAL_ERROR "the installed game kept no preferences")
endif()

find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${PREFIX}/share/applications/${APP_ID}.desktop"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the desktop entry is not valid:\n${out}")
  endif()
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the metainfo is not valid:\n${out}")
  endif()
endif()
file(REMOVE_RECURSE "${PREFIX}")
