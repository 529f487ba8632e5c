// Devices and their ports: port data, the port grid and the port lists across the tree.
#include "Connections.h"
#include "JsonFields.h"
#include "ModelText.h"

#include <QStringBuilder>

#include <algorithm>
#include <cmath>

namespace {
// Rounds up for a >= 0 and b > 0: 25 over 24 gives 48 / 24 = 2.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }

// Node is TDocNode or const TDocNode; the list holds references of the same constness.
template <typename Node>
using TRefsFor = std::conditional_t<std::is_const_v<Node>, TConstPortRefs, TPortRefs>;

// Appends the matching ports below n, n included. A rack hands out its devices in the order of
// SortedPanels, other nodes their children as stored. An empty floorId means no filter by floor,
// and a null n adds nothing.
template <typename Node>
void CollectBelow(Node* n, TRefsFor<Node>& list, const QString& floorId, bool outletsOnly) {
  if (auto* panel = dynamic_cast<TConstLike<Node, TPatchPanel>*>(n)) {
    if ((!outletsOnly || panel->IsOutletPanel()) && panel->HasPorts())
      for (const auto& port : panel->Ports()) {
        // A port whose rear is a trunk to another panel has no wall outlet.
        if (outletsOnly && !port->Link(lsTrunk).IsEmpty()) continue;
        if (floorId.isEmpty() || port->IsPlacedOn(floorId)) list.push_back({panel, port.get()});
      }
  } else if (auto* rack = dynamic_cast<TConstLike<Node, TRack>*>(n)) {
    for (auto* p : rack->SortedPanels()) CollectBelow<Node>(p, list, floorId, outletsOnly);
  } else if (n) {
    for (const TNodePtr& c : n->Children()) CollectBelow<Node>(c.get(), list, floorId, outletsOnly);
  }
}

template <typename Node>
TRefsFor<Node> OutletsBelow(Node* n) {
  TRefsFor<Node> list;
  CollectBelow(n, list, QString(), true);
  return list;
}

template <typename Floor>
auto PortsPlacedOn(Floor* f) {
  using Node = TConstLike<Floor, TDocNode>;
  TRefsFor<Node> list;
  // An empty id must not reach CollectBelow, where it would match every port instead of none.
  if (!f || f->Id.isEmpty()) return list;
  // A port placed on this floor may belong to a device anywhere in the site, so the search starts
  // at the site, or at the building when there is none above.
  Node* root = f->Ancestor(ntSite);
  if (!root) root = f->Ancestor(ntBuilding);
  if (root) CollectBelow(root, list, f->Id, false);
  return list;
}
}  // namespace

// ---- TPortLinks ---------------------------------------------------------------------------------

TPortLinks& TPortLinks::operator=(const TPortLinks& other) {
  // Each port owns its pair of links, so a copy gets its own array, and a port without links stays
  // without one.
  if (this != &other) FSides = other.FSides ? std::make_unique<std::array<TPortLink, 2>>(*other.FSides) : nullptr;
  return *this;
}

const TPortLink TPortLinks::None;

// The array exists only while at least one side has a link: the first link creates it, and
// clearing the last one frees it.
void TPortLinks::Set(TLinkSide side, const TPortLink& link) {
  if (!FSides) {
    if (link.IsEmpty()) return;
    FSides = std::make_unique<std::array<TPortLink, 2>>();
  }
  (*FSides)[side] = link.IsEmpty() ? TPortLink() : link;
  if ((*FSides)[lsPatch].IsEmpty() && (*FSides)[lsTrunk].IsEmpty()) FSides.reset();
}

// ---- TPort --------------------------------------------------------------------------------------

namespace {
// Indexed by TLinkSide, so the order must follow that enum. These are also the keys in saved
// files; links under a renamed key would no longer be found.
const char* const LinkKeys[] = {"patch", "trunk"};
}  // namespace

namespace {
// Column 1 to 7 of the port table, or none.
std::optional<TPortText> FieldText(int field) {
  // Field 1 is ptCaption and field 7 is ptNotes. ptPlanFloor lies beyond the range on purpose of
  // the table: it is no column and cannot be reached by a field number.
  if (field < 1 || field > ptNotes + 1) return std::nullopt;
  return static_cast<TPortText>(field - 1);
}

// Only characters up to the space, which are single bytes in UTF-8 and never part of another.
bool IsBlankUtf8(QUtf8StringView s) {
  // The cast keeps bytes from 0x80 up from counting as negative, and so as blank, where char is
  // signed. An empty text is blank too.
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) <= 32; });
}
}  // namespace

QString TPort::Text(int field) const {
  const auto which = FieldText(field);
  return which ? FTexts.Get(*which) : QString();
}

