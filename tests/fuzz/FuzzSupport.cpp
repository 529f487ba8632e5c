/*
 * Gives fuzz targets a Qt application, scratch files and a way to compare models by turning them
 * into text. A site file is loaded, its connections are checked, its text is taken, and a written
 * copy is loaded and compared with that text. A difference ends in RoundTripFailed, which aborts
 * so that the fuzzer keeps the input. The type library is shared by the whole process, so it is
 * emptied before each load, and the types a site uses must be turned into text before that
 * happens.
 */
#include "FuzzSupport.h"
#include "Trace.h"
#include "uWorkspace.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <set>

void StartHeadlessQt() {
  if (QGuiApplication::instance()) return;
  // Qt picks its platform while the application is constructed, so this must come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // QGuiApplication keeps references to argc and argv, so they have to live as long as it does.
  static int argc = 1;
  static char name[] = "fuzz";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

QString ScratchPath(const QString& name) {
  static QTemporaryDir dir;
  return dir.filePath(name);
}

QString WriteScratch(const QString& name, const std::uint8_t* data, std::size_t size) {
  const QString path = ScratchPath(name);
  QFile file(path);
  // Truncate drops the tail of a longer earlier input under the same name.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
  return path;
}

namespace {
void WithoutPlanNames(TJson& obj) {
  if (!obj.is_object()) return;
  if (obj.value("type", "") == "floor") obj.erase("plan");
  if (auto it = obj.find("children"); it != obj.end())
    for (TJson& child : *it) WithoutPlanNames(child);
}
}  // namespace

std::string SiteText(const TSite& site) {
  TJson doc = site.ToJSON();
  WithoutPlanNames(doc);
  // Invalid UTF-8 is replaced in the output, where the default handler would throw.
  std::string text = doc.dump(-1, ' ', false, TJson::error_handler_t::replace);
  ForEachNode<const TDocNode>(site, [&](const TDocNode& n) {
    if (const auto* floor = dynamic_cast<const TFloor*>(&n); floor && floor->HasPlan()) {
      text += "\nplan " + floor->PlanData().toHex().toStdString();
      // A long extension is not kept (the entry name would be too long); the bytes are.
      if (floor->PlanExt().toUtf8().size() <= 16) text += " " + Utf8(floor->PlanExt());
    }
  });
  return text;
}

std::string TypeText(const TDeviceType& type) {
  std::string text = type.ToJSON().dump(-1, ' ', false, TJson::error_handler_t::replace);
  if (!type.HasImage()) return text;
  text += " image " + type.ImageData().toHex().toStdString();
  if (type.ImageExt().toUtf8().size() <= 16) text += " " + Utf8(type.ImageExt());
  return text;
}

std::string LibraryText(const TTypeLibrary& library) {
  std::string text;
  for (const auto& t : library.Items()) text += TypeText(*t) + "\n";
  return text;
}

void RoundTripFailed(const char* what, const std::string& before, const std::string& after) {
  // Each text is cut at 4000 bytes, so a later difference does not show in the report.
  std::fprintf(stderr, "%s changed in a round trip\n--- read\n%.4000s\n--- read again\n%.4000s\n", what, before.c_str(),
               after.c_str());
  std::abort();
}

namespace {
// The types the site's devices refer to, as the library holds them.
std::string UsedTypesText(const TSite& site) {
  // The set names each type once and in a fixed order, however the devices are arranged.
  std::set<QString> ids;
  ForEachNode<const TDocNode>(site, [&](const TDocNode& n) {
    if (const auto* p = dynamic_cast<const TPatchPanel*>(&n)) ids.insert(p->TypeId);
  });
  std::string text;
  for (const QString& id : ids)
    if (const TDeviceType* t = TypeLibrary().Find(id)) text += TypeText(*t) + "\n";
  return text;
}
}  // namespace

namespace {
// Ends the process with a report when a connection of the site read is not one the repair on load
// keeps: every end leads to another port of the site that takes it and leads back. The paths of the
// first connected ports end, each port passed once.
void CheckLinks(const TSite& site) {
  // Counted in a pass of its own, as the bound on path length needs the total.
  int ports = 0;
  ForEachNode<const TDocNode>(site, [&](const TDocNode& n) {
    if (const auto* device = dynamic_cast<const TPatchPanel*>(&n)) ports += device->PortCount();
  });
  int traced = 0;
  ForEachNode<const TDocNode>(site, [&](const TDocNode& n) {
    const auto* device = dynamic_cast<const TPatchPanel*>(&n);
    if (!device) return;
    for (const auto& port : device->Ports()) {
      for (const TLinkSide side : {lsPatch, lsTrunk}) {
        const TPortLink& link = port->Link(side);
        if (link.IsEmpty()) continue;
        const TConstPortRef far = LinkedPort(site, *port, side);
        const std::string end = Utf8(device->Id) + " port " + std::to_string(port->Number);
        // far.Port is tested first, so the later conditions can use far.Panel and the port.
        if (!far.Port || far.Port == port.get() || !CanLink(*device, side) || !CanLink(*far.Panel, side) ||
            LinkedPort(site, *far.Port, side).Port != port.get())
          RoundTripFailed("connection kept by the repair", end,
                          Utf8(link.Device) + " port " + std::to_string(link.Port));
      }
      // Ports without links do not use up the 256 traces, which limit the time spent on large
      // sites.
      if (!port->HasLinks() || ++traced > 256) continue;
      const TTrace trace = TracePath(site, *device, port->Number);
      // With 10 ports a path may have at most 23 entries; a longer one is running in circles.
      if (trace.empty() || trace.size() > static_cast<std::size_t>(2 * ports + 3))
        RoundTripFailed("path of a connection", Utf8(device->Id), Utf8(TraceText(trace)));
    }
  });
}
}  // namespace

void CheckSiteFileRoundTrip(const QString& fn) {
  TypeLibrary().Clear();
  std::unique_ptr<TSite> site;
  try {
    site = TWorkspace::LoadSiteFile(fn);
  } catch (const ERackoraError&) {
    // A refused file is a normal result for fuzzed input. Exceptions of other types are not caught
    // here.
    TypeLibrary().Clear();
    return;
  }
  CheckLinks(*site);
  const std::string before = SiteText(*site);
  const std::string typesBefore = UsedTypesText(*site);
  const QString copy = ScratchPath("Kopie.kbsite");
  TWorkspace::WriteSiteFile(*site, copy);
  // Without this, types left from the first load could hide that the copy lacks them.
  TypeLibrary().Clear();
  const auto again = TWorkspace::LoadSiteFile(copy);
  if (SiteText(*again) != before) RoundTripFailed("site", before, SiteText(*again));
  if (again->Modified) RoundTripFailed("connections (the copy needed a repair)", before, SiteText(*again));
  if (UsedTypesText(*again) != typesBefore) RoundTripFailed("types of the site", typesBefore, UsedTypesText(*again));
  TypeLibrary().Clear();
}
