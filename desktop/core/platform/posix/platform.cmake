# korvandesk on Linux and other POSIX desktops: the thread's numeric locale
# (uselocale) and the freedesktop.org opener. Included by
# desktop/core/CMakeLists.txt after korvan_desktop_core is defined.
target_sources(korvan_desktop_core PRIVATE ${CMAKE_CURRENT_LIST_DIR}/desktop_platform.cpp)
