list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/main_window_layout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/station_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/window_arrangements.cpp
)
