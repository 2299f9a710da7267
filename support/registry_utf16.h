#pragma once

#include "support/registry_store.h"

#include <string>

namespace tessaly {

// The handheld program keeps its settings in a store file of its own beside
// the desktop's: "uPortType" 2 means TCP/IP to the handheld and USB to the
// desktop program, so one shared store would make each misread the other.
// $XDG_CONFIG_HOME/tessaly/registry-hand.db (normally ~/.config/tessaly/).
std::string HandheldStorePath();

// UTF-8 <-> UTF-16 little-endian. Malformed input (a broken UTF-8 sequence,
// an unpaired surrogate) becomes U+FFFD; nothing is dropped silently.
std::string Utf8ToUtf16Le(const std::string& utf8);
std::string Utf16LeToUtf8(const std::string& utf16);

// The handheld's text values: REG_SZ holding UTF-16 little-endian code
// units, two bytes per character, without a terminating NUL (the reader's
// two zeroed extra bytes end the text). Texts cross this boundary as UTF-8.
//
// RegReadWideString: only a REG_SZ value is accepted. The stored bytes are
// read into a zeroed buffer of their size plus two (at least 12 bytes), so
// an odd last byte is the low half of its character, and the text ends at
// the first NUL character. A REG_SZ of size 0 sets target to "" and returns
// 0; every other failure leaves target unchanged and returns 0.
int RegReadWideString(RegistryStore& store, const std::string& key, const std::string& name, std::string& target);
// RegWriteWideString: creates the key when it is missing and stores the
// text's UTF-16 form (2 x its character count bytes). 1 on success.
int RegWriteWideString(RegistryStore& store, const std::string& key, const std::string& name,
                       const std::string& text);

} // namespace tessaly
