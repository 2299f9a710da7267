/*
 * Moves the image list between the settings store and the NV object. LoadImageList reads the
 * stored values and rebuilds the object's images from them; SaveImageList collects the object's
 * paths and brightnesses and rewrites every stored value in one transaction.
 */
#include "nv/stored_image_list.h"

#include "nv/common_nv.h"
#include "protocol/status_code.h"
#include "support/registry.h"
#include "support/registry_store.h"
#include "support/registry_utf16.h"

namespace tessaly {

std::vector<StoredImage> LoadStoredImageList(RegistryStore& store, StoredTextForm form)
{
    std::vector<StoredImage> images;
    for (int i = 1; i <= kMaxStoredImages; ++i) {
        std::string value;
        const int found = form == StoredTextForm::Utf16
                              ? RegReadWideString(store, kNvKey, StoredImageName(i), value)
                              : RegReadString(store, kNvKey, StoredImageName(i), value);
        // The first missing or empty value ends the list, so values after a gap are never read.
        if (found != 1 || value.empty())
            break;
        images.push_back(ParseStoredImage(value));
    }
    return images;
}

bool SaveStoredImageList(RegistryStore& store, const std::vector<StoredImage>& images, std::uint32_t count,
                         StoredTextForm form)
{
    RegistryTransaction record(store);
    // All 254 names and the count are removed first, so a shorter list leaves no stale entries
    // from a longer one; the count written afterwards is the caller's, not the list length.
    if (store.KeyExists(kNvKey)) {
        RegDeleteValue(store, kNvKey, kNvCountValue);
        for (int i = 1; i <= kMaxStoredImages; ++i)
            RegDeleteValue(store, kNvKey, StoredImageName(i));
    }
    int position = 0;
    for (const StoredImage& image : images) {
        const std::string name = StoredImageName(++position);
        const std::string value = StoredImageValue(image.path, image.brightness);
        if (form == StoredTextForm::Utf16)
            RegWriteWideString(store, kNvKey, name, value);
        else
            RegWriteString(store, kNvKey, name, value);
    }
    RegWriteDword(store, kNvKey, kNvCountValue, count);
    return record.Commit();
}

int LoadImageList(CCommonNv& nv, RegistryStore& store, StoredTextForm form)
{
    nv.RemoveAllImages();
    int noRoom = 0;
    for (const StoredImage& stored : LoadStoredImageList(store, form)) {
        int error = 0;
        // The next position is the current image count plus one, so skipped files leave no gap in
        // the numbering.
        auto entry =
            nv.CreateImageEntry(static_cast<int>(nv.images.size()) + 1, stored.path, stored.brightness, error);
        if (!entry)
            continue; // the file has gone
        if (nv.AddImage(entry) == StatusCapacityExceeded)
            ++noRoom;
    }
    return noRoom;
}

bool SaveImageList(const CCommonNv& nv, RegistryStore& store, StoredTextForm form)
{
    std::vector<StoredImage> list;
    for (const auto& entry : nv.images)
        list.push_back({entry->path, entry->brightness});
    return SaveStoredImageList(store, list, static_cast<std::uint32_t>(nv.imageCount), form);
}

} // namespace tessaly
