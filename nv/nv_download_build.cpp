/*
 * Builds one download item per NV image, in list order, giving each image a key code (asked or
 * automatic) in the key-code family, and stops at the first image that gets no code or whose item
 * fails.
 */
#include "nv/nv_download_build.h"

#include "nv/common_nv.h"
#include "nv/nv_addresses.h"
#include "protocol/status_code.h"

namespace tessaly {

NvBuildResult BuildNvDownload(CCommonNv& nv, bool numbered, const NvCodeQuestion& ask)
{
    NvBuildResult result;
    NvDownloadAddresses addresses(nv.keyCodes);
    for (const auto& entry : nv.images) {
        int status = StatusOk;
        if (numbered) {
            status = nv.BuildNumberedItem(*entry);
        } else {
            std::optional<std::string> code = ask ? ask(*entry, addresses.InUse()) : addresses.NextAutomatic();
            if (!code) {
                result.stop = ask ? NvBuildStop::NotChosen : NvBuildStop::NoFreeCode;
                result.image = entry.get();
                return result;
            }
            addresses.Take(*code);
            // The code is recorded before the build, so after ItemFailed, codes also holds the
            // failed image's code.
            result.codes.push_back(*code);
            status = nv.BuildKeyCodeItem(*entry, *code);
        }
        if (status != StatusOk) {
            result.stop = NvBuildStop::ItemFailed;
            result.image = entry.get();
            result.status = status;
            return result;
        }
    }
    return result;
}

} // namespace tessaly
