// Site files: a ZIP archive with "site.json", the floor plans and the device types of the site.
#include "uSiteFile.h"

#include "Connections.h"
#include "EntryNames.h"
#include "FileErrorText.h"
#include "FileLimits.h"
#include "JsonTextReader.h"
#include "JsonTextWriter.h"
#include "ReadFailure.h"
#include "SafeWrite.h"
#include "StorageText.h"
#include "Zip.h"
#include "uWorkspace.h"

#include <QDateTime>
#include <QFileInfo>

#include <unordered_set>

// Saves one site as an archive and reads it back. A save writes the site as JSON while entry names
// are claimed, adds the type images, then site.json and last the floor plans, all to a temporary
// path that a commit puts in place. A load has two steps: ReadSiteFileDetached gathers the site,
// its types and any error text in a TSiteFileRead, and TakeSiteFileRead merges the types into the
// library and hands the site over or raises the error. LoadSiteFile runs both in a row.
static_assert(ReadPadding >= JsonReadPadding, "entries read from an archive are parsed in place");

namespace {
// Writes site.json, claiming an entry name for each floor's plan as the floor is written.
class TSiteJsonWriter final : public TJsonTextWriter {
 public:
  explicit TSiteJsonWriter(TEntryNames& names) : FNames(names) {}
  std::vector<std::pair<QString, const TFloor*>> Plans;  // entry name and floor, in the order written
  QString PlanName(const TFloor& floor) override {
    // The pair holds the floor's address, so the site must stay unchanged until WriteSiteFile has
    // added the plans.
    return Plans.emplace_back(FNames.Claim(QStringLiteral("plans/"), floor.Id, floor.PlanExt()), &floor).first;
  }

 private:
  TEntryNames& FNames;
};

// The site of the file; the types of its list go to `brought` as soon as they are read.
std::unique_ptr<TSite> ReadSiteFile(const QString& fn,
                                    std::optional<std::vector<std::unique_ptr<TDeviceType>>>& brought,
                                    QString& replaces, int& repairedLinks) {
  TZipReader zip(fn);
  if (!zip.IsOpen())
    throw ERackoraError(TStorageText::tr("\"%1\" ist keine gültige Standort-Datei.").arg(FileNameOf(fn)));
  auto site = std::make_unique<TSite>();
  std::optional<QByteArray> text = zip.Read("site.json");
  if (!text) throw ERackoraError(TStorageText::tr("\"%1\" enthält keine Standortdaten.").arg(FileNameOf(fn)));
  bool isObject = false;
  bool hasSite = false;
  bool hasTypes = false;
  std::vector<std::unique_ptr<TDeviceType>> read;
  const bool parsed = ReadJsonText(
      *text, TStorageText::tr("Eintrag \"%1\" in \"%2\"").arg(QStringLiteral("site.json"), FileNameOf(fn)),
      [&](TJsonSource* doc) {
        // Leaves isObject false, which ends in the same error as text that does not parse.
        if (!doc) return;
        isObject = true;
        replaces = doc->Str("replaces", QString());
        hasSite = doc->Object("site", [&](TJsonSource& obj) { site->ReadJSON(obj); });
        if (hasSite) hasTypes = ReadTypes(zip, *doc, read);
      },
      SiteReadLimits());
  // Comes after the parse, which works inside this buffer; the text must not be used from here on.
  KeepForNextRead(std::move(*text));
  if (!parsed || !isObject) throw ERackoraError(TStorageText::tr("Standortdaten sind beschädigt."));
  if (!hasSite) throw ERackoraError(TStorageText::tr("Standortdaten fehlen."));

  // Handed out before plans and links are handled, so a failure there still leaves the types to
  // the caller.
  if (hasTypes) brought = std::move(read);  // all or nothing: ReadTypes may fail half way

  ForEachNode<TDocNode>(*site, [&](TDocNode& n) {
    auto* floor = dynamic_cast<TFloor*>(&n);
    if (!floor) return;
    const auto bytes = floor->PlanFile.isEmpty() ? std::nullopt : zip.Read(floor->PlanFile);
    if (bytes)
      floor->SetPlan(*bytes, LowerExtension(floor->PlanFile));
    else
      floor->ClearPlan();  // a plan entry that is absent leaves the floor without plan
    floor->PlanFile.clear();
  });

  site->FileName = fn;
  // SiteFileFor compares Name with this: a site renamed after loading gets a new file name at its
  // next save.
  site->LoadedName = site->Name;
  repairedLinks = RepairLinks(*site);
  site->Modified = repairedLinks > 0;  // the mended connections are not in the file yet
  return site;
}
}  // namespace

