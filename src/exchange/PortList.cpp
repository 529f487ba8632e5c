// The rows of a port list, and the choice of the file format by the file's name.
#include "PortList.h"

#include "Connections.h"
#include "ExchangeText.h"
#include "PortImport.h"
#include "PortListCsv.h"
#include "PortListXlsx.h"

#include <QStringBuilder>

#include <algorithm>
#include <span>

namespace {
// The name of the element of that kind above the device; empty when there is none.
QStringView NameAbove(const TDocNode& device, TNodeType kind) {
  const TDocNode* above = device.Ancestor(kind);
  return above ? QStringView(above->Name) : QStringView();
}

// A port's number as text, from those a device can have, made once (a device has 1 to MaxPorts).
QStringView NumberText(int number) {
  static const std::array<QString, MaxPorts + 1> texts = [] {
    std::array<QString, MaxPorts + 1> made;
    for (int n = 0; n <= MaxPorts; ++n) made[static_cast<std::size_t>(n)] = QString::number(n);
    return made;
  }();
  return texts[static_cast<std::size_t>(std::clamp(number, 0, MaxPorts))];
}

// "SW-Core-01 · Port 5", as "Verbunden mit" names an end.
QString EndName(const TConstPortRef& end) { return end.Panel->Name % u" · Port " % NumberText(end.Port->Number); }

// The other end of a port's connection on one side, as LinkedPort finds it, the device from the
// last lookup when the connection names the same (a panel's ports are mostly patched to one
// switch, and trunked to one other panel).
class TEndFinder {
 public:
  explicit TEndFinder(TLinkSide side) : FSide(side) {}

  TConstPortRef Find(const TSite& site, const TPort& port) {
    const TPortLink& link = port.Link(FSide);
    if (link.IsEmpty()) return {};
    if (&site != FSite || link.Device != FId) {
      FSite = &site;
      FId = link.Device;
      FDevice = dynamic_cast<const TPatchPanel*>(site.FindElement(link.Device));
    }
    if (!FDevice || link.Port < 1 || link.Port > FDevice->PortCount()) return {};
    return {FDevice, FDevice->Ports()[static_cast<std::size_t>(link.Port - 1)].get()};
  }

 private:
  TLinkSide FSide;
  const TSite* FSite = nullptr;
  QString FId;
  const TPatchPanel* FDevice = nullptr;
};

// A column's heading in both languages. The English one is the translation's (core_en.ts), here
// as well so that a German program reads a list an English one wrote.
struct THeading {
  const char* German;
  const char* English;
};
constexpr std::array<THeading, PortListColumnCount> Headings = {{
    {QT_TRANSLATE_NOOP("TExchangeText", "Standort"), "Site"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Gebäude"), "Building"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Etage"), "Floor"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Raum"), "Room"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Schrank"), "Rack"},
    {QT_TRANSLATE_NOOP("TExchangeText", "HE"), "U"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Gerät"), "Device"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Port"), "Port"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Bezeichnung"), "Label"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Ziel / Dose"), "Destination / outlet"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Gegenstelle"), "Far end"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Kabel"), "Cable"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Farbe"), "Color"},
    {QT_TRANSLATE_NOOP("TExchangeText", "VLAN"), "VLAN"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Bemerkung"), "Notes"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Grundriss"), "Floor plan"},
    {QT_TRANSLATE_NOOP("TExchangeText", "Verbunden mit"), "Connected to"},
}};

// The list values (cable types, colours) that English shows otherwise, as the translation has them
// (TModelText in core_en.ts): a list an English program wrote keeps its values in a German one.
constexpr std::pair<const char*, const char*> EnglishListValues[] = {
    {"LWL OM3", "Fiber OM3"}, {"LWL OM4", "Fiber OM4"}, {"LWL OS2", "Fiber OS2"}, {"Telefon", "Phone"},
    {"Grau", "Gray"},         {"Blau", "Blue"},         {"Gelb", "Yellow"},       {"Grün", "Green"},
    {"Rot", "Red"},           {"Weiß", "White"},        {"Schwarz", "Black"},     {"Violett", "Violet"},
    {"Türkis", "Turquoise"}};

}  // namespace

TPortListValues::TPortListValues() {
  for (const std::span<const QString> list :
       {std::span<const QString>(CableTypes), std::span<const QString>(PortColorNames)})
    for (const QString& stored : list)
      if (const QString shown = ListValueText(stored); shown != stored) {
        FShown.emplace_back(stored, shown);
        FKeys.insert(shown.toLower(), stored);
      }
  for (const auto& [german, english] : EnglishListValues)
    FKeys.insert(QString::fromLatin1(english).toLower(), QString::fromUtf8(german));
}

QStringView TPortListValues::Shown(QStringView stored) const {
  for (const auto& [key, shown] : FShown)
    if (key == stored) return shown;
  return stored;
}

QString TPortListValues::Key(const QString& cell) const {
  const auto key = FKeys.constFind(cell.toLower());
  return key == FKeys.cend() ? cell : *key;
}

