# Helpers shared by every folder. Sources are globbed per folder so that adding a
# class is adding a .h/.cpp pair, nothing more.

# tavro_sources(<out-var> <dir>...) collects the .cpp/.h files directly in each dir.
function(tavro_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.h")
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# tavro_library(<name> DIRS <dir>... LINK <libs>... [EXCLUDE <file>...])
function(tavro_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINK;EXCLUDE" ${ARGN})
  tavro_sources(files ${ARG_DIRS})
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM files ${ex})
  endforeach()
  set(cpps ${files})
  list(FILTER cpps INCLUDE REGEX "\\.cpp$")
  if(NOT cpps)
    # A folder that has no classes yet still takes part in linking.
    set(empty "${CMAKE_CURRENT_BINARY_DIR}/${name}_empty.cpp")
    file(WRITE "${empty}" "// no sources yet\n")
    list(APPEND files "${empty}")
  endif()
  add_library(${name} STATIC ${files})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
endfunction()

# tavro_test(<name> DIRS <dir>... LINK <libs>...)
# One GoogleTest executable per folder; every test case is its own ctest entry so
# that ctest -j spreads them over the cores.
function(tavro_test name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINK" ${ARGN})
  tavro_sources(files ${ARG_DIRS})
  if(NOT files)
    return()
  endif()
  add_executable(${name} ${files})
  target_link_libraries(${name} PRIVATE tavro_testsupport ${ARG_LINK})
  # Names in crash backtraces.
  target_link_options(${name} PRIVATE -rdynamic)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()
