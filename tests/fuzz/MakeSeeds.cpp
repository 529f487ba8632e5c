// make_fuzz_seeds FOLDER: writes the seed corpus of every fuzz target below FOLDER, one folder per
// target: the sample site, its library and small files of each kind.
#include "Connections.h"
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

// A site with connections: cords from a panel to a switch (the first port also an outlet on the
// plan), a trunk from that panel to a fibre panel, whose front is patched on to the switch, and a
// cord between two ports of one panel.
std::unique_ptr<TSite> LinkedSite() {
  auto site = std::make_unique<TSite>();
  site->Name = "Verbunden";
  auto* floor =
      static_cast<TFloor*>(site->AddChild(std::make_unique<TBuilding>())->AddChild(std::make_unique<TFloor>()));
  floor->Id = "{F}";
  auto* rack = floor->AddChild(std::make_unique<TRoom>())->AddChild(std::make_unique<TRack>());
  rack->Id = "{R}";
  const auto add = [&](const char* id, const char* name, TPanelKind kind, int ports) {
    auto* device = static_cast<TPatchPanel*>(rack->AddChild(std::make_unique<TPatchPanel>()));
    device->Id = id;
    device->Name = name;
    device->Kind = kind;
    device->SetPortCount(ports);
    return device;
  };
  TPatchPanel* panel = add("{P}", "PP-01", pkCopper, 12);
  TPatchPanel* fibre = add("{L}", "LWL-01", pkFiber, 4);
  TPatchPanel* sw = add("{S}", "SW-01", pkSwitch, 8);
  const auto end = [](TPatchPanel* d, int n) { return TPortRef{d, d->Ports()[static_cast<std::size_t>(n - 1)].get()}; };
  for (int n = 1; n <= 3; ++n) Connect(*site, lsPatch, end(panel, n), end(sw, n), nullptr);
  Connect(*site, lsTrunk, end(panel, 4), end(fibre, 1), nullptr);
  Connect(*site, lsPatch, end(fibre, 1), end(sw, 4), nullptr);
  Connect(*site, lsPatch, end(panel, 11), end(panel, 12), nullptr);
  TPort& outlet = *panel->Ports()[0];
  outlet.Caption = "E.1";
  outlet.Target = "Büro 1";
  outlet.PlanFloor = floor->Id;
  outlet.PlanX = 0.5f;
  sw->Ports()[1]->Caption = "Uplink";
  return site;
}

// The JSON object of the device with the id, below obj.
TJson* DeviceJson(TJson& obj, const std::string& id) {
  if (obj.value("id", "") == id && obj.value("type", "") == "panel") return &obj;
  if (auto it = obj.find("children"); it != obj.end())
    for (TJson& child : *it)
      if (TJson* found = DeviceJson(child, id)) return found;
  return nullptr;
}

// The site.json of the connected site with the connections a damaged file may bring: to a device
// that is not there, beyond the device's ports, to the port itself, to an element that is no device,
// a trunk on the switch, two ports claiming one partner, one end only, and values of other types.
QByteArray DamagedLinks(const QByteArray& siteJson) {
  TJson doc = TJson::parse(siteJson.toStdString());
  TJson& site = doc["site"];
  const auto port = [&](const char* id, int n) -> TJson& { return (*DeviceJson(site, id))["ports"][n - 1]; };
  const auto link = [](const char* id, int n) { return TJson{{"device", id}, {"port", n}}; };
  port("{P}", 5)["patch"] = link("{NICHT-DA}", 1);
  port("{P}", 6)["patch"] = link("{S}", 9);
  port("{P}", 7)["patch"] = link("{P}", 7);
  port("{P}", 8)["trunk"] = link("{R}", 1);
  port("{S}", 5)["trunk"] = link("{P}", 9);
  port("{P}", 9)["trunk"] = link("{S}", 5);
  port("{S}", 6)["patch"] = link("{L}", 2);
  port("{P}", 10)["patch"] = link("{S}", 6);
  port("{L}", 2)["patch"] = link("{P}", 10);
  port("{L}", 3)["trunk"] = link("{P}", 10);
  port("{S}", 7)["patch"] = link("{L}", 4);
  port("{P}", 2).erase("patch");
  port("{L}", 4)["trunk"] = "{P}";
  port("{S}", 8)["patch"] = TJson{{"device", 5}, {"port", "1"}};
  return QByteArray::fromStdString(doc.dump(2));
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
  TypeLibrary().Clear();
  const auto linked = LinkedSite();
  SiteSeeds("Verbunden", *linked);
  ElementSeeds(*linked);
  const QByteArray damaged = DamagedLinks(ReadAll(Folder + "/site_json/Verbunden.json"));
  Write("site_json", "Verbunden-beschaedigt.json", damaged);
  {
    const QString fn = ScratchPath("Verbunden-beschaedigt.kbsite");
    TZipWriter zip(fn);
    zip.Add("site.json", damaged, TZipWriter::Deflated);
    zip.Close();
    Write("site_file", "Verbunden-beschaedigt.kbsite", ReadAll(fn));
  }
  // One seed in every format the program decodes; Qt writes all of them but GIF.
  for (const char* format : {"PNG", "JPG", "BMP", "TIFF", "WEBP"}) {
    const QByteArray bytes = Image(5, 3, format);
    if (bytes.isEmpty()) std::abort();
    Write("image", QString("bild.%1").arg(QString(format).toLower()), bytes);
  }
  Write("image", "bild.gif", QByteArray::fromBase64("R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7"));
  return 0;
}
