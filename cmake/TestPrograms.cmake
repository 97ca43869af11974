# A GoogleTest program is one ctest test: its cases run in one process, as none of them needs a
# process of its own and starting one costs more than most cases take. It prints only what
# failed; scripts/failed-tests names the failed cases from that.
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
  add_test(NAME ${arg_NAME} COMMAND ${target} --gtest_brief=1 ${arg_ARGS})
  foreach(property ENVIRONMENT LABELS TIMEOUT COST)
    if(DEFINED arg_${property})
      set_tests_properties(${arg_NAME} PROPERTIES ${property} "${arg_${property}}")
    endif()
  endforeach()
endfunction()
