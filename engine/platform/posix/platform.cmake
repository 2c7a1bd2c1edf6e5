# The engine on Linux and other POSIX systems, built with GCC or Clang:
# included by engine/CMakeLists.txt after korvan_engine and Korvan2017_DLL
# are defined.
target_sources(korvan_engine PRIVATE ${CMAKE_CURRENT_LIST_DIR}/engine_platform.cpp)
# engine_toolchain.h
target_include_directories(korvan_engine PUBLIC ${CMAKE_CURRENT_LIST_DIR})
# The GNU linker's version script makes IKORVAN the one exported symbol.
set_property(TARGET Korvan2017_DLL APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/exports.map)
target_link_options(Korvan2017_DLL PRIVATE -Wl,--version-script=${CMAKE_CURRENT_LIST_DIR}/exports.map)
