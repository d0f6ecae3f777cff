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

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  if (typeof indexedDB === 'undefined') return;
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('saved-game');
  FS.syncfs(true, function (error) {
    if (error) console.warn('lanestrike: warning: the saved game could not be read from the browser\'s storage: ' + error);
    Module.savedGame.lasting = !error;
    removeRunDependency('saved-game');
  });
});

// The page's query as the game's options: "?seed=4&autoplay" is "--seed 4 --autoplay".
Module.arguments = Module.arguments || [];
new URLSearchParams(location.search).forEach(function (value, name) {
  Module.arguments.push('--' + name);
  if (value !== '') Module.arguments.push(value);
});
