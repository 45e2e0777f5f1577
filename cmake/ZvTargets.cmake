# Helpers shared by every folder's CMakeLists.

set_property(GLOBAL PROPERTY ZV_PURE_TARGETS "")

# zv_pure_library(name sources...): a static library that must never link Qt,
# directly or through anything it links. zv_check_layering() enforces it.
function(zv_pure_library name)
  add_library(${name} STATIC ${ARGN})
  set_property(TARGET ${name} PROPERTY AUTOMOC OFF)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set_property(GLOBAL APPEND PROPERTY ZV_PURE_TARGETS ${name})
endfunction()

# zv_library(name sources...): a static library that may use Qt.
function(zv_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# zv_test(name SOURCES ... LIBS ...): one GoogleTest runner, each test registered with CTest.
# Tests run with the offscreen Qt platform, so widget tests need no display. Test programs are
# built into the application directory, so they find res/, ding.wav and the tools beside them.
function(zv_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
endfunction()

function(_zv_collect_links target out_var)
  set(seen "${${out_var}}")
  if(NOT TARGET ${target})
    list(APPEND seen ${target})
    set(${out_var} "${seen}" PARENT_SCOPE)
    return()
  endif()
  get_target_property(libs ${target} LINK_LIBRARIES)
  get_target_property(ilibs ${target} INTERFACE_LINK_LIBRARIES)
  foreach(lib IN LISTS libs ilibs)
    if(lib AND NOT lib MATCHES "NOTFOUND$" AND NOT lib IN_LIST seen)
      list(APPEND seen ${lib})
      _zv_collect_links(${lib} seen)
    endif()
  endforeach()
  set(${out_var} "${seen}" PARENT_SCOPE)
endfunction()

# The pure logic (time tags, documents, parsers, geometry, colouring) links no Qt.
function(zv_check_layering)
  get_property(pure GLOBAL PROPERTY ZV_PURE_TARGETS)
  foreach(t IN LISTS pure)
    set(all "")
    _zv_collect_links(${t} all)
    foreach(lib IN LISTS all)
      if(lib MATCHES "Qt")
        message(FATAL_ERROR "${t} must not link Qt, but links ${lib}")
      endif()
    endforeach()
  endforeach()
endfunction()

# zv_add_folders(dirs...): adds each folder, in the order given.
function(zv_add_folders)
  foreach(dir IN LISTS ARGN)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# zv_add_every_subfolder(): adds each subfolder of the current folder that has a CMakeLists.txt
# (the benchmark, fuzz and tool programs, each in a folder of its own).
function(zv_add_every_subfolder)
  file(GLOB subdirs LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(dir IN LISTS subdirs)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# zv_use_fast_allocator(target settings): the program allocates with jemalloc, started with the
# given settings (jemalloc's malloc_conf, such as "thp:always"). Not under the
# sanitizers, which bring their own allocator.
function(zv_use_fast_allocator target settings)
  if(ZV_SANITIZE OR ZV_FUZZ)
    return()
  endif()
  # Linked in: starting the program loads no shared library for it and resolves none of its symbols.
  find_library(ZV_JEMALLOC_STATIC NAMES libjemalloc_pic.a REQUIRED)
  find_package(Threads REQUIRED)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/platform/allocator/allocator_settings.cpp)
  target_compile_definitions(${target} PRIVATE "ZV_ALLOCATOR_SETTINGS=\"${settings}\"")
  target_link_libraries(${target} PRIVATE ${ZV_JEMALLOC_STATIC} Threads::Threads ${CMAKE_DL_LIBS} m)
endfunction()
