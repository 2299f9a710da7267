#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;

namespace tessaly {

// Value types of the store, numbered as the registry numbers them.
enum RegType : std::uint32_t {
    RegNone = 0,
    RegSz = 1,
    RegBinary = 3,
    RegDword = 4,
};

struct RegValue {
    std::uint32_t type = RegNone;
    std::string data; // raw bytes as stored
};

// The machine-wide settings store: a tree of keys (paths compared without
// regard to case, '\' separated) holding typed values, kept in one SQLite file.
// Several programs may use the same file at once. Every write is one
// transaction of its own unless a RegistryTransaction is open on the store:
// then it joins that one, so that a whole record becomes visible at once or
// not at all.
//
// Only a file that SQLite finds damaged (not a database, corrupt, failing
// its quick check, or holding tables of another shape) is moved aside, never
// deleted, and a fresh store takes its place. A file that is busy, read-only
// or cannot be opened is left as it is: the store then lives in memory for
// this run (starting from the file's contents when they can be read) and says
// so once on stderr, so that the program still starts.
class RegistryStore {
public:
    // How long a writer waits for another program's transaction to finish.
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{5000};

    // Opens (or creates) the store file at path, creating missing folders.
    explicit RegistryStore(const std::string& path, std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    // $XDG_CONFIG_HOME/tessaly/registry.db, or ~/.config/tessaly/registry.db.
    static std::string DefaultPath();
    // The store that the registry helpers use; opened at DefaultPath() on
    // first use.
    static RegistryStore& Default();
    // Replaces the default store with one at path (tests, the demo).
    static void ResetDefault(const std::string& path);

    const std::string& Path() const { return path_; }
    // Where a damaged file was moved during opening, or "".
    const std::string& MovedAsideTo() const { return movedAside_; }
    // True when the file could not be used and this run's settings live in
    // memory only: whatever is saved is lost at the end of the run.
    bool InMemory() const { return inMemory_; }

    bool KeyExists(const std::string& key);
    // Creates the key and every missing key above it.
    bool CreateKey(const std::string& key);
    // The value, or nothing when the key or the value does not exist.
    std::optional<RegValue> QueryValue(const std::string& key, const std::string& name);
    // Creates the key when needed and stores the value, in one transaction.
    bool SetValue(const std::string& key, const std::string& name, const RegValue& value);
    // Removes the value; false when the key or the value does not exist.
    bool DeleteValue(const std::string& key, const std::string& name);

private:
    friend class RegistryTransaction;

    // Whether opening the file worked, and if not whether the file is
    // damaged (moved aside) or only unusable for now (kept), and why.
    enum class OpenFailure { None, Damaged, Unusable };
    struct OpenResult {
        OpenFailure failure = OpenFailure::None;
        std::string reason;
    };

    OpenResult OpenFile();
    OpenResult PrepareSchema();
    OpenResult Failed(int rc) const;
    void MoveAside();
    void OpenInMemory(const std::string& reason);
    bool CopyFileIntoMemory();
    bool Exec(const char* sql);
    bool InsertKeys(const std::string& key);
    bool Write(const std::string& key, const std::string& name, const RegValue& value);
    bool Remove(const std::string& key, const std::string& name, bool& removed);
    // Runs one change (a callable returning whether its statements worked)
    // inside the open transaction, or inside a transaction of its own.
    template <typename ChangeFn> bool RunChange(ChangeFn&& change);

    std::string path_;
    std::string movedAside_;
    bool inMemory_ = false;
    int busyTimeoutMs_;
    sqlite3* db_ = nullptr;
    // The open RegistryTransaction, if any: its depth of nesting and whether
    // one of its changes failed.
    int transactionDepth_ = 0;
    bool transactionFailed_ = false;
};

// A scoped transaction on a store. A writing transaction takes the store's
// write lock at once (waiting up to the busy time-out for another program)
// and makes every change made through the store while it is open visible to
// others in one step at Commit; a reading transaction sees one state of the
// store from its first read to its end, so a record read through it is
// never half of one save and half of the next. Without Commit the changes
// are rolled back when the object goes.
//
// A transaction opened while another is open on the same store joins the
// outer one: its Commit only reports whether everything so far succeeded, and
// the outer one decides.
class RegistryTransaction {
public:
    enum Mode { Read, Write };

    explicit RegistryTransaction(RegistryStore& store, Mode mode = Write);
    ~RegistryTransaction();
    RegistryTransaction(const RegistryTransaction&) = delete;
    RegistryTransaction& operator=(const RegistryTransaction&) = delete;

    // False when the transaction could not begin (the store is busy or
    // unusable).
    bool Began() const { return began_; }
    // Makes the changes lasting. False, with every change rolled back, when
    // the transaction did not begin, a change failed or the commit failed.
    bool Commit();

private:
    RegistryStore& store_;
    bool outermost_ = false;
    bool began_ = false;
    bool finished_ = false;
};

} // namespace tessaly
