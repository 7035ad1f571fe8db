// Korvane's page glue, run before the game: the save folder in IndexedDB (IDBFS), the browser's
// history kept in step with the game's screens, and the notices the page shows. The game calls
// these through Module.
(function () {
  var hasWindow = typeof window !== "undefined";
  // unavailable: no IndexedDB at all (the folder stays in memory); failing: the latest write did
  // not reach storage, and the page says so until one does.
  var save = { dir: null, ready: false, busy: false, again: false, unavailable: false, failing: false };

  function notice(text) {
    if (hasWindow && window.korvaneNotice) window.korvaneNotice(text);
  }
  function noticeDone() {
    if (hasWindow && window.korvaneNoticeDone) window.korvaneNoticeDone();
  }
  // Said once while it lasts: the game plays on, only its progress is not kept.
  function cannotSave(err) {
    if (save.failing) return;
    save.failing = true;
    console.warn("korvane: the save folder cannot be stored: " + err);
    notice("Progress cannot be saved in this browser (its storage is full or turned off). You can play on, but progress will be lost when the page closes.");
  }
  // A write reached storage: saving works again, and the note comes down.
  function saved() {
    if (!save.failing) return;
    save.failing = false;
    console.info("korvane: the save folder is stored again");
    noticeDone();
  }

  function persist() {
    if (!save.dir || !save.ready || save.unavailable) return;
    if (save.busy) {  // one sync at a time; the one asked for meanwhile runs after it
      save.again = true;
      return;
    }
    save.busy = true;
    FS.syncfs(false, function (err) {
      save.busy = false;
      if (err) cannotSave(err);
      else saved();
      if (save.again) {
        save.again = false;
        persist();
      }
    });
  }

  Module.korvaneMountSave = function (dir) {
    if (save.dir === dir) return;  // mounted already, as the page's script started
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
      save.unavailable = true;
      cannotSave(e);
      return;
    }
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
    FS.syncfs(true, function (err) {
      save.ready = true;
      if (err) cannotSave(err);
    });
  };
  // The game's save folder (app/main.cpp). Its read back from IndexedDB starts as soon as the
  // page's script has run, while the game's code and content are still on their way: a fresh
  // profile's storage takes long to open, and the first frame waits for the saved game.
  if (hasWindow) Module.preInit = [].concat(Module.preInit || [], function () { Module.korvaneMountSave("/save"); });
  Module.korvaneSaveReady = function () { return save.ready; };
  Module.korvanePersistSave = function (ok) {
    if (!ok) cannotSave("the file could not be written");
    else persist();
  };
  Module.korvaneSaveIdle = function () { return save.ready && !save.busy && !save.again; };
  Module.korvaneEnded = function (why) {
    if (hasWindow && window.korvaneEnded) window.korvaneEnded(why);
  };

  // The browser's Back goes back one screen, as Escape does on the desktop. While the game is
  // away from its first screen the page keeps one history entry of its own beyond the page's:
  // Back pops it and the game takes Escape; if the game is still away from its first screen
  // afterwards, the entry is put back. On the first screen there is no entry, and Back leaves.
  var nav = { home: true, entry: false, quietPops: 0, started: false };
  Module.korvaneScene = function (name, home) {
    document.body.dataset.scene = name;
    nav.home = home;
    if (!home && !nav.entry) {
      history.pushState({ korvane: "screen" }, "");
      nav.entry = true;
    } else if (home && nav.entry) {
      // Back at the first screen by the game's own way (its home button, Escape): the entry goes.
      nav.entry = false;
      nav.quietPops++;
      history.back();
    }
    if (!nav.started) {
      nav.started = true;
      if (hasWindow && window.korvaneStarted) window.korvaneStarted();
    }
  };
  if (hasWindow) {
    // A reload while the page's entry was the current one: that entry is left behind first.
    if (history.state && history.state.korvane) {
      nav.quietPops++;
      history.back();
    }
    window.addEventListener("popstate", function () {
      if (nav.quietPops > 0) {
        nav.quietPops--;
        return;
      }
      if (!nav.entry) return;
      nav.entry = false;
      if (!nav.home && Module._korvane_back) Module._korvane_back();
    });
    // Leaving the page: whatever is still on its way to storage gets another push.
    window.addEventListener("pagehide", persist);
    // A hidden tab runs no frames (no animation frames come) and plays no sound.
    document.addEventListener("visibilitychange", function () {
      var audio = Module.SDL2 && Module.SDL2.audioContext;
      if (document.hidden) {
        persist();
        if (audio && audio.state === "running") audio.suspend().catch(function () {});
      } else if (audio && audio.state === "suspended") {
        audio.resume().catch(function () {});
      }
    });
  }
})();