void TPort::SetText(int field, const QString& value) {
  if (const auto which = FieldText(field)) FTexts.Set(*which, value);
}

// Compares the stored UTF-8 directly with floorId, without making a QString for each port. A port
// without a floor does not match, even if floorId is empty.
bool TPort::IsPlacedOn(const QString& floorId) const {
  const QUtf8StringView floor = TextView(ptPlanFloor);
  return !floor.isEmpty() && QAnyStringView::equal(floor, floorId);
}

// Only target, remote end and caption count; a port with nothing but a cable type, colour, VLAN or
// note is still free.
bool TPort::IsUsed() const {
  return !IsBlankUtf8(TextView(ptTarget)) || !IsBlankUtf8(TextView(ptRemote)) || !IsBlankUtf8(TextView(ptCaption));
}

void TPort::ClearPlacement() {
  SetPlanFloor(QString());
  PlanX = 0;
  PlanY = 0;
}

// Takes over the other port's content, but the number stays, because it stands for this port's
// position in its device.
void TPort::Assign(const TPort& src) {
  const int number = Number;
  *this = src;
  Number = number;
}

namespace {
// Indexed by TPortText from ptCaption to ptNotes. The eighth text, the floor, is stored in the
// "plan" object instead.
const char* const TextKeys[] = {"caption", "target", "remote", "cable", "color", "vlan", "notes"};
}  // namespace

void TPort::WriteJSON(TJsonSink& sink) const {
  // A float widened to double shows its rounding error: 0.1f would be written as 0.10000000149…,
  // and rounding to five places gives 0.1 again.
  const auto round5 = [](float v) { return std::round(double(v) * 1e5) / 1e5; };
  sink.Int("nr", Number);
  for (int i = ptCaption; i <= ptNotes; ++i) sink.Str(TextKeys[i], FTexts.Get(static_cast<TPortText>(i)));
  if (IsPlaced()) {
    sink.BeginObject("plan");
    sink.Str("floor", PlanFloor());
    sink.Float("x", round5(PlanX));
    sink.Float("y", round5(PlanY));
    sink.End();
  }
  for (const TLinkSide side : {lsPatch, lsTrunk}) {
    const TPortLink& link = Link(side);
    if (link.IsEmpty()) continue;
    sink.BeginObject(LinkKeys[side]);
    sink.Str("device", link.Device);
    sink.Int("port", link.Port);
    sink.End();
  }
}

// The builder assigns texts by the order of the Next() calls, so the seven keys and then the floor
// must come in the order of TPortText. Every field is reset or overwritten, because
// TPatchPanel::ReadFields reads into existing ports; only the number stays when "nr" is missing.
void TPort::ReadJSON(TJsonSource& source) {
  Number = source.Int("nr", Number);
  // The texts go from the file's bytes into the port's block without becoming QStrings.
  TPortTextsBuilder texts;
  for (int i = ptCaption; i <= ptNotes; ++i) {
    source.AppendStr(TextKeys[i], texts.Bytes());
    texts.Next();
  }
  PlanX = 0;
  PlanY = 0;
  // Without a "plan" object the eighth text is not ended, so Store leaves the floor empty and the
  // port counts as not placed.
  source.Object("plan", [&](TJsonSource& plan) {
    plan.AppendStr("floor", texts.Bytes());
    texts.Next();
    // Coordinates are kept within 0 to 1; 1.2 becomes 1.
    PlanX = static_cast<float>(std::clamp(plan.Float("x", 0), 0.0, 1.0));
    PlanY = static_cast<float>(std::clamp(plan.Float("y", 0), 0.0, 1.0));
  });
  texts.Store(FTexts);
  FLinks = TPortLinks();
  for (const TLinkSide side : {lsPatch, lsTrunk})
    source.Object(LinkKeys[side], [&](TJsonSource& link) {
      // What cannot be a connection is dropped here; the site's repair handles the rest.
      const int port = link.Int("port", 0);
      if (port >= 1 && port <= MaxPorts) SetLink(side, {link.Str("device", QString()), port});
    });
}

TJson TPort::ToJSON() const { return WriteDom(*this); }
void TPort::FromJSON(const TJson& obj) { ReadDom(*this, obj); }

// ---- TPatchPanel --------------------------------------------------------------------------------

TPatchPanel::TPatchPanel() { SetPortCount(24); }

// Shrinking destroys the ports at the end with their texts and links; the ports that remain keep
// their objects. New ones continue the numbering from 1, so port i of the list has number i + 1.
void TPatchPanel::SetPortCount(int value) {
  value = std::clamp(value, 0, MaxPorts);
  if (PortCount() > value) FPorts.resize(value);
  while (PortCount() < value) {
    auto port = std::make_unique<TPort>();
    port->Number = PortCount() + 1;
    FPorts.push_back(std::move(port));
  }
}

