list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/calibration.cpp
  ${CMAKE_CURRENT_LIST_DIR}/options_saving.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_state.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_arguments.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sounds.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_arrangements.cpp
)
