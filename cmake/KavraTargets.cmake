# Helpers shared by every deliverable: one place for output folders, visibility,
# warnings, batched compilation and test registration.

# Programs and modules land in one program folder, so that a module named in
# configuration ("QuorixNetChannel.dll") is found beside the programs.
set(KAVRA_BIN_DIR "${CMAKE_BINARY_DIR}/bin")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${KAVRA_BIN_DIR}")
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY "${KAVRA_BIN_DIR}")
set(CMAKE_ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/lib")
set(CMAKE_BUILD_RPATH "${KAVRA_BIN_DIR}")
set(CMAKE_INSTALL_RPATH "$ORIGIN")

set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

# Batched ("unity") compilation: the C++ sources of a target are compiled a batch at a
# time, so that the Qt, standard and test headers are read once a batch instead of once a
# file; a clean build takes about a third of the time. On by default; a developer who
# rebuilds after small changes turns it off (KAVRA_FILE_BY_FILE=1 in the scripts), so that
# one changed file recompiles alone. Batches of 300 kB compile the chart libraries and their
# tests in about a tenth less time than batches of 150 kB (486 against 540 CPU-seconds side
# by side); a batch then holds more files, so two files of one target must not define the
# same file-local name.
option(KAVRA_UNITY_BUILD "Compile the sources of each target in batches" ON)
set(KAVRA_UNITY_BATCH_BYTES 300000 CACHE STRING "Source bytes a unity batch holds at the most")

# Each deliverable folder of a layer. The folder list is checked again at every build, so
# that a deliverable that a pull brought is configured and built without a new configure.
function(kavra_add_subdirectories layer)
  file(GLOB children LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*")
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY "${child}" AND EXISTS "${child}/CMakeLists.txt")
      add_subdirectory("${child}")
    endif()
  endforeach()
endfunction()

function(kavra_common_options target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
  # A reference or view that outlives its object, the simple cases: clang's -Wdangling family
  # (a braced list or a temporary bound to a reference or view past its statement), GCC's
  # pointer to a local. A pointer a function returns into a temporary argument and read after
  # the statement passes both (GCC 12, clang 14); the sanitizer build (scripts/sanitize.sh)
  # reports it as a heap use after free when a test reaches it.
  target_compile_options(${target} PRIVATE
    $<$<COMPILE_LANG_AND_ID:CXX,Clang>:-Werror=dangling>
    $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Werror=dangling-pointer>)
  if(KAVRA_UNITY_BUILD)
    # In a batch every source is an included file, for which GCC warns about each class
    # that derives from one in an anonymous namespace (every fixture's tests).
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANG_AND_ID:CXX,GNU>:-Wno-subobject-linkage>)
  endif()
  if(KAVRA_SANITIZE)
    set(sanitize -fsanitize=${KAVRA_SANITIZE})
    if(KAVRA_SANITIZE MATCHES "undefined")
      # The vptr check needs the type information of classes that hidden visibility keeps
      # inside their library; every other check stops the program at its first report, so
      # that a report fails the test instead of scrolling past. The null-argument check goes
      # on after a report, so that the one that scripts/ubsan.supp names in Qt's own headers
      # can be suppressed (only a check that goes on can be); any other is written to the
      # report folder, which fails scripts/sanitize.sh.
      list(APPEND sanitize -fno-sanitize=vptr -fno-sanitize-recover=undefined -fsanitize-recover=nonnull-attribute)
    endif()
    target_compile_options(${target} PRIVATE ${sanitize} -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE ${sanitize})
  endif()
endfunction()

# kavra_sanitizer_preload(<out-var>)
# "LD_PRELOAD=<runtimes>" for the environment of a test that starts an outside program which
# loads one of our sanitized modules (python3 importing PyAnalysis): the runtimes must be
# the first libraries of that process. Empty without sanitizers or with a compiler whose
# runtimes are linked into programs only.
function(kavra_sanitizer_preload out)
  set(preload "")
  if(KAVRA_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    set(runtimes "")
    foreach(name address:asan undefined:ubsan thread:tsan)
      string(REPLACE ":" ";" pair "${name}")
      list(GET pair 0 sanitizer)
      list(GET pair 1 library)
      if(KAVRA_SANITIZE MATCHES "${sanitizer}")
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=lib${library}.so
          OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
        list(APPEND runtimes "${path}")
      endif()
    endforeach()
    list(JOIN runtimes ":" joined)
    set(preload "LD_PRELOAD=${joined}")
  endif()
  set(${out} "${preload}" PARENT_SCOPE)
endfunction()

# kavra_test_code_options(<target> [HEAVY_CHECKS])
# A test or replay program's own code (fixtures, drivers, checks) runs once a test: it is
# compiled at -O0, which builds in seven eighths of the time of -Og (measured batch by
# batch) and in about two thirds of -O1's, while the product code it tests is linked from
# the libraries as users run it. HEAVY_CHECKS keeps -Og for tests whose checks compute
# reference values themselves (a definition over a million bars ran four times slower
# at -O0).
function(kavra_test_code_options target)
  cmake_parse_arguments(A "HEAVY_CHECKS" "" "" ${ARGN})
  if(A_HEAVY_CHECKS)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-Og>)
  else()
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O0>)
  endif()
