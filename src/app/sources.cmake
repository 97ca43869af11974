list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/main_window.cpp
)
