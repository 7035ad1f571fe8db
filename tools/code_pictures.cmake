# Lists every picture the game's code names as a whole string literal ("sprSafeDoorOpen"), with
# the file and line naming it, so that the game checks at load that each one is there.
#   cmake -DSOURCE_DIR=... -DOUTPUT=... -P tools/code_pictures.cmake
cmake_minimum_required(VERSION 3.20)
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}"
  "${SOURCE_DIR}/app/*.cpp" "${SOURCE_DIR}/core/*.cpp" "${SOURCE_DIR}/flow/*.cpp" "${SOURCE_DIR}/levels/*.cpp"
  "${SOURCE_DIR}/app/*.h" "${SOURCE_DIR}/core/*.h" "${SOURCE_DIR}/flow/*.h" "${SOURCE_DIR}/levels/*.h")
list(SORT sources)
set(rows "")
foreach(source IN LISTS sources)
  file(READ "${SOURCE_DIR}/${source}" text)
  set(line 1)
  set(rest "${text}")
  while(TRUE)
    string(REGEX MATCH "\"spr[A-Za-z0-9_]+\"" literal "${rest}")
    if(literal STREQUAL "")
      break()
    endif()
    string(FIND "${rest}" "${literal}" at)
    string(SUBSTRING "${rest}" 0 ${at} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks count)
    math(EXPR line "${line} + ${count}")
    string(LENGTH "${literal}" length)
    math(EXPR next "${at} + ${length}")
    string(SUBSTRING "${rest}" ${next} -1 rest)
    string(APPEND rows "    {${literal}, \"${source}\", ${line}},\n")
  endwhile()
endforeach()
set(code "// Made by tools/code_pictures.cmake from the game's sources; do not edit.
#include \"app/code_pictures.h\"

namespace korvane {

const std::vector<NamedPicture>& picturesNamedInCode() {
  static const std::vector<NamedPicture> named = {
${rows}  };
  return named;
}

}  // namespace korvane
")
# Written only when it changes, so that nothing is built again for an edit that names no picture.
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL code)
  file(WRITE "${OUTPUT}" "${code}")
endif()
