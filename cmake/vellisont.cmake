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

# vl_test(<name> [NO_MAIN] [SUBFOLDERS <folders>...] [DEPS <targets>...])
# One GoogleTest executable from every .cpp of the calling tests/ folder and of the SUBFOLDERS
# named, each test case registered with CTest. NO_MAIN when the folder brings its own main().
function(vl_test name)
  cmake_parse_arguments(ARG "NO_MAIN" "" "SUBFOLDERS;DEPS" ${ARGN})
  vl_folder_sources(sources ${ARG_SUBFOLDERS})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest)
  if(NOT ARG_NO_MAIN)
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1")
endfunction()
