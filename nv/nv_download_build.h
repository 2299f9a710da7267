#pragma once

#include "nv/nv_types.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

class CCommonNv;

// Where building a download stopped.
enum class NvBuildStop {
    None,       // every image has its item
    NoFreeCode, // automatic addressing found no code left for image
    NotChosen,  // no code was given for image (the question was declined)
    ItemFailed, // image's item could not be built; status says why
};

struct NvBuildResult {
    NvBuildStop stop = NvBuildStop::None;
    const NvImageEntry* image = nullptr; // the image it stopped at
    int status = 0;                      // the item builder's status for ItemFailed
    std::vector<std::string> codes;      // the key codes given, in image order
};

// Asks the key code of one image; none when the question is declined.
// inUse: the codes the image may not take.
using NvCodeQuestion =
    std::function<std::optional<std::string>(const NvImageEntry& image, const std::vector<std::string>& inUse)>;

// Builds the download items of nv's images, in order: numbered items in
// the numbered family; otherwise key-code items, under automatic codes when
// ask is empty, or under the code ask gives for each image. No image takes
// a code the printer holds or one given to an earlier image of the same
// download. On a stop the items built so far stay; the caller decides
// whether they go.
NvBuildResult BuildNvDownload(CCommonNv& nv, bool numbered, const NvCodeQuestion& ask = {});

} // namespace tessaly
