# pellark_platform_sources(VAR): keeps the sources in VAR that this build compiles. A file in a folder
# named browser/ is the browser's form of the file of the same name one folder up; the browser build
# takes it instead of that one, and the desktop build leaves it out.
function(pellark_platform_sources _var)
  set(_kept "")
  foreach(_src IN LISTS ${_var})
    get_filename_component(_dir "${_src}" DIRECTORY)
    get_filename_component(_name "${_src}" NAME)
    get_filename_component(_dir_name "${_dir}" NAME)
    if(_dir_name STREQUAL "browser")
      if(EMSCRIPTEN)
        list(APPEND _kept "${_src}")
      endif()
    elseif(EMSCRIPTEN AND EXISTS "${_dir}/browser/${_name}")
      # Replaced by its browser form.
    else()
      list(APPEND _kept "${_src}")
    endif()
  endforeach()
  set(${_var} "${_kept}" PARENT_SCOPE)
endfunction()
