# The few kinds of target that the tree is made of, and the options they share.

# The program directory: everything a dealer needs, and nothing else.
set(ZARN_BIN_DIR ${CMAKE_BINARY_DIR}/bin)
# It is installed as it is, and so needs a prefix of its own.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set_property(CACHE CMAKE_INSTALL_PREFIX PROPERTY VALUE /opt/zarn)
endif()

# All that lies there, in two parts for the tests to depend on.
add_custom_target(programs)
add_custom_target(data_files)

# Tables leave out the fields whose defaults suit them, hence the one exception.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wno-missing-field-initializers)
# GCC 12 sees overlaps that are not there when it optimises the joining of strings.
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
if(ZARN_CHECKED)
  add_compile_options(-Werror -fsanitize=address,undefined -fno-sanitize-recover=all)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
else()
  # With the C++ library linked in, a program starts sooner, needs less memory, and runs on a
  # machine that has another version of it.
  include(CheckLinkerFlag)
  check_linker_flag(CXX -static-libstdc++ ZARN_HAS_STATIC_LIBRARY)
  if(ZARN_HAS_STATIC_LIBRARY)
    add_link_options(-static-libstdc++ -static-libgcc LINKER:--gc-sections)
  endif()
endif()

# zarn_library(NAME [LIBRARY...]): the sources in and below this folder, except main.cpp.
function(zarn_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# zarn_program(NAME LIBRARY): this folder's main.cpp, delivered under NAME.
function(zarn_program name library)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${library})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ZARN_BIN_DIR})
  add_dependencies(programs ${name})
  install(TARGETS ${name} RUNTIME DESTINATION .)
endfunction()

# zarn_data_file(NAME [EDITABLE] SOURCE...): the files below data/, joined and delivered under NAME.
# An EDITABLE file is the dealer's once it is installed: the next installation leaves it alone.
function(zarn_data_file name)
  cmake_parse_arguments(PARSE_ARGV 1 file EDITABLE "" "")
  list(TRANSFORM file_UNPARSED_ARGUMENTS PREPEND ${PROJECT_SOURCE_DIR}/data/ OUTPUT_VARIABLE sources)
  add_custom_command(
    OUTPUT ${ZARN_BIN_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZARN_BIN_DIR}
    COMMAND ${CMAKE_COMMAND} -E cat ${sources} > ${ZARN_BIN_DIR}/${name}
    DEPENDS ${sources})
  add_custom_target(data_${name} ALL DEPENDS ${ZARN_BIN_DIR}/${name})
  add_dependencies(data_files data_${name})
  if(file_EDITABLE)
    install(CODE "
      if(NOT EXISTS \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${name}\")
        file(INSTALL \"${ZARN_BIN_DIR}/${name}\" DESTINATION \"\${CMAKE_INSTALL_PREFIX}\")
      endif()")
  else()
    install(FILES ${ZARN_BIN_DIR}/${name} DESTINATION .)
  endif()
endfunction()
