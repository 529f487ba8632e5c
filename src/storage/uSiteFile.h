#pragma once
// Device types inside an archive, shared by site files and the device-type library file.

#include "uModel.h"

class TEntryNames;
class TJsonSink;
class TJsonSource;
class TZipReader;
class TZipWriter;

// The library's types that the site's devices use, each once, in the order of first use.
std::vector<const TDeviceType*> TypesUsedBy(const TSite& site);
// Adds each type's front image to the archive, stored, under a name claimed from `names`. Returns
// the entry names in the order of `types`, an empty one for a type without image.
QStringList AddTypeImages(TZipWriter& zip, TEntryNames& names, const std::vector<const TDeviceType*>& types);
// Writes one object per type, with its image's entry name, as elements of the open array.
void WriteTypes(TJsonSink& sink, const std::vector<const TDeviceType*>& types, const QStringList& images);
// Reads the type objects of the "types" array of `doc`, with their images from the archive, into
// `list`; false when `doc` has no such array.
bool ReadTypes(TZipReader& zip, TJsonSource& doc, std::vector<std::unique_ptr<TDeviceType>>& list);
