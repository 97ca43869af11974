list(APPEND UI_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/chart_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/extra_chart_window.cpp
)
