/*
 * Implements the typed registry helpers on top of RegistryStore. Strings are stored as REG_SZ with
 * a trailing NUL and read back up to the first NUL. DWORDs are copied byte for byte as exactly
 * four bytes. The overloads without a store forward to RegistryStore::Default().
 */
#include "support/registry.h"

#include <cstring>

namespace tessaly {

int RegReadString(RegistryStore& store, const std::string& key, const std::string& name, std::string& target)
{
    if (!store.KeyExists(key))
        return 0;
    const auto value = store.QueryValue(key, name);
    // A value of another type under the same name, such as a REG_DWORD, fails and leaves target
    // unchanged.
    if (!value || value->type != RegSz)
        return 0;
    if (value->data.empty()) {
        target.clear();
        return 0;
    }
    // Data without a NUL gives npos and is taken whole; stored "abc" plus NUL reads back as "abc".
    const auto nul = value->data.find('\0');
    target = value->data.substr(0, nul);
    return 1;
}

int RegReadDword(RegistryStore& store, const std::string& key, const std::string& name, std::uint32_t& target)
{
    // Zeroed before any check, so every failure yields 0.
    target = 0;
    if (!store.KeyExists(key))
        return 0;
    const auto value = store.QueryValue(key, name);
    // A blob tagged REG_DWORD but 2 or 8 bytes long is rejected rather than truncated.
    if (!value || value->type != RegDword || value->data.size() != 4)
        return 0;
    std::uint32_t v = 0;
    std::memcpy(&v, value->data.data(), 4); // stored little-endian, as the registry does
    target = v;
    return 1;
}

int RegWriteString(RegistryStore& store, const std::string& key, const std::string& name, const std::string& text)
{
    RegValue v{RegSz, text};
    // Because the NUL is stored, empty text becomes a one-byte value that RegReadString reads back
    // as "" and returns 1.
    v.data.push_back('\0');
    return store.SetValue(key, name, v) ? 1 : 0;
}

int RegWriteDword(RegistryStore& store, const std::string& key, const std::string& name, std::uint32_t value)
{
    RegValue v{RegDword, std::string(4, '\0')};
    std::memcpy(v.data.data(), &value, 4);
    return store.SetValue(key, name, v) ? 1 : 0;
}

int RegDeleteValue(RegistryStore& store, const std::string& key, const std::string& name)
{
    // Returns 0 both when the delete fails and when the value was not there.
    return store.DeleteValue(key, name) ? 1 : 0;
}

int RegReadString(const std::string& key, const std::string& name, std::string& target)
{
    return RegReadString(RegistryStore::Default(), key, name, target);
}

int RegReadDword(const std::string& key, const std::string& name, std::uint32_t& target)
{
    return RegReadDword(RegistryStore::Default(), key, name, target);
}

int RegWriteString(const std::string& key, const std::string& name, const std::string& text)
{
    return RegWriteString(RegistryStore::Default(), key, name, text);
}

int RegWriteDword(const std::string& key, const std::string& name, std::uint32_t value)
{
    return RegWriteDword(RegistryStore::Default(), key, name, value);
}

int RegDeleteValue(const std::string& key, const std::string& name)
{
    return RegDeleteValue(RegistryStore::Default(), key, name);
}

} // namespace tessaly
