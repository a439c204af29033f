// The page's side of the game (linked in front of the generated loader).
// The save folder /save lives in memory and is mirrored to IndexedDB: read back before the game
// starts, written after every change the game makes (the game waits for it between frames), and
// again when the page is hidden or closed.
// Options of the game may follow in the page's address: ?arg=--lang&arg=1 (developers, tests).
Module.arguments = ["--data-dir", "/save", "--assets", "/game/assets", "--font", "/game/font.ttf"].concat(
  Module.arguments || [], new URLSearchParams(location.search).getAll("arg"));

Module.gridslideSave = {
  refused: false,
  dirty: false,
  flush: function(done) {
    var save = Module.gridslideSave;
    save.dirty = false;
    FS.syncfs(false, function(error) {
      if (error) console.warn("gridslide: the save was not stored: " + error);
      var quota = error && /quota/i.test(String(error && (error.name || error)));
      done(error ? (quota ? 2 : 1) : 0);
    });
  },
};

// Notes every change under /save, so that the game knows when a flush is due.
function gridslideWatchSaveFolder() {
  var inSave = function(target) {
    var path = typeof target === "string" ? target
             : typeof target === "number" ? (FS.getStream(target) || {}).path
             : target && target.path;
    return typeof path === "string" && (path === "/save" || path.indexOf("/save/") === 0);
  };
  ["write", "truncate", "ftruncate", "unlink", "rename", "rmdir", "mkdir", "mknod", "symlink"].forEach(
    function(name) {
      var original = FS[name];
      FS[name] = function(target, second) {
        if (inSave(target) || (name === "rename" && inSave(second))) Module.gridslideSave.dirty = true;
        return original.apply(this, arguments);
      };
    });
}

Module.preRun = (Module.preRun || []).concat([function() {
  FS.mkdir("/save");
  // Without IndexedDB at all this emscripten's IDBFS aborts the program instead of reporting it.
  if (typeof indexedDB === "undefined" || !indexedDB) {
    console.warn("gridslide: this browser has no IndexedDB; the game is not saved");
    Module.gridslideSave.refused = true;
    return;
  }
  try {
    FS.mount(IDBFS, {}, "/save");
  } catch (error) {
    Module.gridslideSave.refused = true;
    return;
  }
  addRunDependency("gridslide-save");
  FS.syncfs(true, function(error) {
    if (error) {
      console.warn("gridslide: the browser refuses storage: " + error);
      Module.gridslideSave.refused = true;
    } else {
      gridslideWatchSaveFolder();
    }
    removeRunDependency("gridslide-save");
  });
}]);

function gridslideStoreNow() {
  if (!Module.gridslideSave.refused) Module.gridslideSave.flush(function() {});
}
document.addEventListener("visibilitychange", function() {
  if (document.visibilityState === "hidden") gridslideStoreNow();
});
window.addEventListener("pagehide", gridslideStoreNow);

// Frames run, and the time the game took for each of the last thousand (for the figures).
Module.gridslideFrames = 0;
Module.gridslideFrameTimes = [];
Module.gridslideFrameDrawn = function(milliseconds) {
  Module.gridslideFrameTimes.push(milliseconds);
  if (Module.gridslideFrameTimes.length > 1000) Module.gridslideFrameTimes.shift();
  if (Module.gridslideFrames++ === 0) {
    Module.firstFrameAt = performance.now();
    if (Module.onFirstFrame) Module.onFirstFrame();
  }
};
Module.gridslideEnded = function(message) {
  gridslideStoreNow();
  if (Module.onGameEnded) Module.onGameEnded(message);
};