std::vector<const TDeviceType*> TypesUsedBy(const TSite& site) {
  std::vector<const TDeviceType*> types;
  std::unordered_set<const TDeviceType*> seen;
  ForEachNode<const TDocNode>(site, [&](const TDocNode& n) {
    const auto* panel = dynamic_cast<const TPatchPanel*>(&n);
    // A type the library lacks gives null and is skipped. Panels with types A, B, A yield the list
    // A, B, as the second insert of A fails.
    const TDeviceType* t = panel ? TypeLibrary().Find(panel->TypeId) : nullptr;
    if (t && seen.insert(t).second) types.push_back(t);
  });
  return types;
}

void WriteTypes(TJsonSink& sink, TZipWriter& zip, TEntryNames& names, const std::vector<const TDeviceType*>& types) {
  sink.BeginArray("types");
  for (const TDeviceType* t : types) {
    sink.BeginElement();
    t->WriteJSON(sink);
    // Without an image no "image" key is written; ReadTypes then gets its empty default and looks
    // up no entry.
    if (t->HasImage()) {
      const QString image = names.Claim(QStringLiteral("types/"), t->Id, t->ImageExt());
      sink.Str("image", image);
      zip.Add(image, t->ImageData(), TZipWriter::Stored);
    }
    sink.End();
  }
  sink.End();
}

bool ReadTypes(TZipReader& zip, TJsonSource& doc, std::vector<std::unique_ptr<TDeviceType>>& list) {
  return doc.Objects("types", [&](TJsonSource& element) {
    auto t = std::make_unique<TDeviceType>();
    t->ReadJSON(element);
    const QString image = element.Str("image", QString());
    if (!image.isEmpty())
      if (const auto bytes = zip.Read(image)) t->SetImage(*bytes, LowerExtension(image));
    list.push_back(std::move(t));
    return true;
  });
}

void TWorkspace::WriteSiteFile(const TSite& s, const QString& fn, const QString& replaces) {
  // Checked before TSafeWrite is created, so a refused site never gets as far as writing.
  if (const QString tooLarge = SiteTooLarge(s); !tooLarge.isEmpty())
    throw ERackoraError(TStorageText::tr("\"%1\" kann nicht gespeichert werden: %2").arg(FileNameOf(fn), tooLarge));
  TSafeWrite file(fn);
  {
    TZipWriter zip(file.TmpPath(), FileNameOf(fn));
    TEntryNames names;
    names.Reserve(QStringLiteral("site.json"));
    TSiteJsonWriter json(names);
    json.Str("format", QStringLiteral("Kabelbuch-Site"));
    json.Int("version", 2);
    json.Str("saved", QDateTime::currentDateTime().toString("yyyy-MM-dd'T'HH:mm:ss"));
    if (!replaces.isEmpty()) json.Str("replaces", replaces);
    json.BeginObject("site");
    s.WriteJSON(json);
    json.End();
    WriteTypes(json, zip, names, TypesUsedBy(s));  // the images go into the archive before site.json
    zip.Add("site.json", json.FinishForFile(FileNameOf(fn)), TZipWriter::Deflated);
    // PlanName filled Plans during s.WriteJSON, so this loop has to follow it; the names are those
    // claimed for site.json.
    for (const auto& [name, floor] : json.Plans) zip.Add(name, floor->PlanData(), TZipWriter::Stored);
    zip.Close();
  }
  // The inner block has closed and destroyed the archive writer by now. An exception in it skips
  // this commit.
  file.Commit();
}

TSiteFileRead ReadSiteFileDetached(const QString& fn) {
  TSiteFileRead read;
  try {
    // The members go in by reference: when ReadSiteFile throws, Types and Replaces keep what was
    // already set, while Site stays null.
    read.Site = WithGermanFailures([&] { return ReadSiteFile(fn, read.Types, read.Replaces, read.RepairedLinks); });
  } catch (const ERackoraError& e) {
    read.Error = e.Message();
  }
  return read;
}

std::unique_ptr<TSite> TakeSiteFileRead(TSiteFileRead& read, TTypeLibrary& library) {
  // Runs before the error is raised, so a failed file still contributes its types.
  if (read.Types)
    WithGermanFailures([&] {
      library.AddMissing(*read.Types);
      library.Sort();
    });
  if (!read.Site) throw ERackoraError(read.Error);
  // Empties read.Site, so call this once per read: a second call would raise an error with no
  // message set.
  return std::move(read.Site);
}

// Changes the process-wide library, so it belongs on the thread that owns it, unlike
// ReadSiteFileDetached.
std::unique_ptr<TSite> TWorkspace::LoadSiteFile(const QString& fn) {
  TSiteFileRead read = ReadSiteFileDetached(fn);
  return TakeSiteFileRead(read, TypeLibrary());
}
