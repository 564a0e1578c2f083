# The layer rule on includes: a file may include a header of its own target or of a
# target that its target links (directly or through what that links), nothing else.
#
#   cmake -DROOT=<source folder> -DMANIFEST=<build>/include-layers.cmake \
#         -P scripts/check-includes.cmake
#
# The manifest (written at configure by tavro_write_layer_manifest) sets
# TAVRO_LAYER_TARGETS and, per target, <target>_SOURCES and <target>_LINKS. A quoted
# include is looked up next to the including file, then under ROOT; one that names no
# file of a listed target (Qt, system, generated) is not checked.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED ROOT OR NOT DEFINED MANIFEST)
  message(FATAL_ERROR "usage: cmake -DROOT=<dir> -DMANIFEST=<file> -P check-includes.cmake")
endif()
include("${MANIFEST}")

foreach(target IN LISTS TAVRO_LAYER_TARGETS)
  foreach(file IN LISTS ${target}_SOURCES)
    string(MD5 key "${file}")
    if(NOT DEFINED owner_${key})
      set(owner_${key} ${target})
    endif()
  endforeach()
endforeach()

# Everything each target reaches through its links.
foreach(target IN LISTS TAVRO_LAYER_TARGETS)
  set(reached)
  set(queue ${${target}_LINKS})
  while(queue)
    list(POP_FRONT queue next)
    if(NOT next IN_LIST reached)
      list(APPEND reached ${next})
      list(APPEND queue ${${next}_LINKS})
    endif()
  endwhile()
  set(reach_${target} ${reached})
endforeach()

set(problems)
foreach(target IN LISTS TAVRO_LAYER_TARGETS)
  foreach(file IN LISTS ${target}_SOURCES)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    get_filename_component(folder "${file}" DIRECTORY)
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" included "${line}")
      if(EXISTS "${folder}/${included}")
        set(path "${folder}/${included}")
      elseif(EXISTS "${ROOT}/${included}")
        set(path "${ROOT}/${included}")
      else()
        continue()
      endif()
      cmake_path(NORMAL_PATH path)
      string(MD5 key "${path}")
      set(owner "${owner_${key}}")
      if(owner STREQUAL "" OR owner STREQUAL target OR owner IN_LIST reach_${target})
        continue()
      endif()
      file(RELATIVE_PATH shown "${ROOT}" "${file}")
      list(APPEND problems
        "${shown} (${target}) includes ${included} (${owner}), which ${target} does not link")
    endforeach()
  endforeach()
endforeach()

if(problems)
  list(LENGTH problems count)
  foreach(problem IN LISTS problems)
    message(NOTICE "${problem}")
  endforeach()
  message(FATAL_ERROR "${count} include(s) across the layers")
endif()
message(STATUS "Includes follow the links of every target.")
