#pragma once

namespace tessaly {

// The numbered strings (101 to 246) that the programs show: messages, list
// entries, captions. Returns "" for an identifier without a text.
const char* LoadStringText(int id);

} // namespace tessaly
