// The saved game's file system. /save is kept in the browser's IndexedDB: it is read in before the game
// starts (main waits for it) and written back whenever the game has committed a write. A browser that keeps
// nothing (storage turned off, a private window that refuses it) still runs the game, with its progress in
// memory: `lasting` says which.
Module.savedGame = {
  lasting: false,
  writing: false,   // a write-back under way
  again: false,     // another asked for while it runs
  written: 0,       // write-backs finished, for the page's test
  flush: function () {
    var saved = Module.savedGame;
    if (!saved.lasting) return;
    if (saved.writing) { saved.again = true; return; }
    saved.writing = true;
    FS.syncfs(false, function (error) {
      saved.writing = false;
      saved.written++;
      if (error) console.warn('lanestrike: warning: the saved game could not be written to the browser\'s storage: ' + error);
      if (saved.again) { saved.again = false; saved.flush(); }
    });
  },
  idle: function () { return !Module.savedGame.writing && !Module.savedGame.again; }
};

// One copy of the game at a time keeps the saved game: two tabs would each keep their own copy, and the one
// written back last would wipe the other's progress (the desktop locks its data folder for the same reason).
// The first tab holds a lock for its life; another one says so and waits, and starts, reading the saved game
// as the first one left it, once that one is closed.
function whenOnlyCopy(start) {
  if (!(navigator.locks && navigator.locks.request)) {
    console.warn('lanestrike: warning: this browser cannot tell whether the game is open in another tab; ' +
                 'do not play it in two tabs at once');
    start();
    return;
  }
  var notice = document.getElementById('elsewhere');
  var saying = setTimeout(function () { if (notice) notice.style.display = 'flex'; }, 500);
  navigator.locks.request('lanestrike-saved-game', function () {
    clearTimeout(saying);
    if (notice) notice.style.display = 'none';
    start();
    return new Promise(function () {});   // held until the page goes
  });
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  addRunDependency('saved-game');
  whenOnlyCopy(function () {
    if (typeof indexedDB === 'undefined') {
      removeRunDependency('saved-game');
      return;
    }
    FS.mount(IDBFS, {}, '/save');
    FS.syncfs(true, function (error) {
      if (error) console.warn('lanestrike: warning: the saved game could not be read from the browser\'s storage: ' + error);
      Module.savedGame.lasting = !error;
      removeRunDependency('saved-game');
    });
  });
});

// The page's query as the game's options: "?seed=4&autoplay" is "--seed 4 --autoplay".
Module.arguments = Module.arguments || [];
new URLSearchParams(location.search).forEach(function (value, name) {
  Module.arguments.push('--' + name);
  if (value !== '') Module.arguments.push(value);
});
