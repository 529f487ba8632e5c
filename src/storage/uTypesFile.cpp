// The device-type library file: a ZIP archive with "types.json" and the types' front images.
#include "uTypesFile.h"

#include "EntryNames.h"
#include "FileErrorText.h"
#include "FileLimits.h"
#include "JsonTextReader.h"
#include "JsonTextWriter.h"
#include "ReadFailure.h"
#include "SafeWrite.h"
#include "StorageText.h"
#include "Zip.h"
#include "uSiteFile.h"

#include <QFileInfo>

namespace {
void ReadTypesFile(TTypeLibrary& library, const QString& fn) {
  library.Clear();
  if (!QFileInfo::exists(fn)) return;
  const QString name = FileNameOf(fn);
  TZipReader zip(fn);
  if (!zip.IsOpen()) throw ERackoraError(TStorageText::tr("\"%1\" ist keine gültige Gerätetyp-Datei.").arg(name));

  std::vector<std::unique_ptr<TDeviceType>> read;
  if (const auto text = zip.Read("types.json")) {
    // Unlike a document without types, text that is not JSON means damage: reading it as an
    // empty library would let the next save overwrite the types it held.
    const bool parsed = ReadJsonText(
        *text, TStorageText::tr("Eintrag \"%1\" in \"%2\"").arg(QStringLiteral("types.json"), name),
        [&](TJsonSource* doc) {
          if (doc) ReadTypes(zip, *doc, read);
        },
        TypesReadLimits());
    if (!parsed) throw ERackoraError(TStorageText::tr("\"%1\" enthält beschädigte Gerätetypdaten.").arg(name));
  }
  library.AddMissing(read);
  library.Sort();
  library.Modified = false;
}
}  // namespace

void LoadFromFile(TTypeLibrary& library, const QString& fn) {
  WithGermanFailures([&] { ReadTypesFile(library, fn); });
}

void SaveToFile(TTypeLibrary& library, const QString& fn) {
  if (const QString tooLarge = LibraryTooLarge(library); !tooLarge.isEmpty())
    throw ERackoraError(TStorageText::tr("\"%1\" kann nicht gespeichert werden: %2").arg(FileNameOf(fn), tooLarge));
  TSafeWrite file(fn);
  std::vector<const TDeviceType*> types;
  for (const auto& t : library.Items()) types.push_back(t.get());
  {
    TZipWriter zip(file.TmpPath(), FileNameOf(fn));
    TEntryNames names;
    names.Reserve(QStringLiteral("types.json"));
    TJsonTextWriter json;
    json.Str("format", QStringLiteral("Kabelbuch-Types"));
    json.Int("version", 1);
    WriteTypes(json, zip, names, types);
    zip.Add("types.json", json.FinishForFile(FileNameOf(fn)), TZipWriter::Deflated);
    zip.Close();
  }
  file.Commit();
  library.Modified = false;
}
