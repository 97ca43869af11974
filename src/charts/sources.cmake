list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/chart_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_look.cpp
  ${CMAKE_CURRENT_LIST_DIR}/chart_renderer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/extra_charts_controller.cpp
)
