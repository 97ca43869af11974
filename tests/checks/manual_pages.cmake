# Every manual page under docs/man formats without a warning from man and groff, and its NAME
# section reads as lexgrog (and so mandb and apropos) expects.
file(GLOB pages ${ROOT}/docs/man/*.1)
if(NOT pages)
  message(FATAL_ERROR "no manual pages in ${ROOT}/docs/man")
endif()
foreach(page ${pages})
  # A page that only points at another (".so man1/other.1") is checked as that one.
  file(STRINGS ${page} first LIMIT_COUNT 1)
  if(first MATCHES "^\\.so ")
    continue()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                          man --warnings -E UTF-8 -l ${page}
                  OUTPUT_QUIET ERROR_VARIABLE warnings RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR warnings)
    message(FATAL_ERROR "${page}: man says\n${warnings}")
  endif()
  execute_process(COMMAND lexgrog ${page} OUTPUT_VARIABLE name RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${page}: lexgrog finds no NAME section:\n${name}")
  endif()
endforeach()
