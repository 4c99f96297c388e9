// The store's file under real trouble: another process holding its lock, a file cut short or
// damaged in its header or its pages, a read-only file, a database that is not ours or of
// another layout, and batches seen from another connection.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <thread>

#include "platform/player_prefs.h"
#include "tests/process_support.h"
#include "tests/test_support.h"

namespace fs = std::filesystem;

namespace {
// Reads in binary through the raw stream buffer, so NULs and whitespace come through unchanged and
// two results can be compared byte for byte. A file that cannot be opened gives an empty string,
// the same as an empty file.
std::string Bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A plain connection of the test's own, as another program would have.
struct Raw {
    // The default flags create a missing file. Pass SQLITE_OPEN_READONLY when the file's bytes are
    // compared afterwards, so that looking at it cannot alter them.
    explicit Raw(const fs::path& p, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
        sqlite3_open_v2(p.c_str(), &db, flags, nullptr);
    }
    // sqlite3_close refuses while a statement is still open, so anything prepared on db must be
    // finalized first. Tests put a Raw in its own block where the file has to be closed before its
    // bytes are read or the store opens it.
    ~Raw() { sqlite3_close(db); }
    bool Exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }
    std::string One(const std::string& sql) {
        sqlite3_stmt* st = nullptr;
        std::string v = "<none>";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            // The text belongs to the statement, so it is copied into v before the finalize below
            // frees it.
            v = t ? reinterpret_cast<const char*>(t) : "<null>";
        }
        sqlite3_finalize(st);
        return v;
    }
    sqlite3* db = nullptr;
};

// Returns the first match in directory order, which is unspecified, or an empty path when there is
// none. Callers therefore assert that SetAsideCount is 1 before they use the result.
fs::path SetAsideFile(const fs::path& dir) {
    for (auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos && name.find("-journal") == std::string::npos)
            return e.path();
    }
    return {};
}

// Files set aside, each counted with its journal files as one.
int SetAsideCount(const fs::path& dir) {
    int n = 0;
    for (auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        // Adds 1 for a name that passes all four tests and 0 otherwise: "x.corrupt-1" beside
        // "x.corrupt-1-wal" counts as one. The conditions must stay the same as in SetAsideFile,
        // or the count and the file found would disagree.
        n += name.find(".corrupt-") != std::string::npos && name.find("-wal") == std::string::npos &&
             name.find("-shm") == std::string::npos && name.find("-journal") == std::string::npos;
    }
    return n;
}
}  // namespace

class PrefsStore : public EngineTest {
protected:
    // The path of the store that is already open when a test body starts, which is why tests can
    // set values before any Open and then find them in this file.
    fs::path file() const { return dir / "prefs.sqlite"; }
    // The store saved with A = 1, then opened while the holder has the file, and A set to 2.
    void SetWhileHeld(ChildProcess& holder) {
        PlayerPrefs::SetInt("A", 1);
        PlayerPrefs::Close();
        ASSERT_TRUE(holder.Start({COURTSIDE_PREFS_CHILD, "hold", file().string()}));
        // The child reports on its output once it has the file. Opening before this line arrives
        // would race it and could find the file free. A failed ASSERT leaves only this helper, so
        // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(holder.ReadLine(), "held");
        PlayerPrefs::Open(file().string());
        PlayerPrefs::SetInt("A", 2);
    }
};

