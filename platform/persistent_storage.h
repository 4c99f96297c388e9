#pragma once
// Makes what the game wrote under its data folder last beyond this run. On the desktop the file
// is on disk already. In the browser the data folder lives in the page's memory, loaded from
// the browser's storage (IndexedDB) before the game starts; Flush writes it back, so settings
// survive a reload. The writing is the browser's, in the background; calls made meanwhile are
// folded into one more write.
class PersistentStorage {
public:
    static void Flush();
};
