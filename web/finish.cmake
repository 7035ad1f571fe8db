# After the link: the files served beside the game, and the service worker with this build's
# version, so that a new build replaces the cache of the old one.
file(COPY ${SRC}/web/manifest.webmanifest ${SRC}/web/icons DESTINATION ${OUT})
file(COPY ${SRC}/content/hints.html DESTINATION ${OUT})
set(files index.html index.js index.wasm index.data hints.html manifest.webmanifest
    icons/icon-192.png icons/icon-512.png)
set(sum "")
foreach(f ${files})
  file(SHA256 ${OUT}/${f} h)
  string(APPEND sum "${h}")
endforeach()
string(SHA256 version "${sum}")
string(SUBSTRING "${version}" 0 16 KORVANE_WEB_VERSION)
list(TRANSFORM files PREPEND "\"./")
list(TRANSFORM files APPEND "\"")
string(JOIN ", " KORVANE_WEB_FILES ${files})
configure_file(${SRC}/web/sw.js.in ${OUT}/sw.js @ONLY)
