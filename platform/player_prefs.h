#pragma once
// The key-value preference store: integers, floats and texts by key, each read with a default
// for a missing key. Backed by one SQLite file; every set is committed at once, and the sets of
// a Batch land together.
#include <cfloat>
#include <cstddef>
#include <functional>
#include <string>

class PlayerPrefs {
public:
    // Opens (or creates) the store at this file.
    // - A damaged file (not a database, failing SQLite's integrity check, or a database that is
    //   not ours) is set aside beside itself byte for byte, and a fresh store starts with every
    //   key that could still be read from it.
    // - A file held by another copy of the game (busy or locked past the wait) is never set
    //   aside: its values are read, the store runs in memory, and what this run changes is
    //   written to the file as soon as it is free again (at a later set, Poll or Close).
    // - A read-only file (no write permission in its mode, even for root) is read and left
    //   untouched, no journal files included.
    // - A store of another layout (a view, other columns, triggers) is set aside as a damaged
    //   file is; a path that is not a regular file is never opened.
    // - With no file at all the store lives in memory for this run.
    // One log line says which of these happened.
    static void Open(const std::string& path);
    // A store that lives only for this run: simulations and tests leave no trace.
    static void OpenInMemory();
    // The default location: $XDG_DATA_HOME/courtside, else ~/.local/share/courtside, else the
    // working folder (the log says so).
    static std::string DefaultDirectory();
    // Writes what is still waiting for the file (waiting a moment if it is busy), then closes.
    static void Close();
    static bool isOpen();
    // True when reads and writes go to memory, not to a file (no file, or the file is held).
    static bool inMemory();
    // True while changes of this run wait to be written to the file.
    static bool savePending();
    // Tries, at most once a second, to write what waits for the file, without waiting for it;
    // cheap when nothing waits.
    static void Poll();
    // One short line for the player while progress cannot be saved (the file is held by another
    // copy, the disk is full, the file is read-only, or it was damaged and kept aside), saying
    // what happened and what is kept; "" when all is well. The version changes with the text.
    static const std::string& SaveNotice();
    static int SaveNoticeVersion();
    // Called after every commit that reached the file (tests stop there to see what a kill at
    // that moment would leave).
    static void SetCommitObserver(std::function<void()> observer);

    // Every read checks the stored value (StoredValueCheck): a number that is NaN reads as the
    // default, one outside the range as the nearest end; a text loses broken UTF-8 and control
    // characters and is cut to its length. The plain forms check against the type's range.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static int GetInt(const std::string& key, int defaultValue, int min, int max);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static float GetFloat(const std::string& key, float defaultValue, float min, float max);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static std::string GetString(const std::string& key, const std::string& defaultValue, size_t maxChars);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    // Adds to the stored float (defaultValue when it holds no number) inside the write itself,
    // so what another copy of the game added meanwhile is kept; while the file is held the
    // addition waits as an addition, never as a total read earlier. Gold and counters use it.
    // The stored value counts as the nearest end of [min, max] when outside it, as GetFloat with
    // that range reads it.
    static void AddFloat(const std::string& key, float delta, float defaultValue, float min, float max);
    static void AddInt(const std::string& key, int delta, int defaultValue, int min, int max);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Groups related sets: from construction to destruction they are one transaction, so a
    // crash leaves all of them or none. Batches nest; the outermost one commits.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    // The longest plain text read back (longer stored texts are cut).
    static constexpr size_t MaxTextChars = 1024;
};
