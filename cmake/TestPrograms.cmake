# A GoogleTest program is one ctest test: its cases run in one process, as none of them needs a
# process of its own and starting one costs more than most cases take. scripts/failed-tests
# names the failed cases from its output, and the case it was in when it crashed or ran out of
# time.
#
#   add_test_program(TARGET [NAME NAME] [ARGS ARG...] [ENVIRONMENT VAR=VALUE...]
#                    [LABELS LABEL...] [TIMEOUT SECONDS] [COST COST])
#
# NAME is the target's name unless given. COST, a rough figure of its time, lets ctest start the
# longest programs first when it runs several at once.
function(add_test_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "NAME;TIMEOUT;COST" "ARGS;ENVIRONMENT;LABELS")
  if(NOT arg_NAME)
    set(arg_NAME ${target})
  endif()
  add_test(NAME ${arg_NAME} COMMAND ${target} ${arg_ARGS})
  # In a unity build every source but the first is an included file, where GCC takes a test
  # fixture in an anonymous namespace for a header's slip.
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  foreach(property ENVIRONMENT LABELS TIMEOUT COST)
    if(DEFINED arg_${property})
      set_tests_properties(${arg_NAME} PROPERTIES ${property} "${arg_${property}}")
    endif()
  endforeach()
endfunction()
