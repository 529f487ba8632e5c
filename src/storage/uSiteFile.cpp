// Site files: a ZIP archive with "site.json", the floor plans and the device types of the site.
#include "uSiteFile.h"

#include "JsonText.h"
#include "SafeWrite.h"
#include "Zip.h"
#include "uWorkspace.h"

#include <QDateTime>
#include <QFileInfo>

#include <algorithm>

namespace {
QString FileNameOf(const QString& path) { return QFileInfo(path).fileName(); }

std::vector<const TDeviceType*> TypesUsedBy(const TSite& site) {
  std::vector<const TDeviceType*> types;
  ForEachNode<const TDocNode>(site, [&](const TDocNode& n) {
    const auto* panel = dynamic_cast<const TPatchPanel*>(&n);
    const TDeviceType* t = panel ? TypeLibrary().Find(panel->TypeId) : nullptr;
    if (t && std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);
  });
  return types;
}
}  // namespace

void WriteTypes(TZipWriter& zip, const std::vector<const TDeviceType*>& types, TJson& array) {
  for (const TDeviceType* t : types) {
    TJson obj = t->ToJSON();
    if (t->HasImage()) {
      obj["image"] = Utf8(t->ImageFileName());
      zip.Add(t->ImageFileName(), t->ImageData(), TZipWriter::Stored);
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
    TZipWriter zip(file.TmpPath());
    WriteTypes(zip, TypesUsedBy(s), doc["types"]);
    zip.Add("site.json", JsonBytes(doc), TZipWriter::Deflated);
    ForEachNode<const TDocNode>(s, [&](const TDocNode& n) {
      if (auto* floor = dynamic_cast<const TFloor*>(&n); floor && floor->HasPlan())
        zip.Add(floor->PlanEntryName(), floor->PlanData(), TZipWriter::Stored);
    });
    zip.Close();
  }
  file.Commit();
}

std::unique_ptr<TSite> TWorkspace::LoadSiteFile(const QString& fn) {
  TZipReader zip(fn);
  if (!zip.IsOpen())
    throw ERackoraError(QStringLiteral("\"%1\" ist keine gültige Standort-Datei.").arg(FileNameOf(fn)));
  auto site = std::make_unique<TSite>();
  const std::optional<QByteArray> text = zip.Read("site.json");
  if (!text) throw ERackoraError(QStringLiteral("\"%1\" enthält keine Standortdaten.").arg(FileNameOf(fn)));
  const std::optional<TJson> doc = ParseJson(*text);
  if (!doc || !doc->is_object()) throw ERackoraError(QStringLiteral("Standortdaten sind beschädigt."));
  const TJson* siteObj = JsonObject(*doc, "site");
  if (!siteObj) throw ERackoraError(QStringLiteral("Standortdaten fehlen."));
  site->FromJSON(*siteObj);

  if (const TJson* types = JsonArray(*doc, "types")) {
    std::vector<std::unique_ptr<TDeviceType>> read;
    ReadTypes(zip, *types, read);
    TTypeLibrary& library = TypeLibrary();
    for (auto& t : read)
      if (!library.Find(t->Id)) library.Add(std::move(t));
    library.Sort();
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
