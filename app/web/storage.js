// Part of the game's JavaScript (linked in with --pre-js): the data folder in the browser.
// PlayerPrefs keeps its file under $HOME/.local/share/courtside, as on the desktop; here that
// folder is backed by IndexedDB. It is loaded before main runs, and written back whenever the
// game says it changed (PersistentStorage::Flush), one write at a time.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var dir = '/home/web_user/.local/share/courtside';
  FS.mkdirTree(dir);
  FS.mount(IDBFS, {}, dir);
  addRunDependency('courtside-storage');
  FS.syncfs(true, function (err) {
    if (err) err_('Storage: the saved settings could not be read (' + err + '); starting fresh');
    removeRunDependency('courtside-storage');
  });
});

var courtsideSaving = false, courtsideSaveAgain = false;
function err_(line) { (Module['printErr'] || console.warn)(line); }
Module['courtsideSaveStorage'] = function () {
  if (courtsideSaving) {
    courtsideSaveAgain = true;
    return;
  }
  courtsideSaving = true;
  FS.syncfs(false, function (err) {
    courtsideSaving = false;
    if (err) err_('Storage: the settings could not be saved in the browser (' + err + ')');
    if (Module['onStorageSaved']) Module['onStorageSaved'](!err);
    if (courtsideSaveAgain) {
      courtsideSaveAgain = false;
      Module['courtsideSaveStorage']();
    }
  });
};
