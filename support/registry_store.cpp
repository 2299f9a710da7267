/*
 * Keeps a case-insensitive tree of keys and typed values in an SQLite file with two tables.
 * reg_keys lists every key path; reg_values holds values keyed by lower-cased key path and name,
 * keeping the name's original spelling. The constructor opens the file, turns on WAL, runs a quick
 * check and creates or probes the tables. A damaged file is renamed aside and a fresh one tried;
 * any other failure falls back to an in-memory database, seeded from the file when it can be read.
 * Every write goes through RunChange, which joins the open RegistryTransaction or wraps the change
 * in its own transaction.
 */
#include "support/registry_store.h"

#include <sqlite3.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <vector>

namespace tessaly {

namespace {

// Key paths: '\' separated, no empty parts, compared in lower case.
std::vector<std::string> SplitKey(const std::string& key)
{
    // Both '\' and '/' separate parts, and a leading, trailing or doubled separator adds no part,
    // so "/A//b/" gives A and b. An empty or all-separator key gives no parts, which CreateKey and
    // SetValue reject.
    std::vector<std::string> parts;
    std::string part;
    for (char c : key) {
        if (c == '\\' || c == '/') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

std::string Lower(std::string s)
{
    // The cast to unsigned char keeps bytes above 127 from reaching tolower as negative values.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Joins the first count parts, letting InsertKeys build each ancestor path: for A, b, c and count
// 2 it gives A\b.
std::string JoinKey(const std::vector<std::string>& parts, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i) {
        if (i)
            out += '\\';
        out += parts[i];
    }
    return out;
}

// The spelling stored in key_lc columns: separator styles and surplus separators reduce to one
// form, then lower case, so Foo/Bar and foo\bar match.
std::string NormalKey(const std::string& key)
{
    auto parts = SplitKey(key);
    return Lower(JoinKey(parts, parts.size()));
}

// A prepared statement that finalizes itself.
class Statement {
public:
    // A failed prepare leaves stmt_ null; callers must check ok() before binding or stepping.
    // sqlite3_finalize on null does nothing, so the destructor needs no check.
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            stmt_ = nullptr;
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    sqlite3_stmt* get() { return stmt_; }
    void Bind(int i, const std::string& text)
    {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so temporaries such as NormalKey(key) may
        // go before Step runs.
        sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void BindBlob(int i, const std::string& bytes)
    {
        // Bound as a blob, so embedded NUL bytes are kept.
        sqlite3_bind_blob(stmt_, i, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    void BindInt(int i, std::int64_t v) { sqlite3_bind_int64(stmt_, i, v); }
    int Step() { return sqlite3_step(stmt_); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::mutex& DefaultMutex()
{
    static std::mutex m;
    return m;
}

// The default store; read and replaced only under DefaultMutex.
std::unique_ptr<RegistryStore>& DefaultSlot()
{
    static std::unique_ptr<RegistryStore> store;
    return store;
}

} // namespace

// Tries the file once. On damage it moves the file aside and tries a fresh file once more. Any
// other failure, or a second failure, ends in OpenInMemory, so construction yields a store even
// when db_ stays null.
RegistryStore::RegistryStore(const std::string& path, std::chrono::milliseconds busyTimeout)
    : path_(path), busyTimeoutMs_(static_cast<int>(busyTimeout.count()))
{
    OpenResult result = OpenFile();
    if (result.failure == OpenFailure::None)
        result = PrepareSchema();
    if (result.failure == OpenFailure::None)
        return;
    if (result.failure == OpenFailure::Damaged) {
        // The file is not a usable store: keep it for the user and start
        // again with an empty one.
        MoveAside();
        result = OpenFile();
        if (result.failure == OpenFailure::None)
            result = PrepareSchema();
        if (result.failure == OpenFailure::None)
            return;
    }
    OpenInMemory(result.reason);
}

RegistryStore::~RegistryStore()
{
    sqlite3_close_v2(db_);
}

// A failure is damage only when SQLite says the file is no database or is
// corrupt; busy, locked, read-only, full or unopenable files are kept.
RegistryStore::OpenResult RegistryStore::Failed(int rc) const
{
    // An extended result code carries its primary code in the low byte, so SQLITE_CORRUPT_VTAB
    // reduces to SQLITE_CORRUPT.
    const int primary = rc & 0xFF;
    const bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return {damaged ? OpenFailure::Damaged : OpenFailure::Unusable, sqlite3_errstr(rc)};
}

RegistryStore::OpenResult RegistryStore::OpenFile()
{
    // Closing first lets the retry after MoveAside start clean; closing a null handle does
    // nothing.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    std::error_code ec;
    const auto parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    // A folder, a FIFO or a device in the store's place is never opened (a
    // FIFO would block the start) and never moved.
    const auto status = std::filesystem::status(path_, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return {OpenFailure::Unusable, "not a regular file"};
    // NOMUTEX leaves the handle unserialized, so one store must not be used by two threads at
    // once.
    const int rc = sqlite3_open_v2(path_.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        // A failed open may still allocate a handle, which must be closed.
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return Failed(rc);
    }
    // Extended codes let Failed tell kinds of failure apart. The busy time-out makes statements
    // wait for other programs' locks instead of failing at once.
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    return {};
}

bool RegistryStore::Exec(const char* sql)
{
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

RegistryStore::OpenResult RegistryStore::PrepareSchema()
{
    if (!db_)
        return {OpenFailure::Unusable, "no database"};
    if (!inMemory_) {
        // WAL lets other programs read while one writes; the in-memory database skips it.
        const int rc = sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return Failed(rc);
    }
    {
        // quick_check returns the single row "ok" when it finds no problem.
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok())
            return Failed(sqlite3_extended_errcode(db_));
        const int rc = check.Step();
        if (rc != SQLITE_ROW)
            return Failed(rc);
        const auto* result = sqlite3_column_text(check.get(), 0);
        if (!result || std::string(reinterpret_cast<const char*>(result)) != "ok")
            return {OpenFailure::Damaged, "failed its quick check"};
    }
    // A file that can be read but not written (a read-only file or medium)
    // is kept as it is: saving into it would fail on every write.
    if (sqlite3_db_readonly(db_, "main") == 1)
        return {OpenFailure::Unusable, "read-only"};
    // IF NOT EXISTS leaves existing tables untouched, so a table of another shape survives here
    // and is caught by the probes below.
    for (const char* sql : {"CREATE TABLE IF NOT EXISTS reg_keys ("
                            " key_lc TEXT PRIMARY KEY, key TEXT NOT NULL)",
                            "CREATE TABLE IF NOT EXISTS reg_values ("
                            " key_lc TEXT NOT NULL, name_lc TEXT NOT NULL, name TEXT NOT NULL,"
                            " type INTEGER NOT NULL, data BLOB NOT NULL,"
                            " PRIMARY KEY (key_lc, name_lc))"}) {
        const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK)
            return Failed(rc);
    }
    // A file with tables of another shape is not ours to use.
    Statement probe(db_, "SELECT key_lc, name_lc, name, type, data FROM reg_values LIMIT 0");
    Statement probeKeys(db_, "SELECT key_lc, key FROM reg_keys LIMIT 0");
    for (const Statement* st : {&probe, &probeKeys}) {
        if (st->ok())
            continue;
        const int rc = sqlite3_extended_errcode(db_);
        // A plain SQLITE_ERROR while preparing means a missing table or column, so the file is
        // treated as damaged. Codes such as busy go through Failed.
        return rc == SQLITE_ERROR ? OpenResult{OpenFailure::Damaged, "tables of another shape"} : Failed(rc);
    }
    return {};
}

void RegistryStore::MoveAside()
{
    sqlite3_close_v2(db_);
    db_ = nullptr;
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec))
        return;
    char stamp[32];
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // The stamp is local time as year, month and day, a hyphen, then hour, minute and second.
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string target = path_ + ".damaged-" + stamp;
    // When that name is taken, for example by two moves in one second, -2, -3 and so on are
    // appended until a free name is found.
    for (int n = 2; std::filesystem::exists(target, ec); ++n)
        target = path_ + ".damaged-" + stamp + "-" + std::to_string(n);
    std::filesystem::rename(path_, target, ec);
    // If the rename fails, movedAside_ stays empty and the constructor retries on the same path.
    if (ec) {
        std::fprintf(stderr, "tessaly: settings store %s is damaged and could not be moved aside: %s\n",
                     path_.c_str(), ec.message().c_str());
        return;
    }
    // The journal and shared-memory files move with the main file, so the fresh store starts
    // without them.
    for (const char* side : {"-wal", "-shm"}) {
        std::error_code sideEc;
        if (std::filesystem::exists(path_ + side, sideEc))
            std::filesystem::rename(path_ + side, target + side, sideEc);
    }
    movedAside_ = target;
    std::fprintf(stderr, "tessaly: settings store %s was damaged; moved it to %s and started with defaults\n",
                 path_.c_str(), target.c_str());
}

// Copies what the file holds into the in-memory store, so that a store that
// can be read but not written still gives this run the user's settings.
bool RegistryStore::CopyFileIntoMemory()
{
    sqlite3* file = nullptr;
    bool copied = false;
    if (sqlite3_open_v2(path_.c_str(), &file, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        if (sqlite3_backup* backup = sqlite3_backup_init(db_, "main", file, "main")) {
            // -1 copies every page in one step. finish must run even after a failed step to
            // release the backup, and its result also counts.
            copied = sqlite3_backup_step(backup, -1) == SQLITE_DONE;
            copied = sqlite3_backup_finish(backup) == SQLITE_OK && copied;
        }
    }
    sqlite3_close_v2(file);
    return copied;
}

void RegistryStore::OpenInMemory(const std::string& reason)
{
    sqlite3_close_v2(db_);
    db_ = nullptr;
    // Set before PrepareSchema runs below, so that it does not try WAL on the memory database.
    inMemory_ = true;
    std::error_code ec;
    // A missing or non-regular path is never copied, so a FIFO in its place cannot block.
    const bool fileThere = std::filesystem::is_regular_file(path_, ec);
    bool copied = false;
    if (sqlite3_open(":memory:", &db_) == SQLITE_OK) {
        // PrepareSchema on the copy makes sure the tables exist and have the expected shape.
        copied = fileThere && CopyFileIntoMemory() && PrepareSchema().failure == OpenFailure::None;
        if (!copied) {
            // Start empty: drop whatever a partial copy left.
            sqlite3_close_v2(db_);
            db_ = nullptr;
            // If even this fails, db_ stays null and every method returns false or nothing.
            if (sqlite3_open(":memory:", &db_) != SQLITE_OK || PrepareSchema().failure != OpenFailure::None) {
                sqlite3_close_v2(db_);
                db_ = nullptr;
            }
        }
    }
    std::fprintf(stderr, "tessaly: cannot use settings store %s (%s); left it as it is, %s; settings of this run will not be kept\n",
                 path_.c_str(), reason.c_str(), copied ? "working on a copy in memory" : "starting with defaults in memory");
}

std::string RegistryStore::DefaultPath()
{
    std::filesystem::path base;
    // XDG_CONFIG_HOME counts only when it is an absolute path; otherwise HOME/.config is used, and
    // without HOME the temporary directory.
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".config";
    else
        base = std::filesystem::temp_directory_path();
    return (base / "tessaly" / "registry.db").string();
}

RegistryStore& RegistryStore::Default()
{
    std::lock_guard lock(DefaultMutex());
    auto& slot = DefaultSlot();
    // Created on first call under the lock, so concurrent first calls build only one store.
    if (!slot)
        slot = std::make_unique<RegistryStore>(DefaultPath());
    return *slot;
}

void RegistryStore::ResetDefault(const std::string& path)
{
    std::lock_guard lock(DefaultMutex());
    // Destroys the previous store, so references returned by earlier Default calls must not be
    // used afterwards.
    DefaultSlot() = std::make_unique<RegistryStore>(path);
}

bool RegistryStore::KeyExists(const std::string& key)
{
    if (!db_)
        return false;
    Statement st(db_, "SELECT 1 FROM reg_keys WHERE key_lc = ?1");
    if (!st.ok())
        return false;
    st.Bind(1, NormalKey(key));
    return st.Step() == SQLITE_ROW;
}

bool RegistryStore::InsertKeys(const std::string& key)
{
    // Inserts every prefix of the path, so writing A\b\c also creates A and A\b. INSERT OR IGNORE
    // keeps existing rows with the spelling they were first created with.
    const auto parts = SplitKey(key);
    Statement st(db_, "INSERT OR IGNORE INTO reg_keys (key_lc, key) VALUES (?1, ?2)");
    if (!st.ok())
        return false;
    for (std::size_t n = 1; n <= parts.size(); ++n) {
        const std::string k = JoinKey(parts, n);
        // A stepped statement must be reset before it is bound and stepped again.
        sqlite3_reset(st.get());
        st.Bind(1, Lower(k));
        st.Bind(2, k);
        if (st.Step() != SQLITE_DONE)
            return false;
    }
    return true;
}

template <typename ChangeFn>
bool RegistryStore::RunChange(ChangeFn&& change)
{
    if (!db_)
        return false;
    if (transactionDepth_ > 0) {
        // Inside a record's transaction: once one change failed, the record
        // is not saved, so the rest is not even tried.
        if (transactionFailed_)
            return false;
        const bool ok = change();
        if (!ok)
            transactionFailed_ = true;
        return ok;
    }
    // IMMEDIATE takes the write lock up front, so a busy database fails here after the busy
    // time-out rather than midway through the change.
    if (!Exec("BEGIN IMMEDIATE"))
        return false;
    if (change() && Exec("COMMIT"))
        return true;
    // Runs after a failed change or a failed COMMIT; its own result is ignored.
    Exec("ROLLBACK");
    return false;
}

bool RegistryStore::CreateKey(const std::string& key)
{
    // A key path with no parts is rejected before any transaction starts.
    if (SplitKey(key).empty())
        return false;
    return RunChange([&] { return InsertKeys(key); });
}

std::optional<RegValue> RegistryStore::QueryValue(const std::string& key, const std::string& name)
{
    if (!db_)
        return std::nullopt;
    Statement st(db_, "SELECT type, data FROM reg_values WHERE key_lc = ?1 AND name_lc = ?2");
    if (!st.ok())
        return std::nullopt;
    st.Bind(1, NormalKey(key));
    st.Bind(2, Lower(name));
    if (st.Step() != SQLITE_ROW)
        return std::nullopt;
    RegValue v;
    v.type = static_cast<std::uint32_t>(sqlite3_column_int64(st.get(), 0));
    const auto* blob = static_cast<const char*>(sqlite3_column_blob(st.get(), 1));
    const int size = sqlite3_column_bytes(st.get(), 1);
    // An empty blob comes back as null or size 0 and leaves data empty.
    if (blob && size > 0)
        v.data.assign(blob, static_cast<std::size_t>(size));
    return v;
}

bool RegistryStore::Write(const std::string& key, const std::string& name, const RegValue& value)
{
    // Keys and value are written under the caller's transaction, so they become visible together
    // or not at all.
    if (!InsertKeys(key))
        return false;
    // Names differing only in case share one row and the newer spelling replaces the older, so
    // writing Port after port leaves one row named Port.
    Statement st(db_, "INSERT INTO reg_values (key_lc, name_lc, name, type, data)"
                      " VALUES (?1, ?2, ?3, ?4, ?5)"
                      " ON CONFLICT (key_lc, name_lc) DO UPDATE SET"
                      " name = excluded.name, type = excluded.type, data = excluded.data");
    if (!st.ok())
        return false;
    st.Bind(1, NormalKey(key));
    st.Bind(2, Lower(name));
    st.Bind(3, name);
    st.BindInt(4, value.type);
    st.BindBlob(5, value.data);
    return st.Step() == SQLITE_DONE;
}

bool RegistryStore::SetValue(const std::string& key, const std::string& name, const RegValue& value)
{
    if (SplitKey(key).empty())
        return false;
    return RunChange([&] { return Write(key, name, value); });
}

bool RegistryStore::Remove(const std::string& key, const std::string& name, bool& removed)
{
    Statement st(db_, "DELETE FROM reg_values WHERE key_lc = ?1 AND name_lc = ?2");
    if (!st.ok())
        return false;
    st.Bind(1, NormalKey(key));
    st.Bind(2, Lower(name));
    if (st.Step() != SQLITE_DONE)
        return false;
    // Counts rows changed by the last statement; 0 when the value was absent.
    removed = sqlite3_changes(db_) > 0;
    return true;
}

bool RegistryStore::DeleteValue(const std::string& key, const std::string& name)
{
    // A value that is not there is no failure of a transaction around it.
    bool removed = false;
    // Remove succeeds when nothing matched, so an open transaction is not marked failed, yet
    // DeleteValue still reports false.
    return RunChange([&] { return Remove(key, name, removed); }) && removed;
}

// ---------------------------------------------------------------- transaction

RegistryTransaction::RegistryTransaction(RegistryStore& store, Mode mode) : store_(store)
{
    // Depth counts nested RegistryTransaction objects; an inner one only records whether the outer
    // one is still sound.
    if (store_.transactionDepth_++ > 0) {
        began_ = !store_.transactionFailed_;
        return;
    }
    outermost_ = true;
    // A read transaction uses a deferred BEGIN, which takes its read lock at the first read.
    began_ = store_.db_ && store_.Exec(mode == Write ? "BEGIN IMMEDIATE" : "BEGIN");
    // Changes made while the transaction could not begin are refused, so
    // that none of them is saved on its own.
    store_.transactionFailed_ = !began_;
}

RegistryTransaction::~RegistryTransaction()
{
    // After Commit there is nothing left to undo.
    if (finished_)
        return;
    if (!outermost_) {
        // An inner transaction left without Commit gave up its part of the
        // record: the outer one must not save the rest.
        store_.transactionFailed_ = true;
        --store_.transactionDepth_;
        return;
    }
    if (began_)
        store_.Exec("ROLLBACK");
    // The outermost transaction resets the shared counters, so the next transaction starts clean
    // even if inner ones were left unbalanced.
    store_.transactionDepth_ = 0;
    store_.transactionFailed_ = false;
}

bool RegistryTransaction::Commit()
{
    if (finished_)
        return false;
    finished_ = true;
    if (!outermost_) {
        --store_.transactionDepth_;
        // An inner Commit decides nothing; it only reports whether every change so far worked.
        return !store_.transactionFailed_;
    }
    // COMMIT is tried only when the transaction began and no change failed. Otherwise, or when
    // COMMIT fails, everything is rolled back.
    bool ok = began_ && !store_.transactionFailed_ && store_.Exec("COMMIT");
    if (!ok && began_)
        store_.Exec("ROLLBACK");
    store_.transactionDepth_ = 0;
    store_.transactionFailed_ = false;
    return ok;
}

} // namespace tessaly
