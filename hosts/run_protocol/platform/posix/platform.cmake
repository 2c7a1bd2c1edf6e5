# The run protocol on Linux and other POSIX systems: the kernel's advisory
# locks (flock) and private directories (mkdtemp). Included by
# hosts/CMakeLists.txt after korvan_run_protocol is defined.
target_sources(korvan_run_protocol PRIVATE ${CMAKE_CURRENT_LIST_DIR}/file_lock.cpp)