TEST_F(PrefsStore, ALockedStoreIsReadNeverSetAsideAndItsChangesWaitForTheFile) {
    PlayerPrefs::SetFloat("GOLD", 42.0f);
    PlayerPrefs::SetString("PLAYER_NAME", "Ana");
    PlayerPrefs::Close();

    ChildProcess holder;
    ASSERT_TRUE(holder.Start({COURTSIDE_PREFS_CHILD, "hold", file().string()}));
    ASSERT_EQ(holder.ReadLine(), "held");

    PlayerPrefs::Open(file().string());
    EXPECT_TRUE(Log::Contains("is in use by another copy of the game")) << Log::Captured().back();
    EXPECT_FALSE(Log::Contains("damaged"));
    EXPECT_EQ(SetAsideCount(dir), 0);
    EXPECT_TRUE(PlayerPrefs::inMemory());
    // Its values are read, and this run's changes hold for the run.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("GOLD", 0), 42.0f);
    EXPECT_EQ(PlayerPrefs::GetString("PLAYER_NAME"), "Ana");
    // The waiting changes are of three sorts: an overwrite, a batch and a deletion. The deletion
    // has to be remembered as a change of its own; if only values were written later, PLAYER_NAME
    // would still be in the file.
    PlayerPrefs::SetFloat("GOLD", 50.0f);
    {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("CURRENT_STAGE", 2);
        PlayerPrefs::SetInt("TOURNAMENT_IN_PROGRESS", 1);
    }
    PlayerPrefs::DeleteKey("PLAYER_NAME");
    EXPECT_TRUE(PlayerPrefs::savePending());
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("GOLD", 0), 50.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("PLAYER_NAME"));

    EXPECT_EQ(holder.Wait(), 0);  // the other copy lets go (its own write commits)
    PlayerPrefs::Close();         // and the waiting changes go in
    EXPECT_TRUE(Log::Contains("can be written again; this run's changes are saved"));

    Raw raw(file());
    // Read through a separate connection, so these lines show what reached the file and not what
    // PlayerPrefs holds in memory. GOLD was set as a float and so reads "50.0", while the whole
    // numbers read without a decimal.
    EXPECT_EQ(raw.One("PRAGMA integrity_check;"), "ok");
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'GOLD';"), "50.0");
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'CURRENT_STAGE';"), "2");
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'TOURNAMENT_IN_PROGRESS';"), "1");
    EXPECT_EQ(raw.One("SELECT count(*) FROM prefs WHERE key = 'PLAYER_NAME';"), "0");
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'HOLDER';"), "1");  // nothing of the other's lost
    EXPECT_EQ(SetAsideCount(dir), 0);
}

TEST_F(PrefsStore, ChangesWaitingForAHeldFileGoInAtALaterSetOnceItIsFree) {
    ChildProcess holder;
    ASSERT_NO_FATAL_FAILURE(SetWhileHeld(holder));
    // The holder has not been told to let go yet, so this attempt must leave A = 2 waiting and not
    // drop it.
    PlayerPrefs::Poll();
    EXPECT_TRUE(PlayerPrefs::savePending());  // still held
    EXPECT_EQ(holder.Wait(), 0);
    // Retries come at most once a second, so a burst of sets never waits on the file.
    sleep(1);
    // This set is also what brings on the retry: the waiting A = 2 goes in together with B = 3.
    // Without the pause before it, the set could fall within a second of the last attempt and
    // merely join the waiting changes.
    PlayerPrefs::SetInt("B", 3);
    EXPECT_FALSE(PlayerPrefs::savePending());
    EXPECT_FALSE(PlayerPrefs::inMemory());
    Raw raw(file());
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'A';"), "2");
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'B';"), "3");
}

// Gold earned while another copy holds the file goes in as an addition, onto what the other copy
// saved meanwhile, not as the total this run read before.
TEST_F(PrefsStore, AnAdditionWaitingForAHeldFileAddsToWhatTheOtherCopySaved) {
    PlayerPrefs::SetFloat("GOLD", 100.0f);
    PlayerPrefs::Close();
    ChildProcess holder;
    // The child adds 1000 to GOLD in the write it is holding open, so this run still reads the old
    // 100 until the child has finished.
    ASSERT_TRUE(holder.Start({COURTSIDE_PREFS_CHILD, "hold-add", file().string(), "GOLD", "1000"}));
    ASSERT_EQ(holder.ReadLine(), "held");
    PlayerPrefs::Open(file().string());
    ASSERT_TRUE(PlayerPrefs::inMemory());
    // Two additions to one key, so that both must be kept: saving only the latest would lose the
    // 5.
    PlayerPrefs::AddFloat("GOLD", 5.0f, 0.0f, 0.0f, 1e6f);
    PlayerPrefs::AddFloat("GOLD", 3.0f, 0.0f, 0.0f, 1e6f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("GOLD", 0), 108.0f) << "this run sees its own gold at once";
    EXPECT_EQ(holder.Wait(), 0);  // the other copy's +1000 commits
    PlayerPrefs::Close();
    Raw raw(file());
    // 100 saved at first, 1000 from the other copy, then 5 + 3 from this run. Writing this run's
    // own total would give 108 and wipe out the other copy's gold.
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'GOLD';"), "1108.0");
}

