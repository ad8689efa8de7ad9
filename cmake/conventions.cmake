set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Designated initialisers leave fields out on purpose; g++ 12 sees overlaps in std::string that are not there.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(VELMO_SANITIZE)
  add_compile_options(-fsanitize=${VELMO_SANITIZE} -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${VELMO_SANITIZE})
endif()

# velmo_sources(<variable> <folder> [EXCEPT <regex>]): the sources below a folder, without its main.cpp.
function(velmo_sources variable folder)
  cmake_parse_arguments(ARG "" "EXCEPT" "" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "(^|/)main\\.cpp$")
  if(ARG_EXCEPT)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCEPT}")
  endif()
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# velmo_library(<folder> [EXCEPT <regex>] [ON <targets its headers need>] [USES <targets its sources need>])
# makes the library velmo_<last name of the folder>.
function(velmo_library folder)
  cmake_parse_arguments(ARG "" "EXCEPT" "ON;USES" ${ARGN})
  cmake_path(GET folder FILENAME name)
  velmo_sources(sources ${folder} EXCEPT "${ARG_EXCEPT}")
  add_library(velmo_${name} STATIC ${sources})
  target_include_directories(velmo_${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(velmo_${name} PUBLIC ${ARG_ON} PRIVATE ${ARG_USES})
endfunction()

# velmo_program(<name> <folder with its main.cpp> <targets>...)
function(velmo_program name folder)
  add_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
