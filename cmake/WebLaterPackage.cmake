# Run as a script (cmake -P) at build time, once the generated art exists: packs the zoomed prize
# pictures into pellark-zoom.data with its loader pellark-zoom.js. They are shown only when a player
# zooms a prize, and at 720 px they would make the first download more than twice as large, so the
# page fetches them after the menu is up (the zoom shows the list's icon until they are in).
# In: GENERATED (the generated assets), STAGE (a scratch folder), OUT (the build folder), PACKAGER.
file(REMOVE_RECURSE "${STAGE}")
file(GLOB_RECURSE _pictures RELATIVE "${GENERATED}" "${GENERATED}/*_zoom.png")
if(NOT _pictures)
  message(FATAL_ERROR "no zoomed prize pictures under ${GENERATED}")
endif()
foreach(_picture IN LISTS _pictures)
  get_filename_component(_dir "${_picture}" DIRECTORY)
  file(COPY "${GENERATED}/${_picture}" DESTINATION "${STAGE}/${_dir}")
endforeach()
execute_process(
  COMMAND python3 "${PACKAGER}" "${OUT}/pellark-zoom.data" --preload "${STAGE}@/generated"
          "--js-output=${OUT}/pellark-zoom.js"
  RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  message(FATAL_ERROR "file_packager could not pack ${STAGE}")
endif()
