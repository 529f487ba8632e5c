#pragma once
// Device types inside an archive, shared by site files and the device-type library file.

#include "uModel.h"

#include <optional>

class TEntryNames;
class TJsonSink;
class TJsonSource;
class TZipReader;
class TZipWriter;

// The library's types that the site's devices use, each once, in the order of first use.
std::vector<const TDeviceType*> TypesUsedBy(const TSite& site);
// Writes the "types" array, one object per type; each front image goes into the archive, stored,
// under a name claimed from `names`, which the type's object gives.
void WriteTypes(TJsonSink& sink, TZipWriter& zip, TEntryNames& names, const std::vector<const TDeviceType*>& types);
// Reads the type objects of the "types" array of `doc`, with their images from the archive, into
// `list`; false when `doc` has no such array.
bool ReadTypes(TZipReader& zip, TJsonSource& doc, std::vector<std::unique_ptr<TDeviceType>>& list);

// What reading one site file gives before anything of it reaches the process-wide library.
struct TSiteFileRead {
  std::unique_ptr<TSite> Site;  // none when the file failed
  // The device types of the file's list of types; none when it has no such list. Kept when the
  // file fails after they were read: they reach the library all the same.
  std::optional<std::vector<std::unique_ptr<TDeviceType>>> Types;
  QString Error;  // the German message when the file failed
  // The file name of the site's file before a save renamed it, when this file was written by that
  // save: until the old file is removed, both hold one site, and the old one is outdated.
  QString Replaces;
  // How many connections between ports the reader had to drop or complete (see RepairLinks).
  int RepairedLinks = 0;
};
// Reads a site file into a detached site and its own list of types. Touches no process-wide
// state, so several files can be read on several threads at once.
TSiteFileRead ReadSiteFileDetached(const QString& fn);
// The step of a site load that belongs to the thread owning the library: adds the types the
// library lacks and keeps it sorted, then hands over the site or raises the read's error.
std::unique_ptr<TSite> TakeSiteFileRead(TSiteFileRead& read, TTypeLibrary& library);
