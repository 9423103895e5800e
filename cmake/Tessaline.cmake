# tessaline_add_folders(<pattern> ...): add_subdirectory for every CMakeLists.txt the
# patterns (relative to the source root) match, in a stable order.
function(tessaline_add_folders)
  set(_lists)
  foreach(_pattern IN LISTS ARGN)
    file(GLOB _found RELATIVE "${CMAKE_SOURCE_DIR}" CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${_pattern}")
    list(APPEND _lists ${_found})
  endforeach()
  list(SORT _lists)
  foreach(_list IN LISTS _lists)
    get_filename_component(_dir "${_list}" DIRECTORY)
    add_subdirectory("${_dir}")
  endforeach()
endfunction()

# An executable of the given sources, or of every .cpp below the current folder; none
# when there are no sources yet.
function(_tessaline_executable target sources)
  if(NOT sources)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  if(sources)
    add_executable(${target} ${sources})
  endif()
endfunction()

# tessaline_library(<target> [SOURCES ...] [DEPS ...])
# One library per folder. Sources default to every .cpp in the folder (not recursive
# unless RECURSE is given); the repository root is the include root.
function(tessaline_library target)
  cmake_parse_arguments(ARG "RECURSE" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    if(ARG_RECURSE)
      file(GLOB_RECURSE ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    else()
      file(GLOB ARG_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    endif()
  endif()
  if(ARG_SOURCES)
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# tessaline_test(<target> [SOURCES ...] DEPS ... [PROCESSORS n])
# A GoogleTest executable; every test becomes its own ctest entry so ctest -j spreads them.
# PROCESSORS reserves that many of ctest's job slots for each test: tests that play the game on
# the real clock keep their pace only when the machine is not oversubscribed.
function(tessaline_test target)
  cmake_parse_arguments(ARG "" "PROCESSORS" "SOURCES;DEPS" ${ARGN})
  _tessaline_executable(${target} "${ARG_SOURCES}")
  if(NOT TARGET ${target})
    return()
  endif()
  if(NOT ARG_PROCESSORS)
    set(ARG_PROCESSORS 1)
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} TestSupport GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE TESSALINE_ASSETS_DIR="${TESSALINE_ASSETS_DIR}")
  # Tests run in the build's root, where the compiler ran: a compiler cache with a base folder
  # makes __FILE__ relative to it, and tests find their reference pictures beside their sources.
  gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
                       PROPERTIES ENVIRONMENT "TESSALINE_ASSETS=${TESSALINE_ASSETS_DIR}" PROCESSORS ${ARG_PROCESSORS})
endfunction()

# tessaline_bench(<target> DEPS ...): a Google Benchmark executable in build/<preset>/Bench.
function(tessaline_bench target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  _tessaline_executable(${target} "${ARG_SOURCES}")
  if(NOT TARGET ${target})
    return()
  endif()
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark_main)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/Bench")
endfunction()
