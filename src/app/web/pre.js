// Runs inside the game's module before main(): the stored-data folder lives on IndexedDB.
// SDL_GetPrefPath answers a folder under /libsdl, so that is what is mounted, and loaded before the game
// starts; every save of the game copies it back (hexfitPersist), one copy at a time.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('hexfit-stored-data');
  FS.syncfs(true, function (error) {
    // Without IndexedDB (a private window may refuse it) the game still runs; the data lasts for the visit.
    if (error) console.warn('Stored data could not be loaded: ' + error);
    removeRunDependency('hexfit-stored-data');
  });
});

(function () {
  var running = false;
  var again = false;
  function copy() {
    running = true;
    again = false;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.warn('Stored data could not be written: ' + error);
      if (again) copy();
      else Module.hexfitPersisted = (Module.hexfitPersisted || 0) + 1;
    });
  }
  // Whether a copy is under way (the tests wait for the last save to reach IndexedDB).
  Module.hexfitPersisting = function () { return running; };
  Module.hexfitPersist = function () {
    if (running) again = true;
    else copy();
  };
})();
