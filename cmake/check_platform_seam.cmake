# Keeps what differs between operating systems and toolchains inside the
# platform folders: fails when a source file outside them uses one of the
# calls or names below.
#
#   cmake -DROOTS=<dir>[;<dir>...] -P check_platform_seam.cmake
#
# Every *.h and *.cpp below each root counts, except in folders named
# platform (the seam itself), tests, qtests and fuzz (test programs may use
# the system directly). The script prints every use with its file and line.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ROOTS)
  message(FATAL_ERROR "usage: cmake -DROOTS=<dir>[;<dir>...] -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

# What belongs to one platform: terminal and time calls, the dynamic loader,
# the toolchain's export attribute and 128-bit integer, Linux paths, the
# engine library's file name, POSIX thread locales, the freedesktop opener,
# the POSIX headers of processes, pipes and file descriptors.
set(patterns
  "isatty[ \t]*\\("
  "localtime_r[ \t]*\\("
  "__int128"
  "__attribute__"
  "__declspec"
  "#[ \t]*include[ \t]*<dlfcn\\.h>"
  "dlopen[ \t]*\\("
  "dlsym[ \t]*\\("
  "\"/proc/"
  "\"/dev/null\""
  "\"libKorvan2017_DLL"
  "uselocale[ \t]*\\("
  "newlocale[ \t]*\\("
  "\"xdg-open\""
  "#[ \t]*include[ \t]*<(unistd|fcntl|poll|spawn|sys/[a-z_]+)\\.h>")

set(found "")
foreach(root IN LISTS ROOTS)
  get_filename_component(root "${root}" ABSOLUTE)
  file(GLOB_RECURSE sources "${root}/*.h" "${root}/*.cpp")
  list(SORT sources)
  foreach(src IN LISTS sources)
    file(RELATIVE_PATH rel "${root}" "${src}")
    if(rel MATCHES "(^|/)(platform|tests|qtests|fuzz)/")
      continue()
    endif()
    file(STRINGS "${src}" lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      foreach(pattern IN LISTS patterns)
        if(line MATCHES "${pattern}")
          string(APPEND found "\n  ${src}:${number}: ${line}")
          break()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(found)
  message(FATAL_ERROR "platform calls outside the platform folders:${found}")
endif()
message(STATUS "no platform calls outside the platform folders")
