# The project's folders whose libraries the fuzz targets link, lowest first: the fuzz build compiles
# them with clang, and the test build checks that clang still takes their sources.
set(VL_FUZZ_LIBRARY_FOLDERS platform/letters platform resources toolkit/base toolkit/geometry toolkit/fontdata model
    toolkit/core
    toolkit/dialogs toolkit/graphics toolkit/output toolkit/editor)