// Looked up on each call and null when the library does not hold TypeId; the two captions below
// then fall back to the device's kind.
TDeviceType* TPatchPanel::DeviceType() const { return TypeLibrary().Find(TypeId); }

QString TPatchPanel::TypeCaption() const {
  const TDeviceType* t = DeviceType();
  return t ? t->Name : ShownText(PanelKindCaptions[Kind]);
}

QString TPatchPanel::TypeShort() const {
  const TDeviceType* t = DeviceType();
  return RackWidthTexts[Width] + " " + (t ? t->Name : ShownText(PanelKindShort[Kind]));
}

// Without a type only the reference is cleared, and the device keeps its kind, size and ports.
// With a type the port count follows it, which drops surplus ports, or all of them for a kind that
// has none.
void TPatchPanel::ApplyType(const TDeviceType* t) {
  if (!t) {
    TypeId.clear();
    return;
  }
  TypeId = t->Id;
  Kind = t->Kind;
  Width = t->Width;
  HeightHE = t->HeightHE;
  SetPortCount(KindHasPorts(t->Kind) ? t->PortCount : 0);
}

TRack* TPatchPanel::Rack() { return static_cast<TRack*>(Ancestor(ntRack)); }
const TRack* TPatchPanel::Rack() const { return static_cast<const TRack*>(Ancestor(ntRack)); }

// Larger switches number their ports in pairs, one above the other. A switch of width rw10 does so
// from 9 ports, another from 13.
bool TPatchPanel::SwitchLayout() const { return Kind == pkSwitch && PortCount() > (Width == rw10 ? 8 : 12); }

// Finds the fewest rows that hold all ports, then spreads the ports evenly over them. A panel with
// 30 ports and room for 24 needs two rows and gets 15 in each. A wide switch with 60 ports needs
// CeilDiv(60, 54) = 2 row pairs, so also 15 per row.
int TPatchPanel::PortsPerRow() const {
  const int count = PortCount();
  if (SwitchLayout()) {
    const int widest = Width == rw10 ? 14 : 27;
    const int pairs = CeilDiv(count, 2 * widest);
    return CeilDiv(count, 2 * pairs);
  }
  const int widest = Width == rw10 ? 12 : 24;
  // With no ports the row count would be 0 and the division below would fail.
  if (count <= 0) return widest;
  return CeilDiv(count, CeilDiv(count, widest));
}

// In the switch layout rows come in pairs, so the result is even: 48 ports at 24 per row give 2 *
// CeilDiv(48, 48) = 2.
int TPatchPanel::PortRows() const {
  const int count = PortCount();
  if (count <= 0) return 0;
  const int perRow = PortsPerRow();
  return SwitchLayout() ? 2 * CeilDiv(count, 2 * perRow) : CeilDiv(count, perRow);
}

// index counts from 0. In the switch layout, indexes 0 and 1 share column 0 in rows 0 and 1, and
// index 2 starts column 1. With 15 per row, index 31 falls into the second pair: row 1 * 2 + 1 =
// 3, column 1 / 2 = 0.
void TPatchPanel::PortCell(int index, int& row, int& col) const {
  const int perRow = PortsPerRow();
  if (SwitchLayout() && PortRows() > 1) {
    row = (index / (2 * perRow)) * 2 + index % 2;
    col = (index % (2 * perRow)) / 2;
  } else {
    row = index / perRow;
    col = index % perRow;
  }
}

int TPatchPanel::UsedPorts() const {
  return static_cast<int>(std::count_if(FPorts.begin(), FPorts.end(), [](const auto& p) { return p->IsUsed(); }));
}

bool TPatchPanel::HasPorts() const { return KindHasPorts(Kind) && PortCount() > 0; }

QString TPatchPanel::HERange() const {
  if (HeightHE < 2) return QString::number(PosHE);
  return QString::number(PosHE) % u'-' % QString::number(TopHE());
}

QString TPatchPanel::HERangeText() const { return TModelText::tr("HE %1").arg(HERange()); }

QString TPatchPanel::DisplayText() const {
  // The tree computes this for every device: one translated pattern, filled in one go.
  if (!HasPorts()) return TModelText::tr("%1: %2", "units: device").arg(HERangeText(), Name);
  return TModelText::tr("%1: %2 (%3/%4 Ports)")
      .arg(HERangeText(), Name, QString::number(UsedPorts()), QString::number(PortCount()));
}

