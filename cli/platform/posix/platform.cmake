# korvan on Linux and other POSIX systems: the dynamic loader (dlopen), the
# executable's path, the terminal test, the console sent to /dev/null, the
# batch's worker processes and pipes, the start of korvan-pdf.
# Included by cli/CMakeLists.txt after korvan_cli_core is defined.
target_sources(korvan_cli_core PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/cli_platform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/console_silencer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/processes.cpp)
target_link_libraries(korvan_cli_core PUBLIC ${CMAKE_DL_LIBS})
