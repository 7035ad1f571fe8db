// Korvane's page glue, run before the game: the save folder in IndexedDB (IDBFS) and the notices
// the page shows. The game calls these through Module.
(function () {
  var save = { dir: null, ready: false, busy: false, again: false, broken: false, told: false };

  function notice(text) {
    if (typeof window !== "undefined" && window.korvaneNotice) window.korvaneNotice(text);
  }
  // Said once: the game plays on, only its progress is not kept.
  function cannotSave(err) {
    save.broken = true;
    if (!save.told) {
      save.told = true;
      console.warn("korvane: the save folder cannot be stored: " + err);
      notice("Progress cannot be saved in this browser (its storage is full or turned off). You can play on, but progress will be lost when the page closes.");
    }
  }

  function persist() {
    if (!save.dir || !save.ready || save.broken) return;
    if (save.busy) {  // one sync at a time; the one asked for meanwhile runs after it
      save.again = true;
      return;
    }
    save.busy = true;
    FS.syncfs(false, function (err) {
      save.busy = false;
      if (err) cannotSave(err);
      if (save.again) {
        save.again = false;
        persist();
      }
    });
  }

  Module.korvaneMountSave = function (dir) {
    save.dir = dir;
    var idb;
    try { idb = typeof indexedDB !== "undefined" && indexedDB; } catch (e) { idb = null; }
    try {
      FS.mkdirTree(dir);
      // Without IndexedDB the folder stays in memory (IDBFS would stop the game).
      if (!idb) throw new Error("this browser keeps no IndexedDB");
      FS.mount(IDBFS, {}, dir);
    } catch (e) {
      save.ready = true;
      cannotSave(e);
      return;
    }
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    FS.syncfs(true, function (err) {
      save.ready = true;
      if (err) cannotSave(err);
    });
  };
  Module.korvaneSaveReady = function () { return save.ready; };
  Module.korvanePersistSave = function (ok) {
    if (!ok) cannotSave("the file could not be written");
    else persist();
  };
  Module.korvaneSaveIdle = function () { return save.ready && !save.busy && !save.again; };
  Module.korvaneEnded = function (why) {
    if (typeof window !== "undefined" && window.korvaneEnded) window.korvaneEnded(why);
  };
  // Leaving the page: whatever is still on its way to storage gets another push.
  if (typeof window !== "undefined") {
    window.addEventListener("pagehide", persist);
    document.addEventListener("visibilitychange", function () { if (document.hidden) persist(); });
  }
})();
