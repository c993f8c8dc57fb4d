# The fuzz targets and their seed writers, read by the two builds that make them: fuzz/CMakeLists.txt
# (clang's libFuzzer, scripts/fuzz) and tests/fuzz (the test build, where each target replays its
# seeds once). Both link the targets with the project's own libraries. The including build sets
# VL_FUZZ_ENGINE to ON for libFuzzer, OFF for the replay, whose main VL_FUZZ_REPLAY_MAIN names.
set(VL_FUZZ ${CMAKE_CURRENT_LIST_DIR})
get_filename_component(VL_FUZZ_ROOT ${VL_FUZZ}/.. ABSOLUTE)
# Where the seed writers write, a folder per corpus: scripts/fuzz copies them into the corpus it
# fuzzes, the replays read them as they are.
set(VL_FUZZ_SEEDS ${CMAKE_CURRENT_BINARY_DIR}/seeds)

# vl_fuzz_seeds(<name> CORPORA <folders>... SOURCES <files>... DEPS <targets>...)
# A program that writes seeds into the corpus folders named, in the order it takes them. Every
# build runs it again once it has changed, into fresh folders under VL_FUZZ_SEEDS.
function(vl_fuzz_seeds name)
  cmake_parse_arguments(ARG "" "" "CORPORA;SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  if(VL_FUZZ_ENGINE)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  list(TRANSFORM ARG_CORPORA PREPEND ${VL_FUZZ_SEEDS}/ OUTPUT_VARIABLE folders)
  set(written ${CMAKE_CURRENT_BINARY_DIR}/${name}.written)
  add_custom_command(OUTPUT ${written}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${folders}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folders}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=1 $<TARGET_FILE:${name}> ${folders}
    COMMAND ${CMAKE_COMMAND} -E touch ${written}
    DEPENDS ${name}
    COMMENT "Writing the seeds of ${name}"
    VERBATIM)
  add_custom_target(${name}_written ALL DEPENDS ${written})
endfunction()

# vl_fuzz_target(<name> SEEDS <seed writer> CORPUS <folder> DEPS <targets>...)
# The fuzz target <name>.cpp and the corpus folder of the seeds it starts from. Under libFuzzer the
# engine is its main; in the test build the replay main is, and a test runs it over those seeds.
function(vl_fuzz_target name)
  cmake_parse_arguments(ARG "" "SEEDS;CORPUS" "DEPS" ${ARGN})
  add_executable(${name} ${VL_FUZZ}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  if(VL_FUZZ_ENGINE)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    return()
  endif()
  target_sources(${name} PRIVATE ${VL_FUZZ_REPLAY_MAIN})
  add_dependencies(${name} ${ARG_SEEDS}_written)
  add_test(NAME replay.${name} COMMAND ${name} ${VL_FUZZ_SEEDS}/${ARG_CORPUS})
  set_tests_properties(replay.${name} PROPERTIES TIMEOUT ${VL_CASE_TIMEOUT} LABELS fuzz
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1;QT_QPA_PLATFORM=offscreen")
endfunction()

# What the model files' seeds and targets share: the older project layout, the text model layout
# the reader takes, the mutators' changes of the model, the check that a loaded model saves and
# reads back to the same bytes, and the tests' stores of the input dialogs.
add_library(vl_modelfuzz STATIC ${VL_FUZZ}/olderlayout.cpp ${VL_FUZZ}/textmodellayout.cpp
  ${VL_FUZZ}/modelmutation.cpp ${VL_FUZZ}/modelroundtrip.cpp ${VL_FUZZ_ROOT}/tests/harness/storableinput.cpp)
target_link_libraries(vl_modelfuzz PUBLIC vl_model)

# Seeds: project files and their companions written by the program itself, so the fuzzer starts
# from valid files, text model files and numbers as the formatter writes them; the files of the
# image writers and the identification and reading tests' small files of every kind; a rich-text
# file of our own writer and one as another writer would make it.
vl_fuzz_seeds(projectfile_seeds CORPORA projectfile SOURCES ${VL_FUZZ}/projectfile_seeds.cpp DEPS vl_modelfuzz)
vl_fuzz_seeds(companion_seeds CORPORA companion SOURCES ${VL_FUZZ}/companion_seeds.cpp DEPS vl_modelfuzz)
vl_fuzz_seeds(textmodel_seeds CORPORA textmodel numberparser SOURCES ${VL_FUZZ}/textmodel_seeds.cpp
  DEPS vl_modelfuzz)
vl_fuzz_seeds(graphicsfileinfo_seeds CORPORA graphicsfileinfo
  SOURCES ${VL_FUZZ}/graphicsfileinfo_seeds.cpp ${VL_FUZZ_ROOT}/tests/toolkit_output/graphicsfixtures.cpp
          ${VL_FUZZ_ROOT}/tests/toolkit_output/imagefixtures.cpp
  DEPS vl_toolkit_output)
vl_fuzz_seeds(rtfreader_seeds CORPORA rtfreader SOURCES ${VL_FUZZ}/rtfreader_seeds.cpp DEPS vl_toolkit_editor)

# The project file, text model and companion readers; the number parsers. The graphics file
# identification with the image decoders and the metafile player, on a canvas that only records
# the calls it is given. The rich-text reader and writer of the editor.
vl_fuzz_target(openinputbinaryfile_fuzz SEEDS projectfile_seeds CORPUS projectfile DEPS vl_modelfuzz)
vl_fuzz_target(textmodel_fuzz SEEDS textmodel_seeds CORPUS textmodel DEPS vl_modelfuzz)
vl_fuzz_target(companion_fuzz SEEDS companion_seeds CORPUS companion DEPS vl_modelfuzz)
vl_fuzz_target(numberparser_fuzz SEEDS textmodel_seeds CORPUS numberparser DEPS vl_modelfuzz)
vl_fuzz_target(graphicsfileinfo_fuzz SEEDS graphicsfileinfo_seeds CORPUS graphicsfileinfo DEPS vl_toolkit_output)
vl_fuzz_target(rtfreader_fuzz SEEDS rtfreader_seeds CORPUS rtfreader DEPS vl_toolkit_editor)