endfunction()

# kavra_unity_sources(<out-var> <target> <sources...>)
# The sources to compile for the target. With KAVRA_UNITY_BUILD the C++ sources of the
# source tree are grouped in order into batch files of at most KAVRA_UNITY_BATCH_BYTES;
# each batch includes its sources by their path relative to the batch file, so that the
# batch files read the same in every checkout (and ccache shares their results between
# checkouts). Headers and sources outside the source tree pass unchanged.
function(kavra_unity_sources out target)
  set(result)
  set(batch)
  set(bytes 0)
  set(index 0)
  set(folder "${CMAKE_CURRENT_BINARY_DIR}/unity")
  macro(kavra_flush_batch)
    if(batch)
      set(content "// Generated: one compilation of several sources of ${target}.\n")
      foreach(included ${batch})
        file(RELATIVE_PATH relative "${folder}" "${included}")
        string(APPEND content "#include \"${relative}\"\n")
      endforeach()
      set(batch_file "${folder}/${target}_${index}.cpp")
      file(CONFIGURE OUTPUT "${batch_file}" CONTENT "${content}" @ONLY)
      list(APPEND result "${batch_file}")
      math(EXPR index "${index} + 1")
      set(batch)
      set(bytes 0)
    endif()
  endmacro()
  foreach(source ${ARGN})
    get_filename_component(path "${source}" ABSOLUTE)
    file(RELATIVE_PATH from_root "${CMAKE_SOURCE_DIR}" "${path}")
    if(NOT KAVRA_UNITY_BUILD OR NOT path MATCHES "\\.cpp$" OR from_root MATCHES "^\\.\\./")
      list(APPEND result "${source}")
      continue()
    endif()
    file(SIZE "${path}" size)
    math(EXPR after "${bytes} + ${size}")
    if(batch AND after GREATER KAVRA_UNITY_BATCH_BYTES)
      kavra_flush_batch()
    endif()
    list(APPEND batch "${path}")
    math(EXPR bytes "${bytes} + ${size}")
  endforeach()
  kavra_flush_batch()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# kavra_add_library(<Name> [SHARED|STATIC|MODULE] SOURCES ... [INTERNAL ...]
