#pragma once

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
// Several programs may use the same file at once; every write is one
// transaction. A file that is not a readable store is moved aside, never
// deleted, and a fresh store takes its place.
class RegistryStore {
public:
    // Opens (or creates) the store file at path, creating missing folders.
    // When the file cannot be used at all, the store lives in memory for this
    // run and says so on stderr, so that the program still starts.
    explicit RegistryStore(const std::string& path);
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
    bool OpenFile();
    bool PrepareSchema();
    void MoveAside();
    void OpenInMemory();
    bool Exec(const char* sql);

    std::string path_;
    std::string movedAside_;
    bool inMemory_ = false;
    sqlite3* db_ = nullptr;
};

} // namespace tessaly
