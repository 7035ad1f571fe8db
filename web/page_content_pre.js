// The page's save glue, as web/page_content.cpp runs the game in Node.js: the save folder is a
// plain folder there, and a write needs no syncing.
Module.korvaneMountSave = function () {};
Module.korvaneSaveReady = function () { return true; };
Module.korvanePersistSave = function () {};