#                   [PUBLIC_LINK ...] [PRIVATE_LINK ...] [INCLUDE ...])
# A shared library file is named exactly as the deliverable (no "lib" prefix), linked
# with -Bsymbolic so that same-named symbols of two libraries never cross.
# INTERNAL sources are part of the library and are compiled once into the object library
# <Name>Internals, which a test program links when it needs its own copy of classes the
# library does not export.
function(kavra_add_library name)
  cmake_parse_arguments(A "SHARED;STATIC;MODULE" "" "SOURCES;INTERNAL;PUBLIC_LINK;PRIVATE_LINK;INCLUDE" ${ARGN})
  set(kind SHARED)
  if(A_STATIC)
    set(kind STATIC)
  elseif(A_MODULE)
    set(kind MODULE)
  endif()
  set(targets ${name})
  if(A_INTERNAL)
    list(REMOVE_ITEM A_SOURCES ${A_INTERNAL})
    kavra_unity_sources(internal_sources ${name}Internals ${A_INTERNAL})
    add_library(${name}Internals OBJECT ${internal_sources})
    list(APPEND targets ${name}Internals)
  endif()
  kavra_unity_sources(sources ${name} ${A_SOURCES})
  add_library(${name} ${kind} ${sources})
  if(A_INTERNAL)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:${name}Internals>)
  endif()
  if(NOT kind STREQUAL "STATIC")
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic)
    # clang links its sanitizer runtimes into programs only: a sanitized library finds
    # them when it is loaded.
    if(NOT (KAVRA_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
      target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
  endif()
  foreach(target ${targets})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/include")
      target_include_directories(${target} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/include")
    endif()
    target_include_directories(${target} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/src" ${A_INCLUDE})
    target_link_libraries(${target} PUBLIC ${A_PUBLIC_LINK} PRIVATE ${A_PRIVATE_LINK})
    kavra_common_options(${target})
  endforeach()
endfunction()

# kavra_add_program(<Name> SOURCES ... [LINK ...])
function(kavra_add_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LINK" ${ARGN})
  kavra_unity_sources(sources ${name} ${A_SOURCES})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${A_LINK})
  target_link_options(${name} PRIVATE -Wl,--export-dynamic)
  kavra_common_options(${name})
endfunction()

# kavra_build_paths(<target>)
# Gives a test or benchmark program the folders of its build (testing/BuildPaths): the
# folder of the calling CMakeLists.txt, the program folder and the source root. They are
# written into one small C file of the program, the only compiled file that names them.
function(kavra_build_paths target)
  set(folders)
  foreach(folder "${CMAKE_CURRENT_SOURCE_DIR}" "${KAVRA_BIN_DIR}" "${CMAKE_SOURCE_DIR}")
    string(REPLACE "\\" "\\\\" folder "${folder}")
    string(REPLACE "\"" "\\\"" folder "${folder}")
    list(APPEND folders "${folder}")
  endforeach()
  list(GET folders 0 source_dir)
  list(GET folders 1 program_dir)
  list(GET folders 2 source_root)
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${target}_BuildPaths.c")
  file(CONFIGURE OUTPUT "${file}" CONTENT
"/* Generated: the folders of ${target}'s build. */
const char kavraBuildSourceDir[] = \"@source_dir@\";
const char kavraBuildProgramDir[] = \"@program_dir@\";
const char kavraBuildSourceRoot[] = \"@source_root@\";
" @ONLY)
  target_sources(${target} PRIVATE "${file}")
  target_link_libraries(${target} PRIVATE KavraBuildPaths)
endfunction()

# kavra_add_tests(<Deliverable> SOURCES ... [LINK ...] [HEAVY_CHECKS])
# Builds <Deliverable>Tests and registers its tests with CTest as "<Deliverable>.<Suite>.<Case>";
# HEAVY_CHECKS as kavra_test_code_options takes it.
function(kavra_add_tests deliverable)
  if(NOT KAVRA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "HEAVY_CHECKS" "TIMEOUT" "SOURCES;LINK;ENVIRONMENT" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  if(KAVRA_SANITIZE)
    # Instrumented code at -O1 runs several times slower than the users' build.
    math(EXPR A_TIMEOUT "${A_TIMEOUT} * 4")
  endif()
  set(target ${deliverable}Tests)
  kavra_unity_sources(sources ${target} ${A_SOURCES})
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${A_LINK} KavraTestMain Threads::Threads)
  kavra_build_paths(${target})
  kavra_common_options(${target})
  if(A_HEAVY_CHECKS)
    kavra_test_code_options(${target} HEAVY_CHECKS)
  else()
    kavra_test_code_options(${target})
  endif()
  gtest_discover_tests(${target}
    TEST_PREFIX "${deliverable}."
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${A_TIMEOUT})
  # The environment is a list, which the discovery step would split into separate property
  # names; a test file read after the discovered tests sets it whole.
  set(environment QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ${A_ENVIRONMENT})
  set(environment_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_environment.cmake")
  file(WRITE "${environment_file}"
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES ENVIRONMENT [==[${environment}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${environment_file}")
endfunction()
