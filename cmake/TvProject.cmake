# Shared build rules: compiler flags, and one way to declare a library with
# its tests, a fuzz target or a benchmark.

# The game's arithmetic is ECMAScript's: IEEE doubles with exact rounding.
# No fast-math, and no fused multiply-add, which changes results.
add_compile_options(-ffp-contract=off -fno-fast-math)
add_compile_options(-Wall -Wextra -Wpedantic)
if(TV_WERROR)
    add_compile_options(-Werror)
endif()
if(TV_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()

# Adds every direct subfolder of DIR that has a CMakeLists.txt, in name order.
function(tv_add_subdirectories dir)
    if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${dir})
        return()
    endif()
    file(GLOB children RELATIVE ${PROJECT_SOURCE_DIR}/${dir} CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt)
            add_subdirectory(${PROJECT_SOURCE_DIR}/${dir}/${child})
        endif()
    endforeach()
endfunction()

function(tv_add_subdirectory_if_present dir)
    if(EXISTS ${PROJECT_SOURCE_DIR}/${dir}/CMakeLists.txt)
        add_subdirectory(${PROJECT_SOURCE_DIR}/${dir})
    endif()
endfunction()

# tv_library(NAME [DEPS lib...] [PRIVATE_DEPS lib...] [TEST_DEPS lib...] [SUBDIRS dir...])
# A static library from every .cpp in the calling folder, its detail/ folder
# and the SUBDIRS (each with its own detail/), except *_test.cpp and *_fuzz.cpp. Its *_test.cpp files become one
# GoogleTest program NAME_tests, run by ctest from the calling folder (so
# testdata/ is found by a relative path).
function(tv_library name)
    cmake_parse_arguments(A "" "" "DEPS;PRIVATE_DEPS;TEST_DEPS;EXTRA_SOURCES;SUBDIRS" ${ARGN})
    set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/detail/*.cpp)
    foreach(dir IN LISTS A_SUBDIRS)
        list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/detail/*.cpp)
    endforeach()
    file(GLOB srcs CONFIGURE_DEPENDS ${patterns})
    set(tests ${srcs})
    list(FILTER srcs EXCLUDE REGEX "_(test|fuzz|e2e)\\.cpp$")
    list(FILTER tests INCLUDE REGEX "_test\\.cpp$")
    add_library(${name} STATIC ${srcs} ${A_EXTRA_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${A_DEPS} PRIVATE ${A_PRIVATE_DEPS})
    if(TV_TESTS AND tests)
        add_executable(${name}_tests ${tests})
        target_link_libraries(${name}_tests PRIVATE ${name} ${A_TEST_DEPS} GTest::gmock GTest::gtest_main)
        gtest_discover_tests(${name}_tests
            WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
            DISCOVERY_MODE PRE_TEST
            PROPERTIES ENVIRONMENT "TV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    endif()
endfunction()

# tv_family(NAME [DEPS lib...] [TEST_DEPS lib...])
# A screen family in src/modules/NAME: the library module_NAME from its
# .cpp files (as tv_library, with the module kit), its unit tests, and its
# *_e2e.cpp files as one program NAME_e2e_tests on the family test kit, run
# from the family's folder. The app's wiring links every family declared.
function(tv_family name)
    cmake_parse_arguments(A "" "" "DEPS;TEST_DEPS" ${ARGN})
    tv_library(module_${name} DEPS ui_kit ${A_DEPS} TEST_DEPS ${A_TEST_DEPS})
    set_property(GLOBAL APPEND PROPERTY TV_FAMILIES module_${name})
    file(GLOB e2e CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_e2e.cpp)
    if(TV_TESTS AND e2e)
        add_executable(${name}_e2e_tests ${e2e})
        target_link_libraries(${name}_e2e_tests PRIVATE module_${name} family_testkit GTest::gtest_main)
        gtest_discover_tests(${name}_e2e_tests
            WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}
            DISCOVERY_MODE PRE_TEST
            PROPERTIES ENVIRONMENT "TV_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
    endif()
endfunction()

# tv_fuzz_target(NAME SOURCE [LIBS lib...] [CORPUS dir])
# A libFuzzer program with TV_FUZZ: the CI runs each one briefly from its
# seed corpus; tools/ci/run-fuzzers.sh reads the list this writes. In the
# other builds with tests, the same target replays its corpus (seeds and
# kept findings) as the test fuzz_replay.NAME.
function(tv_fuzz_target name source)
    cmake_parse_arguments(A "" "CORPUS" "LIBS" ${ARGN})
    set(corpus "${A_CORPUS}")
    if(corpus AND NOT IS_ABSOLUTE "${corpus}")
        set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/${corpus})
    endif()
    if(NOT TV_FUZZ)
        if(TV_TESTS AND corpus)
            add_executable(${name} ${source} ${PROJECT_SOURCE_DIR}/tests/fuzz/replay_main.cpp)
            target_link_libraries(${name} PRIVATE ${A_LIBS})
            add_test(NAME fuzz_replay.${name} COMMAND ${name} ${corpus})
        endif()
        return()
    endif()
    add_executable(${name} ${source})
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(${name} PRIVATE ${A_LIBS})
    set_property(GLOBAL APPEND PROPERTY TV_FUZZ_TARGETS "${name}|$<TARGET_FILE:${name}>|${corpus}")
endfunction()

# tv_benchmark(NAME SOURCE... [LIBS lib...])
function(tv_benchmark name)
    cmake_parse_arguments(A "" "" "LIBS" ${ARGN})
    if(NOT TV_BENCH)
        return()
    endif()
    add_executable(${name} ${A_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark)
endfunction()
