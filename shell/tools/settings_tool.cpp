// tessaly-settings: reads and writes single values of the settings store
// ($XDG_CONFIG_HOME/tessaly/registry.db) from a shell, the way an
// administrator edits the registry: to point a COM name at a device node, or
// to preset the communication setting. With --handheld first it works on
// tessaly-hand's own store (registry-hand.db beside it), whose text values
// are kept in their UTF-16 form.
#include "support/registry.h"
#include "support/registry_store.h"
#include "support/registry_utf16.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Usage()
{
    std::fprintf(stderr,
                 "usage: tessaly-settings [--handheld] get KEY NAME\n"
                 "       tessaly-settings [--handheld] set-string KEY NAME TEXT\n"
                 "       tessaly-settings [--handheld] set-dword KEY NAME NUMBER\n"
                 "       tessaly-settings [--handheld] delete KEY NAME\n"
                 "KEY is a path such as 'Software\\Quorvel\\Tessaly\\Ports' (quote the backslashes).\n"
                 "The store is $XDG_CONFIG_HOME/tessaly/registry.db (default ~/.config/tessaly/registry.db);\n"
                 "with --handheld it is tessaly-hand's registry-hand.db in the same folder.\n");
    return 2;
}

// A decimal or 0x-hexadecimal number that fits 32 bits.
bool ParseDword(const char* text, std::uint32_t& value)
{
    if (!*text || *text == '-' || *text == '+')
        return false;
    errno = 0;
    char* end = nullptr;
    const unsigned long long v = std::strtoull(text, &end, 0);
    if (errno != 0 || *end != '\0' || v > 0xFFFFFFFFull)
        return false;
    value = static_cast<std::uint32_t>(v);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace tessaly;
    const bool handheld = argc > 1 && std::strcmp(argv[1], "--handheld") == 0;
    if (handheld) {
        RegistryStore::ResetDefault(HandheldStorePath());
        --argc;
        ++argv;
    }
    if (argc < 4)
        return Usage();
    const std::string command = argv[1];
    const std::string key = argv[2];
    const std::string name = argv[3];
    RegistryStore& store = RegistryStore::Default();

    if (command == "get" && argc == 4) {
        const auto value = store.QueryValue(key, name);
        if (!value) {
            std::fprintf(stderr, "tessaly-settings: no value %s under %s\n", name.c_str(), key.c_str());
            return 1;
        }
        std::uint32_t number = 0;
        std::string text;
        if (RegReadDword(store, key, name, number))
            std::printf("%u\n", number);
        else if (value->type == RegSz) {
            if (handheld)
                RegReadWideString(store, key, name, text);
            else
                RegReadString(store, key, name, text);
            std::printf("%s\n", text.c_str());
        } else {
            std::printf("(value of type %u, %zu bytes)\n", value->type, value->data.size());
        }
        return 0;
    }
    // A store that could not be opened lives in memory for this run: a
    // change would be lost at once, so it is refused rather than reported
    // as done.
    const bool changes = command == "set-string" || command == "set-dword" || command == "delete";
    if (changes && store.InMemory()) {
        std::fprintf(stderr, "tessaly-settings: the settings store %s cannot be written now; nothing was changed\n",
                     store.Path().c_str());
        return 1;
    }
    if (command == "set-string" && argc == 5)
        return (handheld ? RegWriteWideString(store, key, name, argv[4]) : RegWriteString(store, key, name, argv[4]))
            ? 0
            : 1;
    if (command == "set-dword" && argc == 5) {
        std::uint32_t number = 0;
        if (!ParseDword(argv[4], number)) {
            std::fprintf(stderr, "tessaly-settings: %s is not a 32-bit number\n", argv[4]);
            return 2;
        }
        return RegWriteDword(store, key, name, number) ? 0 : 1;
    }
    if (command == "delete" && argc == 4)
        return RegDeleteValue(store, key, name) ? 0 : 1;
    return Usage();
}
