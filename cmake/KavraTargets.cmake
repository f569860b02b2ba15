# Helpers shared by every deliverable: one place for output folders, visibility,
# warnings and test registration.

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

function(kavra_add_subdirectories layer)
  file(GLOB children LIST_DIRECTORIES true "${CMAKE_CURRENT_SOURCE_DIR}/${layer}/*")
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
  if(KAVRA_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=${KAVRA_SANITIZE} -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=${KAVRA_SANITIZE})
  endif()
endfunction()

# kavra_add_library(<Name> [SHARED|STATIC|MODULE] SOURCES ... [PUBLIC_LINK ...] [PRIVATE_LINK ...])
# A shared library file is named exactly as the deliverable (no "lib" prefix), linked
# with -Bsymbolic so that same-named symbols of two libraries never cross.
function(kavra_add_library name)
  cmake_parse_arguments(A "SHARED;STATIC;MODULE" "" "SOURCES;PUBLIC_LINK;PRIVATE_LINK;INCLUDE" ${ARGN})
  set(kind SHARED)
  if(A_STATIC)
    set(kind STATIC)
  elseif(A_MODULE)
    set(kind MODULE)
  endif()
  add_library(${name} ${kind} ${A_SOURCES})
  if(NOT kind STREQUAL "STATIC")
    set_target_properties(${name} PROPERTIES PREFIX "")
    target_link_options(${name} PRIVATE -Wl,-Bsymbolic -Wl,--no-undefined)
  endif()
  if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/include")
    target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}/include")
  endif()
  target_include_directories(${name} PRIVATE "${CMAKE_CURRENT_SOURCE_DIR}/src" ${A_INCLUDE})
  target_link_libraries(${name} PUBLIC ${A_PUBLIC_LINK} PRIVATE ${A_PRIVATE_LINK})
  kavra_common_options(${name})
endfunction()

# kavra_add_program(<Name> SOURCES ... [LINK ...])
function(kavra_add_program name)
  cmake_parse_arguments(A "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LINK})
  target_link_options(${name} PRIVATE -Wl,--export-dynamic)
  kavra_common_options(${name})
endfunction()

# kavra_add_tests(<Deliverable> SOURCES ... [LINK ...])
# Builds <Deliverable>Tests and registers its tests with CTest as "<Deliverable>.<Suite>.<Case>".
function(kavra_add_tests deliverable)
  if(NOT KAVRA_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(A "" "TIMEOUT" "SOURCES;LINK;ENVIRONMENT" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 120)
  endif()
  set(target ${deliverable}Tests)
  add_executable(${target} ${A_SOURCES})
  target_link_libraries(${target} PRIVATE ${A_LINK} KavraTestMain Threads::Threads)
  target_compile_definitions(${target} PRIVATE
    KAVRA_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    KAVRA_BIN_DIR="${KAVRA_BIN_DIR}")
  kavra_common_options(${target})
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
