list(APPEND CORE_SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_arrangements.cpp)
