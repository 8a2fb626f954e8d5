// Runs inside the game's module before main(): the stored-data folder lives on IndexedDB.
// SDL_GetPrefPath answers a folder under /libsdl, so that is what is mounted, and loaded before the game
// starts; every save of the game copies it back (hexfitPersist), one copy at a time.
// Without a working IndexedDB (none at all, refused in a private window or a cross-site frame, failing or
// full) the folder stays in memory: the game plays, and Module.hexfitStorageKept tells it that nothing lasts.
Module.hexfitStorageKept = false;
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/libsdl');
  var available = false;
  try {
    available = typeof indexedDB !== 'undefined' && !!indexedDB;
  } catch (error) {
    // Reading the property itself throws where the browser forbids storage.
  }
  if (!available) {
    console.warn('Stored data cannot be kept: this browser offers no IndexedDB here');
    return;
  }
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('hexfit-stored-data');
  function loaded(error) {
    // A folder that could not be read is never written over: whatever it holds is kept for a later visit.
    if (error) console.warn('Stored data could not be loaded, so nothing is kept this visit: ' + error);
    Module.hexfitStorageKept = !error;
    Module.hexfitStorageLoaded = !error;
    removeRunDependency('hexfit-stored-data');
  }
  try {
    FS.syncfs(true, loaded);
  } catch (error) {
    loaded(error);
  }
});

(function () {
  var running = false;
  var again = false;
  function copied(error) {
    running = false;
    if (error) console.warn('Stored data could not be written: ' + error);
    Module.hexfitStorageKept = !error;
    if (again) copy();
    else Module.hexfitPersisted = (Module.hexfitPersisted || 0) + 1;
  }
  function copy() {
    running = true;
    again = false;
    try {
      FS.syncfs(false, copied);
    } catch (error) {
      copied(error);
    }
  }
  // Whether a copy is under way (the tests wait for the last save to reach IndexedDB).
  Module.hexfitPersisting = function () { return running; };
  Module.hexfitPersist = function () {
    if (!Module.hexfitStorageLoaded) return;
    if (running) again = true;
    else copy();
  };
})();

// Files of the game's data the page is still bringing (their paths): the game waits for them quietly.
Module.hexfitComing = Module.hexfitComing || {};
// A file of the game's data that the page brought itself (before the start, or later).
Module.hexfitAddFile = function (path, bytes) {
  FS.mkdirTree(path.slice(0, path.lastIndexOf('/')));
  FS.writeFile(path, bytes);
  delete Module.hexfitComing[path];
};
