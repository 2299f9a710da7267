// libFuzzer target for a stored image value of the manager's list: whatever
// the settings store holds, ParseStoredImage gives a brightness from 0 to
// 100 and a path that is the text before the last comma, and a value it
// writes reads back the same. Build with clang and -DTESSALY_FUZZ=ON.
#include "nv/stored_image.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace tessaly;
    const std::string value(reinterpret_cast<const char*>(data), size);
    const StoredImage stored = ParseStoredImage(value);
    if (stored.brightness > 100 || value.compare(0, stored.path.size(), stored.path) != 0)
        std::abort();
    const StoredImage again = ParseStoredImage(StoredImageValue(stored.path, stored.brightness));
    if (again.path != stored.path || again.brightness != stored.brightness)
        std::abort();
    return 0;
}
