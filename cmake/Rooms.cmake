# Includes are written from the project's root ("engine/core/Ref.h"), but the root is never an include folder.
# A target is given a folder that holds only a link to its own room, and hands that on to whatever links it. So an
# include that points the wrong way is not found.
function(open_room target room)
  set(door "${PROJECT_BINARY_DIR}/rooms/${target}")
  cmake_path(GET room PARENT_PATH parent)
  file(MAKE_DIRECTORY "${door}/${parent}")
  file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${room}" "${door}/${room}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${door}")
endfunction()

# Every source file under the current folder, or under the folders given.
function(find_sources result)
  set(patterns ${ARGN})
  if(NOT patterns)
    set(patterns "${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  list(TRANSFORM patterns APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()
