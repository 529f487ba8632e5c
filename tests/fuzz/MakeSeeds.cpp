// make_fuzz_seeds FOLDER: writes the seed corpus of every fuzz target below FOLDER, one folder per
// target: the sample site, its library and small files of each kind.
#include "FuzzSupport.h"
#include "Zip.h"
#include "uSample.h"
#include "uTypesFile.h"
#include "uWorkspace.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>

#include <nlohmann/json.hpp>

#include <cstdio>

namespace {
QString Folder;
int SeedNumber = 0;  // element seeds of all sites get distinct names

void Write(const QString& target, const QString& name, const QByteArray& bytes) {
  QDir().mkpath(Folder + "/" + target);
  QFile file(Folder + "/" + target + "/" + name);
  if (!file.open(QIODevice::WriteOnly)) std::abort();
  file.write(bytes);
}

QByteArray ReadAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) std::abort();
  return file.readAll();
}

QByteArray Image(int w, int h, const char* format) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(0xFF336699);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// A small site with a device type and a plan, ids chosen so entry names collide without care.
std::unique_ptr<TSite> SmallSite() {
  auto type = std::make_unique<TDeviceType>();
  type->Id = "{a}";
  type->Name = "Typ";
  type->SetImage(Image(8, 2, "PNG"), ".png");
  TypeLibrary().Add(std::move(type));
  auto site = std::make_unique<TSite>();
  site->Name = "Klein";
  auto* building = site->AddChild(std::make_unique<TBuilding>());
  for (const char* id : {"{A}", "{a}"}) {
    auto* floor = static_cast<TFloor*>(building->AddChild(std::make_unique<TFloor>()));
    floor->Id = id;
    floor->SetPlan(Image(4, 3, "PNG"), ".png");
    auto* rack = floor->AddChild(std::make_unique<TRoom>())->AddChild(std::make_unique<TRack>());
    auto* panel = static_cast<TPatchPanel*>(rack->AddChild(std::make_unique<TPatchPanel>()));
    panel->TypeId = "{a}";
    panel->SetPortCount(2);
    panel->Ports()[0]->Target = "Ziel";
    panel->Ports()[0]->PlanFloor = id;
    panel->Ports()[0]->PlanX = 0.5f;
  }
  return site;
}

void SiteSeeds(const QString& name, const TSite& site) {
  const QString fn = ScratchPath(name + ".kbsite");
  TWorkspace::WriteSiteFile(site, fn);
  Write("site_file", name + ".kbsite", ReadAll(fn));
  Write("site_json", name + ".json", TZipReader(fn).Read("site.json").value());
  Write("import_v1", name + ".json", QByteArray::fromStdString(TJson{{"project", site.ToJSON()}}.dump(2)));
  const QString lib = ScratchPath(name + ".kbtypes");
  SaveToFile(TypeLibrary(), lib);
  Write("types_file", name + ".kbtypes", ReadAll(lib));
}

// The element seeds: the kind byte of element_json_fuzz.cpp, then the JSON form.
void ElementSeeds(const TSite& site) {
  int& n = SeedNumber;
  ForEachNode<const TDocNode>(site, [&](const TDocNode& node) {
    const char kind = static_cast<char>(node.NodeType() - 1);  // site 0 … panel 5
    Write("element_json", QString("node-%1").arg(n++), kind + QByteArray::fromStdString(node.ToJSON().dump()));
    if (const auto* panel = dynamic_cast<const TPatchPanel*>(&node); panel && panel->PortCount() > 0)
      Write("element_json", QString("port-%1").arg(n++),
            '\6' + QByteArray::fromStdString(panel->Ports()[0]->ToJSON().dump()));
  });
  for (const auto& t : TypeLibrary().Items())
    Write("element_json", QString("type-%1").arg(n++), '\7' + QByteArray::fromStdString(t->ToJSON().dump()));
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "make_fuzz_seeds FOLDER\n");
    return 2;
  }
  StartHeadlessQt();
  Folder = QString::fromLocal8Bit(argv[1]);
  const auto sample = BuildSampleSite();
  SiteSeeds("Beispiel", *sample);
  ElementSeeds(*sample);
  TypeLibrary().Clear();
  const auto small = SmallSite();
  SiteSeeds("Klein", *small);
  ElementSeeds(*small);
  // One seed in every format the program decodes; Qt writes all of them but GIF.
  for (const char* format : {"PNG", "JPG", "BMP", "TIFF", "WEBP"}) {
    const QByteArray bytes = Image(5, 3, format);
    if (bytes.isEmpty()) std::abort();
    Write("image", QString("bild.%1").arg(QString(format).toLower()), bytes);
  }
  Write("image", "bild.gif", QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7"));
  return 0;
}
