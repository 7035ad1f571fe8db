# The content the page loads after its first frame (content.data, unpacked by content.js): every
# content file but the hints page and those the first frame's package holds (FIRST, copied out by
# page_content), so that each file is in the page's file system once.
file(GLOB_RECURSE first RELATIVE ${FIRST} ${FIRST}/*)
set(excluded ${SRC}/content/hints.html)
foreach(f ${first})
  list(APPEND excluded ${SRC}/content/${f})
endforeach()
execute_process(COMMAND python3 ${PACKAGER} ${OUT}/content.data --preload ${SRC}/content@/content
                        --exclude ${excluded} --js-output=${OUT}/content.js
                WORKING_DIRECTORY ${OUT} RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the content loaded after the first frame could not be packed")
endif()
