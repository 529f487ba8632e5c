#pragma once
// Device types inside an archive, shared by site files and the device-type library file.

#include "uModel.h"

class TEntryNames;
class TZipReader;
class TZipWriter;

// Appends one JSON object per type to `array` and adds each front image to the archive, stored,
// under a name claimed from `names`.
void WriteTypes(TZipWriter& zip, TEntryNames& names, const std::vector<const TDeviceType*>& types, TJson& array);
// Reads the type objects of `array`, with their images from the archive, into `list`.
void ReadTypes(TZipReader& zip, const TJson& array, std::vector<std::unique_ptr<TDeviceType>>& list);