// The last flush at exit waits up to 2 s for the file, its write included.
TEST_F(PrefsStore, ChangesWaitingAtExitGoInWhenTheFileIsFreedWithinTheWait) {
    ChildProcess holder;
    ASSERT_NO_FATAL_FAILURE(SetWhileHeld(holder));
    ASSERT_TRUE(PlayerPrefs::savePending());
    // Now another copy is in the middle of a write: reads go on, writes wait.
    EXPECT_EQ(holder.Wait(), 0);
    // The first holder must have exited before this child can take the file. Nothing calls the
    // store between the two, so A = 2 is still waiting when the new lock is in place.
    ChildProcess writer;
    ASSERT_TRUE(writer.Start({COURTSIDE_PREFS_CHILD, "hold-write", file().string()}));
    ASSERT_EQ(writer.ReadLine(), "held");
    // Close blocks this thread while it waits, so the release has to come from another one. One
    // second lies inside the two-second wait but is long enough for Close to meet the lock. The
    // lambda refers to writer, and no ASSERT may stand between here and the join: returning with
    // the thread unjoined would end the process.
    std::thread release([&writer] {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        writer.CloseInput();
    });
    PlayerPrefs::Close();
    release.join();
    EXPECT_EQ(writer.Wait(), 0);
    EXPECT_TRUE(Log::Contains("can be written again; this run's changes are saved"));
    Raw raw(file());
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'A';"), "2");
}

TEST_F(PrefsStore, AFileCutByOneByteIsSetAsideWholeAndEveryReadableKeyCarriesOver) {
    for (int i = 0; i < 40; ++i) PlayerPrefs::SetInt("KEY" + std::to_string(i), i * 7);
    PlayerPrefs::SetString("PLAYER_NAME", "Ana");
    PlayerPrefs::Close();
    // The cut comes after Close, when the rows are in the main file and no longer in a WAL that
    // could supply them again.
    fs::resize_file(file(), fs::file_size(file()) - 1);
    // Taken before anything opens the damaged file, as the reference for the comparison at the
    // end.
    const std::string cut = Bytes(file());
    {
        // The damage this is about: SQLite's quick check passes, the full one does not.
        Raw raw(file(), SQLITE_OPEN_READONLY);
        EXPECT_EQ(raw.One("PRAGMA quick_check;"), "ok");
        EXPECT_NE(raw.One("PRAGMA integrity_check;"), "ok");
    }
    PlayerPrefs::Open(file().string());
    EXPECT_TRUE(Log::Contains("was damaged (integrity check")) << Log::Captured().back();
    EXPECT_TRUE(Log::Contains("a fresh store was started with the 41 keys that could be read"));
    EXPECT_FALSE(PlayerPrefs::inMemory());
    // Each key has its own value, KEY3 = 21 for example, so a row carried over under the wrong key
    // shows up as well as a lost one.
    for (int i = 0; i < 40; ++i) EXPECT_EQ(PlayerPrefs::GetInt("KEY" + std::to_string(i), -1), i * 7) << i;
    EXPECT_EQ(PlayerPrefs::GetString("PLAYER_NAME"), "Ana");
    // Overwrites a key that was carried over. If the fresh table allowed a key twice, the count
    // below would be 42 and not 41.
    PlayerPrefs::SetInt("KEY3", 99);  // one row per key in the fresh store
    PlayerPrefs::Close();
    Raw raw(file());
    EXPECT_EQ(raw.One("PRAGMA integrity_check;"), "ok");
    EXPECT_EQ(raw.One("SELECT count(*) FROM prefs;"), "41");
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'KEY3';"), "99");
    ASSERT_EQ(SetAsideCount(dir), 1);
    EXPECT_TRUE(Bytes(SetAsideFile(dir)) == cut) << "the damaged file is kept byte for byte";
}

