/*
 * Puts an SQLite-backed store under contention for tests. StoreLockHolder takes a lock through its
 * own connection and keeps it until it is destroyed. KillWhileSaving forks writers and kills them
 * part-way through a save. ReadWhileSaving reads on one connection while a thread writes on
 * another. Both race helpers switch between versions 0 and 1 through the caller's save function
 * and collect what the caller's read function reports.
 */
#include "fakes/store_races.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <random>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tessaly::test {

StoreLockHolder::StoreLockHolder(const std::string& path, Kind kind)
{
    // Any failure throws, so an object that exists has run its whole lock statement.
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
        throw std::runtime_error("cannot open " + path);
    // WriteLock opens an immediate transaction and writes a row, so it holds the write lock.
    // Exclusive switches to exclusive locking mode and begins an exclusive transaction, which
    // shuts readers out as well.
    const char* sql = kind == WriteLock
        ? "BEGIN IMMEDIATE; CREATE TABLE IF NOT EXISTS lock_holder (x); INSERT INTO lock_holder VALUES (1);"
        : "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;";
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("cannot lock: ") + sqlite3_errmsg(db_));
}

StoreLockHolder::~StoreLockHolder()
{
    // Rolling back undoes the table and row that the write lock made, and closing then releases
    // the lock.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
}

std::vector<std::string> KillWhileSaving(const std::string& path, int kills, const SaveVersion& save,
                                         const ReadVersion& read)
{
    // A fixed seed gives the same 20 to 120 ms lifetimes on every run.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> lifeMs(20, 120);
    std::vector<std::string> found;
    for (int k = 0; k < kills; ++k) {
        const pid_t child = fork();
        if (child < 0)
            throw std::runtime_error("fork failed");
        // The child never leaves this loop; only the SIGKILL ends it.
        if (child == 0) {
            RegistryStore store(path);
            for (int version = 0;; version ^= 1)
                save(store, version);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(lifeMs(random)));
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child first ensures it no longer runs, so the read sees only what it left in
        // the file.
        waitpid(child, &status, 0);
        RegistryStore store(path);
        found.push_back(read(store));
    }
    return found;
}

std::vector<std::string> ReadWhileSaving(const std::string& path, int reads, const SaveVersion& save,
                                         const ReadVersion& read)
{
    {
        // One whole version is there before the reader starts, so that a
        // reader that runs ahead of a slow writer still has a record to see.
        RegistryStore create(path);
        save(create, 0);
    }
    std::atomic<bool> stop{false};
    std::thread writer([&] {
        RegistryStore store(path);
        // stop is checked once per save, so the writer ends after finishing a whole save.
        for (int version = 0; !stop; version ^= 1)
            save(store, version);
    });
    std::vector<std::string> found;
    {
        RegistryStore store(path);
        for (int i = 0; i < reads; ++i)
            found.push_back(read(store));
    }
    // This is set only after every read, so saving goes on for the whole of the reading.
    stop = true;
    writer.join();
    return found;
}

} // namespace tessaly::test