void TPatchPanel::WriteFields(TJsonSink& sink) const {
  sink.Int("pos", PosHE);
  sink.Int("he", HeightHE);
  sink.Str("width", RackWidthTexts[Width]);
  sink.Int("kind", static_cast<int>(Kind));
  if (!TypeId.isEmpty()) sink.Str("deviceType", TypeId);
  sink.BeginArray("ports");
  for (const auto& port : FPorts) {
    sink.BeginElement();
    // Fields 2 and 3 are target and remote end. They are replaced in a copy, so saving leaves the
    // port's own texts as they are.
    if (port->HasLinks()) {
      // The texts that name the other ends are written as shown, for readers that know no links.
      TPort shown = *port;
      for (int field : {2, 3}) shown.SetText(field, PortShownText(*this, *port, field));
      shown.WriteJSON(sink);
    } else {
      port->WriteJSON(sink);
    }
    sink.End();
  }
  sink.End();
}

void TPatchPanel::ReadFields(TJsonSource& source) {
  // Values out of range are moved to the nearest limit, so a position of 0 becomes 1 and a height
  // of 12 becomes 10.
  PosHE = std::max(source.Int("pos", 1), 1);
  HeightHE = std::clamp(source.Int("he", 1), 1, 10);
  Width = RackWidthFromText(source.Str("width", QString()));
  Kind = PanelKindFromInt(source.Int("kind", 0));
  TypeId = source.Str("deviceType", QString());
  // The ports a new device starts with are read into rather than freed and made anew: a large
  // folder has a million of them.
  std::size_t read = 0;
  source.Objects("ports", [&](TJsonSource& element) {
    // Returning false ends the reading of the array, so entries beyond MaxPorts are ignored.
    if (read >= MaxPorts) return false;
    if (read == FPorts.size()) FPorts.push_back(std::make_unique<TPort>());
    TPort& port = *FPorts[read++];
    port.ReadJSON(element);
    // Set after ReadJSON, so the position in the array overrides the "nr" from the file, and gaps
    // or duplicates there have no effect.
    port.Number = static_cast<int>(read);
    return true;
  });
  // Removes the ports that were not read into; without a "ports" array the device ends up with
  // none.
  FPorts.resize(read);
}

// ---- Ports across the tree ----------------------------------------------------------------------

TArgb ColorValue(const QString& name) {
  for (size_t i = 0; i < PortColorNames.size(); ++i)
    if (SameText(name, PortColorNames[i])) return PortColorValues[i];
  return 0;
}

// Adds to list without clearing it, so calls for several nodes can share one list.
void CollectPorts(TDocNode* n, TPortRefs& list, const QString& floorId, bool outletsOnly) {
  CollectBelow(n, list, floorId, outletsOnly);
}

void CollectPorts(const TDocNode* n, TConstPortRefs& list, const QString& floorId, bool outletsOnly) {
  CollectBelow(n, list, floorId, outletsOnly);
}

TPortRefs OutletPorts(TDocNode* n) { return OutletsBelow(n); }
TConstPortRefs OutletPorts(const TDocNode* n) { return OutletsBelow(n); }

TPortRefs PortsOnFloor(TFloor* f) { return PortsPlacedOn(f); }
TConstPortRefs PortsOnFloor(const TFloor* f) { return PortsPlacedOn(f); }

// Blanks are trimmed only for the test; a caption is returned as entered. Without one, port 7 of
// device P1 is called "P1/7".
QString OutletCaption(const TConstPortRef& r) {
  if (!TrimBlanks(r.Port->Caption()).isEmpty()) return r.Port->Caption();
  return QStringLiteral("%1/%2").arg(r.Panel->Name, QString::number(r.Port->Number));
}

namespace {
const QString PortNameMarker = QStringLiteral(" · Port ");
}  // namespace

// Not translated: "Port" is the same word in English, and "Verbunden mit" cells are read by it.
QString PortName(const TPatchPanel& device, int number) {
  return device.Name % PortNameMarker % QString::number(number);
}

// Reverses PortName. The last marker counts, so a device name may contain the marker itself: "A ·
// Port 2 · Port 5" gives "A · Port 2" and 5. If the device name is empty or the rest is no number,
// the result is false with an empty device and 0.
bool SplitPortName(const QString& text, QString& device, int& number) {
  const qsizetype at = text.lastIndexOf(PortNameMarker);
  bool ok = false;
  number = at > 0 ? text.mid(at + PortNameMarker.size()).toInt(&ok) : 0;
  device = ok ? text.left(at) : QString();
  return ok;
}

QString OutletText(const TConstPortRef& r) {
  QString text = PortName(*r.Panel, r.Port->Number);
  if (!r.Port->Caption().isEmpty()) text += "  " + r.Port->Caption();
  if (!r.Port->Target().isEmpty()) text += "  (" + r.Port->Target() + ")";
  return text;
}