TEST_F(PrefsStore, ADatabaseThatIsNotOursIsKeptByteForByte) {
    PlayerPrefs::Close();
    fs::remove(file());
    {
        Raw other(file());
        // DELETE mode is set explicitly because SQLite records a switch to WAL in the file's
        // header. Had the store switched this file before judging it, the byte comparison below
        // would fail.
        ASSERT_TRUE(other.Exec("PRAGMA journal_mode=DELETE; CREATE TABLE scores (name TEXT, points INTEGER);"
                               "INSERT INTO scores VALUES ('ana', 3);"));
    }
    const std::string original = Bytes(file());
    PlayerPrefs::Open(file().string());
    EXPECT_TRUE(Log::Contains("is not the game's store (it holds the table 'scores', which is not the game's)"));
    PlayerPrefs::SetInt("X", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("X"), 1);
    PlayerPrefs::Close();
    ASSERT_EQ(SetAsideCount(dir), 1);
    EXPECT_TRUE(Bytes(SetAsideFile(dir)) == original) << "not switched to WAL, not given our table";
    for (const char* journal : {"-wal", "-shm", "-journal"})
        EXPECT_FALSE(fs::exists(SetAsideFile(dir).string() + journal)) << journal;
}

TEST_F(PrefsStore, AReadOnlyFileIsReadLeavesNoJournalFilesAndLaterRunsSaveAgain) {
    PlayerPrefs::SetInt("A", 5);
    PlayerPrefs::Close();
    // Root may write anything; the player whose file this is may not.
    fs::permissions(dir, fs::perms::all);
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    RunResult ro = RunProgram({COURTSIDE_PREFS_CHILD, "--as-nobody", "read", file().string(), "A"});
    EXPECT_EQ(ro.status, 0) << ro.err;
    EXPECT_EQ(ro.out, "memory=1\nA=5\n");
    EXPECT_NE(ro.err.find("is read-only; settings are read from it"), std::string::npos) << ro.err;
    for (const char* journal : {"-wal", "-shm"}) EXPECT_FALSE(fs::exists(file().string() + journal)) << journal;

    fs::permissions(file(), fs::perms::all);
    // The same user and path as before with only the mode changed: memory=0 shows that the
    // read-only run left nothing behind that keeps a later run from saving.
    RunResult rw = RunProgram({COURTSIDE_PREFS_CHILD, "--as-nobody", "set", file().string(), "A", "6"});
    EXPECT_EQ(rw.out, "memory=0\n") << rw.err;
    Raw raw(file());
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'A';"), "6");
}

