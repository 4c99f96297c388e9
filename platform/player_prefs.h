#pragma once
// The key-value preference store: integers, floats and texts by key, each read with a default
// for a missing key. Backed by one SQLite file; every set is committed at once.
#include <string>

class PlayerPrefs {
public:
    // Opens (or creates) the store at this file. A file that cannot be opened or is damaged is
    // set aside beside itself, never overwritten, and the game goes on with a fresh store; when
    // no file can be written at all the store lives in memory for this run. One log line says so.
    static void Open(const std::string& path);
    // A store that lives only for this run: simulations and tests leave no trace.
    static void OpenInMemory();
    // The default location: $XDG_DATA_HOME/courtside, else ~/.local/share/courtside.
    static std::string DefaultDirectory();
    static void Close();
    static bool isOpen();
    static bool inMemory();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
};