QString PortListHeading(int column) {
  if (column < 0 || column >= PortListColumnCount) return {};
  return TExchangeText::tr(Headings[static_cast<std::size_t>(column)].German);
}

TPortListRow PortListHeadings() {
  TPortListRow headings;
  for (int c = 0; c < PortListColumnCount; ++c) headings[c] = PortListHeading(c);
  return headings;
}

QStringList PortListHeadingNames(int column) {
  if (column < 0 || column >= PortListColumnCount) return {};
  const THeading& heading = Headings[static_cast<std::size_t>(column)];
  QStringList names{QString::fromUtf8(heading.German), QString::fromLatin1(heading.English), PortListHeading(column)};
  names.removeDuplicates();
  return names;
}

TPortListCells CellsOf(const TPortListRow& row) {
  TPortListCells cells;
  for (int c = 0; c < PortListColumnCount; ++c) cells[c] = row[c];
  return cells;
}

qint64 PortListRowCount(const TDocNode& element) {
  qint64 count = 0;
  ForEachNode<const TDocNode>(element, [&](const TDocNode& n) {
    if (const auto* device = dynamic_cast<const TPatchPanel*>(&n); device && device->HasPorts())
      count += device->PortCount();
  });
  return count;
}

QString PortPlanText(const TSite& site, const TPort& port) {
  if (!port.IsPlaced()) return {};
  const auto* floor = dynamic_cast<const TFloor*>(site.FindElement(port.PlanFloor()));
  if (!floor) return {};
  return IsBlank(floor->Level) ? floor->Name : floor->Level;
}

// Made for a million rows at a time: the cells are views of the documentation's texts, each
// connected end is looked up once, for the text that names it ("Gegenstelle" or "Ziel / Dose", as
// PortShownText gives it) and for "Verbunden mit" (as LinksCellText gives it); port numbers are
// made once, the plan's floor once for a run of ports on the same floor; cable types and colours
// are shown in the program's language from a table made once.
void ForEachPortListRow(const TDocNode& element, const std::function<bool(const TPortListCells&)>& visit) {
  TConstPortRefs ports;
  CollectPorts(&element, ports, QString(), false);
  TPortListCells cells;
  const TPatchPanel* device = nullptr;
  const TSite* site = nullptr;
  TEndFinder patches(lsPatch), trunks(lsTrunk);
  const TPortListValues listValues;
  QString he, remote, target, links;  // what the views of made texts show
  std::array<QString, 7> texts;       // the port's, decoded from its compact form
  QString planFloor, plan;            // the floor id last looked up in the site, and what it gave
  for (const TConstPortRef& ref : ports) {
    if (ref.Panel != device) {  // the cells of the device, once for all its ports
      device = ref.Panel;
      const auto* deviceSite = static_cast<const TSite*>(device->Ancestor(ntSite));
      if (deviceSite != site) planFloor = plan = QString();
      site = deviceSite;
      cells[plSite] = NameAbove(*device, ntSite);
      cells[plBuilding] = NameAbove(*device, ntBuilding);
      cells[plFloor] = NameAbove(*device, ntFloor);
      cells[plRoom] = NameAbove(*device, ntRoom);
      cells[plRack] = NameAbove(*device, ntRack);
      he = device->HERange();
      cells[plHE] = he;
      cells[plDevice] = device->Name;
    }
    const TPort& port = *ref.Port;
    cells[plPort] = NumberText(port.Number);
    for (int field = 1; field <= 7; ++field) {
      texts[field - 1] = port.Text(field);
      cells[plCaption + field - 1] = texts[field - 1];
    }
    cells[plCable] = listValues.Shown(cells[plCable]);
    cells[plColor] = listValues.Shown(cells[plColor]);
    links.clear();
    if (site && port.HasLinks()) {
      const TConstPortRef patch = patches.Find(*site, port), trunk = trunks.Find(*site, port);
      if (patch.Port) {
        remote = PortEndText(patch);
        cells[plRemote] = remote;
        links = EndName(patch);
      }
      if (trunk.Port) {
        target = PortEndText(trunk);
        cells[plTarget] = target;
        links += u" / " % EndName(trunk);
      }
    }
    cells[plLinks] = links;
    if (port.PlanFloor() != planFloor) {
      planFloor = port.PlanFloor();
      plan = site ? PortPlanText(*site, port) : QString();
    }
    cells[plPlan] = plan;
    if (!visit(cells)) return;
  }
}

std::vector<TPortListRow> PortListRows(const TDocNode& element) {
  std::vector<TPortListRow> rows;
  ForEachPortListRow(element, [&](const TPortListCells& cells) {
    TPortListRow& row = rows.emplace_back();
    for (int c = 0; c < PortListColumnCount; ++c) row[c] = cells[c].toString();
    return true;
  });
  return rows;
}

qint64 WritePortList(const TDocNode& element, const QString& path) {
  if (path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive)) return WritePortListXlsx(element, path);
  return WritePortListCsv(element, path);
}
