#pragma once
// The key-value preference store: integers, floats and texts by key, each read with a default
// for a missing key. Backed by one SQLite file; every set is committed at once, and the sets of
// a Batch land together.
#include <cstddef>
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
    // - A read-only file is read and left untouched, no journal files included.
    // - With no file at all the store lives in memory for this run.
    // One log line says which of these happened.
    static void Open(const std::string& path);
    // A store that lives only for this run: simulations and tests leave no trace.
    static void OpenInMemory();
    // The default location: $XDG_DATA_HOME/courtside, else ~/.local/share/courtside.
    static std::string DefaultDirectory();
    // Writes what is still waiting for the file (waiting a moment if it is busy), then closes.
    static void Close();
    static bool isOpen();
    // True when reads and writes go to memory, not to a file (no file, or the file is held).
    static bool inMemory();
    // True while changes of this run wait to be written to the file.
    static bool savePending();
    // Tries, at most once a second, to write what waits for the file; cheap when nothing does.
    static void Poll();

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
