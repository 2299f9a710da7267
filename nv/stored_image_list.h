#pragma once

#include "nv/stored_image.h"

#include <cstdint>
#include <vector>

namespace tessaly {

class CCommonNv;
class RegistryStore;

// How a program keeps its texts in the settings store: the desktop's
// narrow strings, or the handheld's UTF-16 form.
enum class StoredTextForm { Narrow, Utf16 };

// The NV image list of the settings store, read in order up to the first
// missing or empty value. Whether each file still loads is the caller's to
// find out.
std::vector<StoredImage> LoadStoredImageList(RegistryStore& store, StoredTextForm form);

// Replaces the stored list by these images and "Count" by count, as one
// record: the old values go and the new ones come in one transaction, so
// that a reader or a crash never sees a mix. False when the store did not
// take it; the old list is then still whole.
bool SaveStoredImageList(RegistryStore& store, const std::vector<StoredImage>& images, std::uint32_t count,
                         StoredTextForm form);

// The manager's image list from the store: nv's images are replaced by the
// stored ones whose files still load (the others are dropped without a
// word). Returns how many of them the NV area had no room for.
int LoadImageList(CCommonNv& nv, RegistryStore& store, StoredTextForm form);

// nv's images and image count as the stored list (see SaveStoredImageList).
bool SaveImageList(const CCommonNv& nv, RegistryStore& store, StoredTextForm form);

} // namespace tessaly
