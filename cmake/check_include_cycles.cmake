# Include graph between the folders of a source tree, and a check that it has
# no cycle.
#
#   cmake -DROOT=<dir> [-DLAYERS=<layers>] -P check_include_cycles.cmake
#
# Every immediate subfolder of ROOT is a node. A file of folder F that says
# #include "G/..." (G another subfolder of ROOT) makes the edge F -> G; an
# include without a folder ("errors.h") that is found neither beside the
# including file nor in F's own root, but in the root of exactly one other
# folder G, makes F -> G too (a library that puts its folder on the include
# path). Includes in angle brackets are outside the tree and ignored.
#
# The script prints every edge with one file that makes it, and fails when
# the edges form a cycle, naming the folders on it. LAYERS, when given,
# lists the folders from the bottom up, separated by ";", folders of one
# layer joined by ","; an edge to a folder of the same or a higher layer
# then fails as well ("core;widgets;host;data_entry,results;app"). Folders
# not named in LAYERS (tests) are only checked for cycles.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED ROOT OR NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "usage: cmake -DROOT=<source folder> [-DLAYERS=a;b,c;d] -P ${CMAKE_CURRENT_LIST_FILE}")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)

file(GLOB children LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/*")
set(folders "")
foreach(c IN LISTS children)
  if(IS_DIRECTORY "${ROOT}/${c}" AND NOT c MATCHES "^\\.")
    list(APPEND folders "${c}")
  endif()
endforeach()

# edges_<F>: the folders F includes; via_<F>_<G>: the first file that does.
foreach(from IN LISTS folders)
  set(edges_${from} "")
  file(GLOB_RECURSE sources RELATIVE "${ROOT}" "${ROOT}/${from}/*.h" "${ROOT}/${from}/*.hpp"
       "${ROOT}/${from}/*.cpp" "${ROOT}/${from}/*.cc")
  list(SORT sources)
  foreach(src IN LISTS sources)
    get_filename_component(src_dir "${ROOT}/${src}" DIRECTORY)
    file(STRINGS "${ROOT}/${src}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS lines)
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      set(path "${CMAKE_MATCH_1}")
      set(to "")
      if(path MATCHES "^([^/]+)/")
        if("${CMAKE_MATCH_1}" IN_LIST folders)
          set(to "${CMAKE_MATCH_1}")
        endif()
      elseif(NOT EXISTS "${src_dir}/${path}" AND NOT EXISTS "${ROOT}/${from}/${path}")
        set(owners "")
        foreach(other IN LISTS folders)
          if(EXISTS "${ROOT}/${other}/${path}")
            list(APPEND owners "${other}")
          endif()
        endforeach()
        list(LENGTH owners n)
        if(n EQUAL 1)
          set(to "${owners}")
        endif()
      endif()
      if(to STREQUAL "" OR to STREQUAL from)
        continue()
      endif()
      if(NOT to IN_LIST edges_${from})
        list(APPEND edges_${from} "${to}")
        set(via_${from}_${to} "${src}")
      endif()
    endforeach()
  endforeach()
endforeach()

set(failures "")
foreach(from IN LISTS folders)
  foreach(to IN LISTS edges_${from})
    message(STATUS "${from} -> ${to} (${via_${from}_${to}})")
  endforeach()
endforeach()

# Layers: an edge may only point to a lower layer.
if(DEFINED LAYERS AND NOT LAYERS STREQUAL "")
  set(level 0)
  foreach(layer IN LISTS LAYERS)
    string(REPLACE "," ";" members "${layer}")
    foreach(m IN LISTS members)
      set(level_${m} ${level})
    endforeach()
    math(EXPR level "${level} + 1")
  endforeach()
  foreach(from IN LISTS folders)
    if(NOT DEFINED level_${from})
      continue()
    endif()
    foreach(to IN LISTS edges_${from})
      if(DEFINED level_${to} AND NOT level_${to} LESS level_${from})
        list(APPEND failures "${from} includes ${to}, which is not below it (${via_${from}_${to}})")
      endif()
    endforeach()
  endforeach()
endif()

# Cycles: strip folders that include nothing left, until none can go; what
# remains lies on a cycle or leads into one.
set(left ${folders})
set(removed TRUE)
while(removed)
  set(removed FALSE)
  foreach(f IN LISTS left)
    set(blocked FALSE)
    foreach(to IN LISTS edges_${f})
      if(to IN_LIST left)
        set(blocked TRUE)
        break()
      endif()
    endforeach()
    if(NOT blocked)
      list(REMOVE_ITEM left "${f}")
      set(removed TRUE)
    endif()
  endforeach()
endwhile()
if(left)
  # Walk from a remaining folder along remaining edges until a folder
  # repeats: that stretch is a cycle.
  list(GET left 0 at)
  set(path "")
  while(NOT at IN_LIST path)
    list(APPEND path "${at}")
    foreach(to IN LISTS edges_${at})
      if(to IN_LIST left)
        set(at "${to}")
        break()
      endif()
    endforeach()
  endwhile()
  list(FIND path "${at}" first)
  list(SUBLIST path ${first} -1 cycle)
  list(APPEND cycle "${at}")
  set(steps "")
  set(prev "")
  foreach(f IN LISTS cycle)
    if(NOT prev STREQUAL "")
      string(APPEND steps "\n  ${prev} -> ${f} (${via_${prev}_${f}})")
    endif()
    set(prev "${f}")
  endforeach()
  string(REPLACE ";" " -> " chain "${cycle}")
  list(APPEND failures "include cycle: ${chain}${steps}")
endif()

if(failures)
  string(REPLACE ";" "\n" text "${failures}")
  message(FATAL_ERROR "${text}")
endif()
list(LENGTH folders count)
message(STATUS "no include cycle between the ${count} folders of ${ROOT}")
