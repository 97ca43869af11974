cmake_minimum_required(VERSION 3.25)

# Fails when the program names among the libraries it needs one that only a module of it loads
# (Qt SVG, Qt Multimedia): the loader would map it before the title screen, which has no use
# for it. Passes when the module itself names it, so that a module built wrong fails too.
#
#   cmake -DREADELF=<readelf> -DPROGRAM=<aurivel> -DMODULES="<module>=<library>;..."
#         -P module_libraries.cmake

function(needed_libraries file out)
  execute_process(COMMAND ${READELF} --dynamic ${file} OUTPUT_VARIABLE dynamic
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${READELF} could not read ${file}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]+\\]" entries "${dynamic}")
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

needed_libraries(${PROGRAM} program_needs)
set(faults "")
foreach(pair ${MODULES})
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 module)
  list(GET pair 1 library)
  if(program_needs MATCHES "\\[${library}")
    string(APPEND faults "\n  ${PROGRAM} needs ${library}, which only ${module} should load")
  endif()
  needed_libraries(${module} module_needs)
  if(NOT module_needs MATCHES "\\[${library}")
    string(APPEND faults "\n  ${module} does not need ${library}")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "Libraries in the wrong place:${faults}")
endif()
