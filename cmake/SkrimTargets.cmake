# The kinds of target: libraries, programs, tests, fuzz targets and benches. All take:
#
#   SOURCES <files>     the .cpp files (a header of the same name is found by moc)
#   PUBLIC <targets>    what its headers use
#   PRIVATE <targets>   what only its sources use
#   DEPENDS <targets>   programs or resources that it needs at run time
#   PCH <kind>          the shared precompiled header: opencv, qtcore or qtwidgets
#   MOC                 it has Q_OBJECT classes
#
# The build tree is laid out like an installation: programs in bin/, resources in share/skrim-scanner/.

include(GNUInstallDirs)
include(GoogleTest)

set(SKRIM_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(SKRIM_RESOURCE_DIR ${PROJECT_BINARY_DIR}/share/skrim-scanner)

function(_skrim_precompiled_header kind library)
    file(CONFIGURE OUTPUT pch/${kind}.cpp CONTENT "")
    add_library(pch_${kind} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/pch/${kind}.cpp)
    target_link_libraries(pch_${kind} PRIVATE ${library})
    set(headers algorithm array chrono cmath functional map memory mutex optional span sstream string vector ${ARGN})
    list(TRANSFORM headers REPLACE "(.+)" "<\\1>")
    target_precompile_headers(pch_${kind} PRIVATE ${headers})
endfunction()

set(qt_core_headers QCborArray QCborMap QDateTime QDir QFile QHash QJsonObject QObject QRect QString QTimer QVariant)
_skrim_precompiled_header(opencv OpenCV::imgproc opencv2/core.hpp opencv2/imgproc.hpp)
_skrim_precompiled_header(qtcore Qt6::Core ${qt_core_headers})
_skrim_precompiled_header(qtwidgets Qt6::Widgets ${qt_core_headers}
    QApplication QBoxLayout QDialog QLabel QMouseEvent QPainter QPushButton QStyleOption QWidget)

function(_skrim_set_up name)
    cmake_parse_arguments(arg "MOC" "PCH" "SOURCES;PUBLIC;PRIVATE;DEPENDS" ${ARGN})
    target_sources(${name} PRIVATE ${arg_SOURCES})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    set_target_properties(${name} PROPERTIES AUTOMOC ${arg_MOC})
    if(arg_DEPENDS)
        add_dependencies(${name} ${arg_DEPENDS})
    endif()
    if(arg_PCH)
        target_precompile_headers(${name} REUSE_FROM pch_${arg_PCH})
    endif()
endfunction()

function(skrim_library name)
    add_library(${name} STATIC)
    _skrim_set_up(${name} ${ARGN})
endfunction()

function(skrim_program name)
    add_executable(${name})
    _skrim_set_up(${name} ${ARGN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${SKRIM_BIN_DIR})
endfunction()

# A GoogleTest program in tests/. CTest runs each case in a process of its own. Also takes:
#
#   LABEL <area>    the CTest label
#   MAIN <kind>     plain (the default; no Qt), core (a QCoreApplication and a private home folder),
#                   or gui (the same with a QApplication, on an X server of its own)
#   COST <weight>   for a program whose cases take minutes: CTest starts the heaviest first, so that they do not
#                   all run at the end, side by side, on a checkout that has no timings of its own yet
#   ENVIRONMENT <VAR=value>...   last: set for each case, for libraries that read their settings as they load
function(skrim_test name)
    cmake_parse_arguments(arg "" "LABEL;MAIN;COST" "ENVIRONMENT" ${ARGN})
    if(NOT arg_COST)
        set(arg_COST 0)
    endif()
    if(NOT arg_MAIN)
        set(arg_MAIN plain)
    endif()
    add_executable(${name})
    _skrim_set_up(${name} ${arg_UNPARSED_ARGUMENTS} PRIVATE test_main_${arg_MAIN})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    set(environment)
    if(arg_ENVIRONMENT)
        set(environment ENVIRONMENT "${arg_ENVIRONMENT}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        TEST_PREFIX ${name}. PROPERTIES LABELS ${arg_LABEL} TIMEOUT 600 COST ${arg_COST} ${environment})
endfunction()

# A fuzz target in tests/fuzz/: a file with one LLVMFuzzerTestOneInput over a reader of outside bytes. Also takes:
#
#   LABEL <area>      the CTest label
#   CORPUS <folder>   its kept inputs: seeds, and every input that once failed
#
# In the fuzz preset it is a libFuzzer program in fuzz/. Elsewhere it is a test that gives every kept input to the
# same function, so that what was mended stays mended without clang.
function(skrim_fuzz name)
    cmake_parse_arguments(arg "" "LABEL;CORPUS" "" ${ARGN})
    cmake_path(ABSOLUTE_PATH arg_CORPUS)
    add_executable(${name})
    if(SKRIM_FUZZ)
        _skrim_set_up(${name} ${arg_UNPARSED_ARGUMENTS})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
        add_dependencies(fuzz_targets ${name})
    else()
        _skrim_set_up(${name} ${arg_UNPARSED_ARGUMENTS} PRIVATE fuzz_replay_main)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
        add_test(NAME ${name}.corpus COMMAND ${name} ${arg_CORPUS})
        set_tests_properties(${name}.corpus PROPERTIES LABELS ${arg_LABEL} TIMEOUT 600)
    endif()
endfunction()

# A program in bench/, named <area>_bench, that prints one "name value" line per figure.
function(skrim_bench name)
    add_executable(${name})
    _skrim_set_up(${name} ${ARGN} PRIVATE bench_support)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

# A target that copies files of the current folder to `folder` among the resources, and installs them there.
function(skrim_resources name folder)
    foreach(file ${ARGN})
        cmake_path(ABSOLUTE_PATH file)
        cmake_path(GET file FILENAME file_name)
        set(copy ${SKRIM_RESOURCE_DIR}/${folder}/${file_name})
        add_custom_command(OUTPUT ${copy} COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy} DEPENDS ${file})
        list(APPEND copies ${copy})
    endforeach()
    add_custom_target(${name} ALL DEPENDS ${copies})
    install(FILES ${ARGN} DESTINATION ${CMAKE_INSTALL_DATADIR}/skrim-scanner/${folder})
endfunction()
