#pragma once

#include "support/registry_store.h"

#include <cstdint>
#include <string>

namespace tessaly {

// The key under which the programs keep their settings.
inline constexpr const char* kTessalyKey = "Software\\Quorvel\\Tessaly";

// Registry helpers. Each works on a key path and a value name, returns 1 on
// success and 0 on failure, and fails silently. The forms without a store
// use RegistryStore::Default().
//
// RegReadString: only a REG_SZ value is accepted; its text (up to the first
// NUL) goes to target. A REG_SZ of size 0 sets target to "" and returns 0.
// Every other failure leaves target unchanged.
int RegReadString(RegistryStore& store, const std::string& key, const std::string& name, std::string& target);
// RegReadDword: target becomes 0 first; only a REG_DWORD of exactly 4 bytes
// is accepted.
int RegReadDword(RegistryStore& store, const std::string& key, const std::string& name, std::uint32_t& target);
// Both writers create the key when it is missing. Text is stored with its
// terminating NUL.
int RegWriteString(RegistryStore& store, const std::string& key, const std::string& name, const std::string& text);
int RegWriteDword(RegistryStore& store, const std::string& key, const std::string& name, std::uint32_t value);
int RegDeleteValue(RegistryStore& store, const std::string& key, const std::string& name);

int RegReadString(const std::string& key, const std::string& name, std::string& target);
int RegReadDword(const std::string& key, const std::string& name, std::uint32_t& target);
int RegWriteString(const std::string& key, const std::string& name, const std::string& text);
int RegWriteDword(const std::string& key, const std::string& name, std::uint32_t value);
int RegDeleteValue(const std::string& key, const std::string& name);

} // namespace tessaly
