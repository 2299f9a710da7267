#pragma once

#include "support/registry_store.h"

#include <functional>
#include <string>

struct sqlite3;

namespace tessaly::test {

// Another program holding a lock on a store file, through a connection of
// its own, until the object goes.
class StoreLockHolder {
public:
    enum Kind {
        WriteLock, // a write transaction: others may read but not write
        Exclusive, // an exclusive lock: others can neither read nor write
    };
    StoreLockHolder(const std::string& path, Kind kind);
    ~StoreLockHolder();
    StoreLockHolder(const StoreLockHolder&) = delete;
    StoreLockHolder& operator=(const StoreLockHolder&) = delete;

private:
    sqlite3* db_ = nullptr;
};

// Saves one of two whole versions (0 or 1) of a record into a store.
using SaveVersion = std::function<void(RegistryStore&, int version)>;
// Reads the record back and describes what it found: "0" or "1" for a whole
// version, "none" for a record never saved, anything else for a mix.
using ReadVersion = std::function<std::string(RegistryStore&)>;

// Forks, `kills` times over, a program that saves the two versions in turn
// without end, and kills it (SIGKILL) after a random time. Returns what
// reading the store gave after each kill.
std::vector<std::string> KillWhileSaving(const std::string& path, int kills, const SaveVersion& save,
                                         const ReadVersion& read);

// Saves the two versions in turn on one connection while another connection
// reads the record `reads` times. Returns what each read gave.
std::vector<std::string> ReadWhileSaving(const std::string& path, int reads, const SaveVersion& save,
                                         const ReadVersion& read);

} // namespace tessaly::test
