list(APPEND CORE_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/answer_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/answers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board.cpp
  ${CMAKE_CURRENT_LIST_DIR}/board_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draw_failure.cpp
  ${CMAKE_CURRENT_LIST_DIR}/draws.cpp
  ${CMAKE_CURRENT_LIST_DIR}/grades.cpp
  ${CMAKE_CURRENT_LIST_DIR}/score_controller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/quiz_setup_controller.cpp
)
