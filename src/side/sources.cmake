list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/photo_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/photo_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/statistics.cpp
)
