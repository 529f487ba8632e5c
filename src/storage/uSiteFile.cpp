// Site files: a ZIP archive with "site.json", the floor plans and the device types of the site.
#include "uSiteFile.h"

#include "EntryNames.h"
#include "JsonText.h"
#include "ReadFailure.h"
#include "SafeWrite.h"
#include "Zip.h"
#include "uWorkspace.h"

#include <QDateTime>
#include <QFileInfo>

#include <unordered_set>

namespace {
QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

std::vector<const TDeviceType*> TypesUsedBy(const TSite& site) {
  std::vector<const TDeviceType*> types;
  std::unordered_set<const TDeviceType*> seen;
  ForEachNode<const TDocNode>(site, [&](const TDocNode& n) {
    const auto* panel = dynamic_cast<const TPatchPanel*>(&n);
    const TDeviceType* t = panel ? TypeLibrary().Find(panel->TypeId) : nullptr;
    if (t && seen.insert(t).second) types.push_back(t);
  });
  return types;
}

struct TPlanEntry {
  QString Name;
  const TFloor* Floor;
};

// Claims the entry name of every plan and writes it as the floor's "plan" value: walks the tree
// and its JSON form side by side (ToJSON writes every child, in order).
void NamePlans(const TDocNode& n, TJson& obj, TEntryNames& names, std::vector<TPlanEntry>& plans) {
  if (const auto* floor = dynamic_cast<const TFloor*>(&n); floor && floor->HasPlan()) {
    const QString name = names.Claim(QStringLiteral("plans/"), floor->Id, floor->PlanExt());
    obj["plan"] = Utf8(name);
    plans.push_back({name, floor});
  }
  for (size_t i = 0; i < n.Children().size(); ++i) NamePlans(*n.Children()[i], obj["children"][i], names, plans);
}

// The site of the file; the types of its list go to `brought` as soon as they are read.
std::unique_ptr<TSite> ReadSiteFile(const QString& fn,
                                    std::optional<std::vector<std::unique_ptr<TDeviceType>>>& brought) {
  TZipReader zip(fn);
  if (!zip.IsOpen())
    throw ERackoraError(QStringLiteral("\"%1\" ist keine gültige Standort-Datei.").arg(FileNameOf(fn)));
  auto site = std::make_unique<TSite>();
  const std::optional<QByteArray> text = zip.Read("site.json");
  if (!text) throw ERackoraError(QStringLiteral("\"%1\" enthält keine Standortdaten.").arg(FileNameOf(fn)));
  const std::optional<TJson> doc =
      ParseJson(*text, QStringLiteral("Eintrag \"site.json\" in \"%1\"").arg(FileNameOf(fn)));
  if (!doc || !doc->is_object()) throw ERackoraError(QStringLiteral("Standortdaten sind beschädigt."));
  const TJson* siteObj = JsonObject(*doc, "site");
  if (!siteObj) throw ERackoraError(QStringLiteral("Standortdaten fehlen."));
  site->FromJSON(*siteObj);

  if (const TJson* types = JsonArray(*doc, "types")) {
    std::vector<std::unique_ptr<TDeviceType>> read;
    ReadTypes(zip, *types, read);
    brought = std::move(read);  // all or nothing: ReadTypes may fail half way
  }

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
  site->LoadedName = site->Name;
  site->Modified = false;
  return site;
}
}  // namespace

void WriteTypes(TZipWriter& zip, TEntryNames& names, const std::vector<const TDeviceType*>& types, TJson& array) {
  for (const TDeviceType* t : types) {
    TJson obj = t->ToJSON();
    if (t->HasImage()) {
      const QString name = names.Claim(QStringLiteral("types/"), t->Id, t->ImageExt());
      obj["image"] = Utf8(name);
      zip.Add(name, t->ImageData(), TZipWriter::Stored);
    }
    array.push_back(std::move(obj));
  }
}

void ReadTypes(TZipReader& zip, const TJson& array, std::vector<std::unique_ptr<TDeviceType>>& list) {
  for (const TJson& element : array) {
    if (!element.is_object()) continue;
    auto t = std::make_unique<TDeviceType>();
    t->FromJSON(element);
    const QString image = JsonStr(element, "image", QString());
    if (!image.isEmpty())
      if (const auto bytes = zip.Read(image)) t->SetImage(*bytes, LowerExtension(image));
    list.push_back(std::move(t));
  }
}

void TWorkspace::WriteSiteFile(const TSite& s, const QString& fn) {
  TSafeWrite file(fn);
  TJson doc = TJson::object();
  doc["format"] = "Kabelbuch-Site";
  doc["version"] = 2;
  doc["saved"] = Utf8(QDateTime::currentDateTime().toString("yyyy-MM-dd'T'HH:mm:ss"));
  doc["site"] = s.ToJSON();
  doc["types"] = TJson::array();
  {
    TZipWriter zip(file.TmpPath(), FileNameOf(fn));
    TEntryNames names;
    names.Reserve(QStringLiteral("site.json"));
    WriteTypes(zip, names, TypesUsedBy(s), doc["types"]);
    std::vector<TPlanEntry> plans;
    NamePlans(s, doc["site"], names, plans);
    zip.Add("site.json", JsonBytes(doc), TZipWriter::Deflated);
    for (const TPlanEntry& plan : plans) zip.Add(plan.Name, plan.Floor->PlanData(), TZipWriter::Stored);
    zip.Close();
  }
  file.Commit();
}

TSiteFileRead ReadSiteFileDetached(const QString& fn) {
  TSiteFileRead read;
  try {
    read.Site = WithGermanFailures([&] { return ReadSiteFile(fn, read.Types); });
  } catch (const ERackoraError& e) {
    read.Error = e.Message();
  }
  return read;
}

std::unique_ptr<TSite> TakeSiteFileRead(TSiteFileRead& read, TTypeLibrary& library) {
  if (read.Types)
    WithGermanFailures([&] {
      library.AddMissing(*read.Types);
      library.Sort();
    });
  if (!read.Site) throw ERackoraError(read.Error);
  return std::move(read.Site);
}

std::unique_ptr<TSite> TWorkspace::LoadSiteFile(const QString& fn) {
  TSiteFileRead read = ReadSiteFileDetached(fn);
  return TakeSiteFileRead(read, TypeLibrary());
}
