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

// How long a writer waits for another program's transaction to finish.
constexpr int kBusyTimeoutMs = 5000;

// Key paths: '\' separated, no empty parts, compared in lower case.
std::vector<std::string> SplitKey(const std::string& key)
{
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
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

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

std::string NormalKey(const std::string& key)
{
    auto parts = SplitKey(key);
    return Lower(JoinKey(parts, parts.size()));
}

// A prepared statement that finalizes itself.
class Statement {
public:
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
        sqlite3_bind_text(stmt_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void BindBlob(int i, const std::string& bytes)
    {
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

std::unique_ptr<RegistryStore>& DefaultSlot()
{
    static std::unique_ptr<RegistryStore> store;
    return store;
}

} // namespace

RegistryStore::RegistryStore(const std::string& path) : path_(path)
{
    if (OpenFile() && PrepareSchema())
        return;
    // The file is there but is not a usable store: keep it for the user and
    // start again with an empty one.
    MoveAside();
    if (OpenFile() && PrepareSchema())
        return;
    OpenInMemory();
}

RegistryStore::~RegistryStore()
{
    sqlite3_close_v2(db_);
}

bool RegistryStore::OpenFile()
{
    sqlite3_close_v2(db_);
    db_ = nullptr;
    std::error_code ec;
    const auto parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    const int rc = sqlite3_open_v2(path_.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    return true;
}

bool RegistryStore::Exec(const char* sql)
{
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool RegistryStore::PrepareSchema()
{
    if (!db_)
        return false;
    if (!inMemory_ && !Exec("PRAGMA journal_mode=WAL"))
        return false;
    {
        Statement check(db_, "PRAGMA quick_check");
        if (!check.ok() || check.Step() != SQLITE_ROW)
            return false;
        const auto* result = sqlite3_column_text(check.get(), 0);
        if (!result || std::string(reinterpret_cast<const char*>(result)) != "ok")
            return false;
    }
    if (!Exec("CREATE TABLE IF NOT EXISTS reg_keys ("
              " key_lc TEXT PRIMARY KEY, key TEXT NOT NULL)")
        || !Exec("CREATE TABLE IF NOT EXISTS reg_values ("
                 " key_lc TEXT NOT NULL, name_lc TEXT NOT NULL, name TEXT NOT NULL,"
                 " type INTEGER NOT NULL, data BLOB NOT NULL,"
                 " PRIMARY KEY (key_lc, name_lc))"))
        return false;
    // A file with tables of another shape is not ours to use.
    Statement probe(db_, "SELECT key_lc, name_lc, name, type, data FROM reg_values LIMIT 0");
    Statement probeKeys(db_, "SELECT key_lc, key FROM reg_keys LIMIT 0");
    return probe.ok() && probeKeys.ok();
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
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    std::string target = path_ + ".damaged-" + stamp;
    for (int n = 2; std::filesystem::exists(target, ec); ++n)
        target = path_ + ".damaged-" + stamp + "-" + std::to_string(n);
    std::filesystem::rename(path_, target, ec);
    if (ec) {
        std::fprintf(stderr, "tessaly: settings store %s is damaged and could not be moved aside: %s\n",
                     path_.c_str(), ec.message().c_str());
        return;
    }
    for (const char* side : {"-wal", "-shm"}) {
        std::error_code sideEc;
        if (std::filesystem::exists(path_ + side, sideEc))
            std::filesystem::rename(path_ + side, target + side, sideEc);
    }
    movedAside_ = target;
    std::fprintf(stderr, "tessaly: settings store %s was damaged; moved it to %s and started with defaults\n",
                 path_.c_str(), target.c_str());
}

void RegistryStore::OpenInMemory()
{
    sqlite3_close_v2(db_);
    db_ = nullptr;
    inMemory_ = true;
    std::fprintf(stderr, "tessaly: cannot use settings store %s; settings of this run will not be kept\n",
                 path_.c_str());
    if (sqlite3_open(":memory:", &db_) != SQLITE_OK || !PrepareSchema()) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

std::string RegistryStore::DefaultPath()
{
    std::filesystem::path base;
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
    if (!slot)
        slot = std::make_unique<RegistryStore>(DefaultPath());
    return *slot;
}

void RegistryStore::ResetDefault(const std::string& path)
{
    std::lock_guard lock(DefaultMutex());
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

bool RegistryStore::CreateKey(const std::string& key)
{
    if (!db_)
        return false;
    const auto parts = SplitKey(key);
    if (parts.empty())
        return false;
    Statement st(db_, "INSERT OR IGNORE INTO reg_keys (key_lc, key) VALUES (?1, ?2)");
    if (!st.ok())
        return false;
    for (std::size_t n = 1; n <= parts.size(); ++n) {
        const std::string k = JoinKey(parts, n);
        sqlite3_reset(st.get());
        st.Bind(1, Lower(k));
        st.Bind(2, k);
        if (st.Step() != SQLITE_DONE)
            return false;
    }
    return true;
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
    if (blob && size > 0)
        v.data.assign(blob, static_cast<std::size_t>(size));
    return v;
}

bool RegistryStore::SetValue(const std::string& key, const std::string& name, const RegValue& value)
{
    if (!db_ || SplitKey(key).empty())
        return false;
    if (!Exec("BEGIN IMMEDIATE"))
        return false;
    bool ok = CreateKey(key);
    if (ok) {
        Statement st(db_, "INSERT INTO reg_values (key_lc, name_lc, name, type, data)"
                          " VALUES (?1, ?2, ?3, ?4, ?5)"
                          " ON CONFLICT (key_lc, name_lc) DO UPDATE SET"
                          " name = excluded.name, type = excluded.type, data = excluded.data");
        ok = st.ok();
        if (ok) {
            st.Bind(1, NormalKey(key));
            st.Bind(2, Lower(name));
            st.Bind(3, name);
            st.BindInt(4, value.type);
            st.BindBlob(5, value.data);
            ok = st.Step() == SQLITE_DONE;
        }
    }
    if (ok && Exec("COMMIT"))
        return true;
    Exec("ROLLBACK");
    return false;
}

bool RegistryStore::DeleteValue(const std::string& key, const std::string& name)
{
    if (!db_)
        return false;
    Statement st(db_, "DELETE FROM reg_values WHERE key_lc = ?1 AND name_lc = ?2");
    if (!st.ok())
        return false;
    st.Bind(1, NormalKey(key));
    st.Bind(2, Lower(name));
    return st.Step() == SQLITE_DONE && sqlite3_changes(db_) > 0;
}

} // namespace tessaly