TEST_F(PrefsStore, JournalFilesLeftReadOnlyByAnOlderRunAreMadeWritableAgain) {
    PlayerPrefs::SetInt("A", 5);
    PlayerPrefs::Close();
    fs::permissions(dir, fs::perms::all);
    fs::permissions(file(), fs::perms::all);
    // What a read-only run of an older build left beside the player's file: its journal files,
    // the player's own, with the file's read-only permissions of that time.
    for (const char* j : {"", "-wal", "-shm"}) {
        const std::string p = file().string() + j;
        // Append mode creates a missing journal file but leaves the existing database untouched;
        // the default mode would empty it.
        std::ofstream(p, std::ios::app).close();
        // Only root can give files to another user. For other runners the failed chown is passed
        // over and the files stay their own; for root it is a real failure of the setup.
        if (::chown(p.c_str(), 65534, 65534) != 0 && ::geteuid() == 0) FAIL() << "chown " << p;
        // The empty suffix stands for the database itself, which stays writable. Only the two
        // journal files become read-only, so they alone can be what hinders the save.
        if (*j) fs::permissions(p, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    }
    RunResult rw = RunProgram({COURTSIDE_PREFS_CHILD, "--as-nobody", "set", file().string(), "A", "7"});
    EXPECT_EQ(rw.out, "memory=0\n") << rw.err;
    EXPECT_EQ(SetAsideCount(dir), 0) << rw.err;
    Raw raw(file());
    EXPECT_EQ(raw.One("SELECT value FROM prefs WHERE key = 'A';"), "7");
}

TEST_F(PrefsStore, ABatchIsSeenByAnotherConnectionWholeOrNotAtAll) {
    PlayerPrefs::SetInt("TOURNAMENT_IN_PROGRESS", 0);
    // Stays open across the whole batch. Each One call finalizes its statement and so ends its
    // read; the next call therefore sees what has been committed by then and not an old snapshot.
    Raw other(file());
    {
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt("TOURNAMENT_IN_PROGRESS", 1);
        for (int s = 0; s < 5; ++s) PlayerPrefs::SetInt("OPPONENT_INDEX" + std::to_string(s), s + 10);
        {
            PlayerPrefs::Batch inner;  // nested: the outermost commits
            PlayerPrefs::SetInt("CURRENT_STAGE", 0);
        }
        // OPPONENT_INDEX4 was set to 4 + 10. The same moment is looked at from both sides: the
        // batch sees 14, while the other connection still finds 0 for the tournament and no
        // opponents, although the inner batch has already ended.
        EXPECT_EQ(PlayerPrefs::GetInt("OPPONENT_INDEX4"), 14);  // the batch reads its own writes
        EXPECT_EQ(other.One("SELECT value FROM prefs WHERE key = 'TOURNAMENT_IN_PROGRESS';"), "0");
        EXPECT_EQ(other.One("SELECT count(*) FROM prefs WHERE key LIKE 'OPPONENT_INDEX%';"), "0");
    }
    EXPECT_EQ(other.One("SELECT value FROM prefs WHERE key = 'TOURNAMENT_IN_PROGRESS';"), "1");
    EXPECT_EQ(other.One("SELECT count(*) FROM prefs WHERE key LIKE 'OPPONENT_INDEX%';"), "5");
    EXPECT_EQ(other.One("SELECT value FROM prefs WHERE key = 'CURRENT_STAGE';"), "0");
}

// Root may write any file, but a file whose mode says read-only is meant to stay so.
TEST_F(PrefsStore, AFileWithoutWritePermissionIsLeftUntouchedWhoeverRuns) {
    PlayerPrefs::SetInt("A", 5);
    PlayerPrefs::Close();
    fs::permissions(file(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::string before = Bytes(file());
    PlayerPrefs::Open(file().string());
    EXPECT_TRUE(PlayerPrefs::inMemory());
    EXPECT_EQ(PlayerPrefs::GetInt("A"), 5);
    EXPECT_NE(PlayerPrefs::SaveNotice().find("read-only"), std::string::npos) << PlayerPrefs::SaveNotice();
    // Changed for this run only. Neither this set nor the Close after it may write to the file,
    // which is what the comparison with the earlier bytes proves.
    PlayerPrefs::SetInt("A", 6);
    PlayerPrefs::Close();
    EXPECT_TRUE(Bytes(file()) == before);
    for (const char* journal : {"-wal", "-shm"}) EXPECT_FALSE(fs::exists(file().string() + journal)) << journal;
    fs::permissions(file(), fs::perms::all);
}

// A prefs table or view the game cannot write to as it does: values would be ignored or writes
// refused. Each is kept aside like a damaged file, and its readable keys start the fresh store.
TEST_F(PrefsStore, AStoreOfAnotherLayoutIsKeptAsideWithItsKeysCarriedOver) {
    // Both rows are readable in every layout below, even under the INTEGER key column, because
    // SQLite keeps text there when it does not look like a number. That makes the expected count 2
    // each time.
    const char* rows = "('GOLD', 1, 50.0), ('PLAYER_NAME', 2, 'Ana')";
    // Without a primary key one key can have several rows; a plain view takes no inserts; an
    // insert that does not name owner breaks its NOT NULL. The triggers are created after the
    // rows, as they would otherwise abort the setup's own insert.
    const struct {
        const char* name;
        std::string sql;
    } cases[] = {
        {"no primary key", std::string("CREATE TABLE prefs (key TEXT, kind INTEGER NOT NULL, value);"
                                       "INSERT INTO prefs VALUES ") + rows},
        {"a view", std::string("CREATE TABLE data (key TEXT, kind INTEGER, value);"
                               "CREATE VIEW prefs AS SELECT key, kind, value FROM data;"
                               "INSERT INTO data VALUES ") + rows},
        {"an integer key column", std::string("CREATE TABLE prefs (key INTEGER, kind INTEGER NOT NULL, value);"
                                              "INSERT INTO prefs VALUES ") + rows},
        {"an extra NOT NULL column",
         std::string("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value, owner TEXT NOT NULL);"
                     "INSERT INTO prefs VALUES ('GOLD', 1, 50.0, 'x'), ('PLAYER_NAME', 2, 'Ana', 'x')")},
        {"a trigger that aborts every write",
         std::string("CREATE TABLE prefs (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
                     "INSERT INTO prefs VALUES ") + rows + ";"
                     "CREATE TRIGGER no_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;"
                     "CREATE TRIGGER no_update BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END;"},
    };
    PlayerPrefs::Close();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own, emptied for each case, so that the count of files set aside is 1
        // and not the sum of the cases so far.
        const fs::path folder = dir / "layout";
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path store = folder / "prefs.sqlite";
        {
            Raw other(store);
            ASSERT_TRUE(other.Exec("PRAGMA journal_mode=DELETE;" + c.sql)) << sqlite3_errmsg(other.db);
        }
        const std::string original = Bytes(store);
        Log::StartCapture();
        PlayerPrefs::Open(store.string());
        // back() on an empty log would be undefined, so the message guards against that.
        EXPECT_TRUE(Log::Contains("is not the game's store")) << (Log::Captured().empty() ? "" : Log::Captured().back());
        EXPECT_TRUE(Log::Contains("with the 2 keys that could be read"));
        EXPECT_FALSE(PlayerPrefs::inMemory());
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("GOLD", 0), 50.0f);
        EXPECT_EQ(PlayerPrefs::GetString("PLAYER_NAME"), "Ana");
        PlayerPrefs::SetInt("X", 1);
        PlayerPrefs::Close();
        ASSERT_EQ(SetAsideCount(folder), 1);
        EXPECT_TRUE(Bytes(SetAsideFile(folder)) == original) << "kept byte for byte";
        Raw fresh(store);
        EXPECT_EQ(fresh.One("PRAGMA integrity_check;"), "ok");
        EXPECT_EQ(fresh.One("SELECT value FROM prefs WHERE key = 'X';"), "1") << "the fresh store is written";
        EXPECT_EQ(fresh.One("SELECT value FROM prefs WHERE key = 'GOLD';"), "50.0");
    }
}

// Damage that leaves most table pages whole: every row on an intact page carries over.
class PrefsSalvageCases : public PrefsStore {
protected:
    static constexpr int kKeys = 410;
    // Adding 1000 keeps every number at four digits, KEY1000 to KEY1409, so all keys have the same
    // length. The long tail makes the rows wide enough to spread over several leaf pages.
    static std::string Key(int i) { return "KEY" + std::to_string(1000 + i) + "_PADDING_TO_FILL_PAGES"; }
    void SetUp() override {
        PrefsStore::SetUp();
        {
            // One transaction for all 410 rows, not a commit for each.
            PlayerPrefs::Batch batch;
            for (int i = 0; i < kKeys; ++i) PlayerPrefs::SetInt(Key(i), i);
        }
        PlayerPrefs::Close();  // folds the WAL into the file
        Raw raw(file());
        pageSize = std::stoi(raw.One("PRAGMA page_size;"));
        root = std::stoi(raw.One("SELECT rootpage FROM sqlite_schema WHERE name = 'prefs';"));
        sqlite3_stmt* st = nullptr;
        // dbstat lists the pages of a table with the cells on each, one cell per row on a table
        // leaf. SQLite has it only when built with it; otherwise the prepare fails, the loop finds
        // no row and the map stays empty, which the size check in the test catches. The key's
        // index has another name and is left out.
        sqlite3_prepare_v2(raw.db, "SELECT pageno, ncell FROM dbstat WHERE name = 'prefs' AND pagetype = 'leaf';", -1,
                           &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) cellsOnLeaf[sqlite3_column_int(st, 0)] = sqlite3_column_int(st, 1);
        sqlite3_finalize(st);
        healthy = Bytes(file());
    }
    int pageSize = 0, root = 0;
    // Page number, counted from 1, to the number of rows on that leaf: what is lost when that page
    // is.
    std::map<int, int> cellsOnLeaf;
    // The undamaged file image. Each case damages a copy, so no damage adds up from one case to
    // the next.
    std::string healthy;
};

TEST_F(PrefsSalvageCases, EveryRowOnAnIntactPageCarriesOver) {
    // With three leaves or more the root holds no rows itself, only pointers to other pages. That
    // is why the root case below can expect no loss.
    ASSERT_GE(cellsOnLeaf.size(), 3u);
    const int pages = static_cast<int>(healthy.size()) / pageSize;
    // The map is ordered by page number, so this is the leaf halfway along: with 5 leaves, the
    // third.
    const int middleLeaf = std::next(cellsOnLeaf.begin(), static_cast<long>(cellsOnLeaf.size() / 2))->first;
    auto flip = [](size_t offset) {
        // XOR with 0xFF changes the byte whatever its value was, 0x53 to 0xAC for example. The
        // offset is captured by value because the returned function runs after flip has ended.
        return [offset](std::string& f) { f[offset] = static_cast<char>(f[offset] ^ 0xFF); };
    };
    auto zeroPage = [this](int page) {
        // Pages count from 1, so page 3 of 4096-byte pages starts at byte 8192.
        return [this, page](std::string& f) { std::fill_n(f.begin() + (page - 1) * pageSize, pageSize, '\0'); };
    };
    // The last page has the number of the page count. If it is not a leaf of the table, cutting it
    // loses no rows and the expected loss is 0.
    const int lastPageCells = cellsOnLeaf.count(pages) ? cellsOnLeaf[pages] : 0;
    const struct {
        std::string name;
        std::function<void(std::string&)> damage;
        int lost;
    } cases[] = {
        {"header byte 0", flip(0), 0},
        {"header byte 16", flip(16), 0},
        {"header byte 18", flip(18), 0},
        {"header byte 28", flip(28), 0},
        {"header byte 56", flip(56), 0},
        {"the table's root page", zeroPage(root), 0},
        {"a leaf page", zeroPage(middleLeaf), cellsOnLeaf[middleLeaf]},
        {"the last page cut", [this](std::string& f) { f.resize(f.size() - pageSize); }, lastPageCells},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string damaged = healthy;
        c.damage(damaged);
        // Clears the file set aside by the last case, which would spoil the count, and any
        // journal, which SQLite could apply to the new damaged file. The store is closed at this
        // point, by SetUp or by the end of the previous round.
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        std::ofstream(file(), std::ios::binary).write(damaged.data(), static_cast<std::streamsize>(damaged.size()));
        PlayerPrefs::Open(file().string());
        EXPECT_FALSE(PlayerPrefs::inMemory());
        int carried = 0;
        for (int i = 0; i < kKeys; ++i) {
            if (!PlayerPrefs::HasKey(Key(i))) continue;
            ++carried;
            EXPECT_EQ(PlayerPrefs::GetInt(Key(i), -1), i) << Key(i);
        }
        // Exact in both directions: if the middle leaf held 90 rows, 320 must carry over. Fewer
        // means an intact page was missed; the loop above has already compared each value that was
        // found.
        EXPECT_EQ(carried, kKeys - c.lost);
        EXPECT_NE(PlayerPrefs::SaveNotice().find("kept aside"), std::string::npos) << PlayerPrefs::SaveNotice();
        PlayerPrefs::Close();
        ASSERT_EQ(SetAsideCount(dir), 1);
        EXPECT_TRUE(Bytes(SetAsideFile(dir)) == damaged) << "kept byte for byte";
    }
}

TEST_F(PrefsSalvageCases, AnEmptyOrOneByteFileIsKeptAsideNotOverwritten) {
    // SQLite takes an empty file for a new database and would simply fill it, so the store has to
    // notice this case itself. The "S" is how a real SQLite header begins, cut off after one byte.
    for (const std::string& content : {std::string(), std::string("S")}) {
        SCOPED_TRACE(content.size());
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        std::ofstream(file(), std::ios::binary) << content;
        // An empty file only counts once it is older than another copy's start takes.
        const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(1);
        fs::last_write_time(file(), old);
        PlayerPrefs::Open(file().string());
        PlayerPrefs::SetInt("A", 1);
        PlayerPrefs::Close();
        // Holds for the empty content too: a file of no bytes must still be there under its new
        // name, not just be replaced.
        ASSERT_EQ(SetAsideCount(dir), 1);
        EXPECT_TRUE(Bytes(SetAsideFile(dir)) == content);
        Raw fresh(file());
        EXPECT_EQ(fresh.One("SELECT value FROM prefs WHERE key = 'A';"), "1");
    }
}
