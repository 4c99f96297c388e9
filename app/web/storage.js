// Part of the game's JavaScript (linked in with --pre-js): the data folder in the browser.
// PlayerPrefs keeps its file under $HOME/.local/share/courtside, as on the desktop; here that
// folder is backed by IndexedDB. It is loaded before main runs, and written back whenever the
// game says it changed (PersistentStorage::Flush), one write at a time.
//
// IndexedDB writes in the background (a third of a second here): a tab closed right after a
// change would lose it. So each change is also copied at once, synchronously, into the page's
// localStorage, and a copy there newer than IndexedDB's wins at the next start.
var courtsideDataDir = '/home/web_user/.local/share/courtside';
var courtsideCopyKey = 'courtside-data:';
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdirTree(courtsideDataDir);
  FS.mount(IDBFS, {}, courtsideDataDir);
  addRunDependency('courtside-storage');
  FS.syncfs(true, function (err) {
    if (err) err_('Storage: the saved settings could not be read (' + err + '); starting fresh');
    courtsideRestoreCopies();
    removeRunDependency('courtside-storage');
  });
});

function err_(line) { (Module['printErr'] || console.warn)(line); }

function courtsideFiles() {
  try {
    return FS.readdir(courtsideDataDir).filter(function (n) {
      return n !== '.' && n !== '..' && FS.isFile(FS.stat(courtsideDataDir + '/' + n).mode);
    });
  } catch (e) { return []; }
}

function courtsideToText(bytes) {
  var s = '';
  for (var i = 0; i < bytes.length; i += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  return btoa(s);
}

function courtsideFromText(text) {
  var s = atob(text), bytes = new Uint8Array(s.length);
  for (var i = 0; i < s.length; i++) bytes[i] = s.charCodeAt(i);
  return bytes;
}

// The synchronous copy: every file of the folder with its time of writing. A file gone from
// the folder (a journal SQLite removed) goes from the copy too.
function courtsideCopyNow() {
  try {
    var names = courtsideFiles(), now = Date.now();
    names.forEach(function (n) {
      var bytes = FS.readFile(courtsideDataDir + '/' + n);
      localStorage.setItem(courtsideCopyKey + n, now + ':' + courtsideToText(bytes));
    });
    for (var i = localStorage.length - 1; i >= 0; i--) {
      var k = localStorage.key(i);
      if (k.indexOf(courtsideCopyKey) === 0 && names.indexOf(k.slice(courtsideCopyKey.length)) < 0) localStorage.removeItem(k);
    }
  } catch (e) {
    err_('Storage: no quick copy of the settings (' + e + ')');
  }
}

function courtsideRestoreCopies() {
  try {
    for (var i = 0; i < localStorage.length; i++) {
      var k = localStorage.key(i);
      if (k.indexOf(courtsideCopyKey) !== 0) continue;
      var v = localStorage.getItem(k), at = v.indexOf(':');
      var when = +v.slice(0, at), path = courtsideDataDir + '/' + k.slice(courtsideCopyKey.length);
      var stored = 0;
      try { stored = FS.stat(path).mtime.getTime(); } catch (e) { }
      if (when > stored) FS.writeFile(path, courtsideFromText(v.slice(at + 1)));
    }
  } catch (e) {
    err_('Storage: the quick copy could not be read (' + e + ')');
  }
}

var courtsideSaving = false, courtsideSaveAgain = false, courtsideAskedToKeep = false;
Module['courtsideSaveStorage'] = function () {
  courtsideCopyNow();
  // Once the player has saved something (the consent comes first), the browser is asked not to
  // clear the game's storage when space runs short.
  if (!courtsideAskedToKeep && navigator.storage && navigator.storage.persist) {
    courtsideAskedToKeep = true;
    navigator.storage.persist().then(function (kept) { if (Module['onStorageKept']) Module['onStorageKept'](kept); });
  }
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
