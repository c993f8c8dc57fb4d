# The .cpp files of the calling folder and of the listed subfolders (its rooms), into `out`.
function(vl_folder_sources out)
  set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(sub IN LISTS ARGN)
    list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp)
  endforeach()
  file(GLOB sources CONFIGURE_DEPENDS ${globs})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# vl_library(<name> [SUBFOLDERS <folders>...] [DEPS <targets>...])
# One static library per folder from every .cpp in it and in the SUBFOLDERS named; a folder of
# headers only becomes an INTERFACE library. The repository root is the include root.
function(vl_library name)
  cmake_parse_arguments(ARG "" "" "SUBFOLDERS;DEPS" ${ARGN})
  vl_folder_sources(sources ${ARG_SUBFOLDERS})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# vl_test(<name> [NO_MAIN] [PROCESS_PER_CASE] [DESKTOP_CASES <filter>] [BARE_X_CASES <filter>]
#         [LONG_CASES <filter>] [SUBFOLDERS <folders>...] [DEPS <targets>...])
# One GoogleTest executable from every .cpp of the calling tests/ folder and of the SUBFOLDERS
# named. NO_MAIN when the folder brings its own main().
# CTest runs the executable as VL_TEST_SHARDS shards (GoogleTest's own sharding), each a process
# that runs its share of the cases one after another: starting a process (the sanitizers, Qt,
# the fonts) costs more than most cases, and every case keeps its own scratch folder and HOME
# within the process (tests/harness). PROCESS_PER_CASE registers every case as a test of its
# own instead, for cases that need a process each (the engineer's flows run the whole program).
# GTEST_FILTER in the environment picks cases within the shards. DESKTOP_CASES (with
# PROCESS_PER_CASE) names the cases, as a GoogleTest filter, that run on a private X server with
# a window manager (VL_TEST_DESKTOP, tests/harness/xdesktop) instead of headless, and BARE_X_CASES
# those on a private X server without one; both carry the label "desktop" (ctest -L desktop).
# Every test has a TIMEOUT, after which CTest ends it as failed, so that one that hangs holds
# nobody up: VL_SHARD_TIMEOUT for a shard, VL_CASE_TIMEOUT for a case of its own, and
# VL_LONG_CASE_TIMEOUT for the headless cases of its own named LONG_CASES (with PROCESS_PER_CASE).
# They are sized for a slow machine, with room to spare: on 8 cores loaded four times over by
# other builds, running three tests at a time, a shard took up to 160 s, a flow 80 s, and a long
# one (each window opened and closed fifty times) 710 s.
set(VL_TEST_SHARDS 6 CACHE STRING "Processes CTest runs each test executable in")
set(VL_SHARD_TIMEOUT 600 CACHE STRING "Seconds CTest gives a shard of a test executable")
set(VL_CASE_TIMEOUT 300 CACHE STRING "Seconds CTest gives a case run as a process of its own")
set(VL_LONG_CASE_TIMEOUT 1800 CACHE STRING "Seconds CTest gives a case of its own named long")
function(vl_test name)
  cmake_parse_arguments(ARG "NO_MAIN;PROCESS_PER_CASE" "DESKTOP_CASES;BARE_X_CASES;LONG_CASES" "SUBFOLDERS;DEPS" ${ARGN})
  vl_folder_sources(sources ${ARG_SUBFOLDERS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest)
  if(NOT ARG_NO_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  set(environment "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1")
  if(ARG_PROCESS_PER_CASE)
    # The headless cases, the long ones apart, then those on an X server. The discovered tests'
    # properties are written out word by word, so ENVIRONMENT takes one variable only (leak
    # detection is on under the sanitizer anyway); the harness sets the rest.
    set(others ${ARG_DESKTOP_CASES} ${ARG_BARE_X_CASES} ${ARG_LONG_CASES})
    set(headless "*")
    if(others)
      list(JOIN others ":" excluded)
      set(headless "-${excluded}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 TEST_FILTER "${headless}"
      PROPERTIES TIMEOUT ${VL_CASE_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    if(ARG_LONG_CASES)
      gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 TEST_FILTER "${ARG_LONG_CASES}"
        PROPERTIES TIMEOUT ${VL_LONG_CASE_TIMEOUT} ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
    if(ARG_DESKTOP_CASES)
      gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 TEST_FILTER "${ARG_DESKTOP_CASES}"
        PROPERTIES TIMEOUT ${VL_CASE_TIMEOUT} LABELS desktop ENVIRONMENT "VL_TEST_DESKTOP=openbox")
    endif()
    if(ARG_BARE_X_CASES)
      gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 TEST_FILTER "${ARG_BARE_X_CASES}"
        PROPERTIES TIMEOUT ${VL_CASE_TIMEOUT} LABELS desktop ENVIRONMENT "VL_TEST_DESKTOP=none")
    endif()
    return()
  endif()
  math(EXPR last "${VL_TEST_SHARDS} - 1")
  foreach(shard RANGE ${last})
    math(EXPR number "${shard} + 1")
    add_test(NAME ${name}.${number}of${VL_TEST_SHARDS} COMMAND ${name})
    set_tests_properties(${name}.${number}of${VL_TEST_SHARDS} PROPERTIES TIMEOUT ${VL_SHARD_TIMEOUT} ENVIRONMENT
      "${environment};GTEST_TOTAL_SHARDS=${VL_TEST_SHARDS};GTEST_SHARD_INDEX=${shard}")
  endforeach()
endfunction()
