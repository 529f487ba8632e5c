#pragma once
// The document model: the element tree (project > site > building > floor > room > rack > device),
// ports, rack height units and device types, with their JSON form.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "PortTexts.h"
#include "StoredImage.h"

#include <nlohmann/json_fwd.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

class QDate;
class QDateTime;
class QImage;
class QLocale;
class TJsonSource;
class TJsonSink;

using TJson = nlohmann::ordered_json;
using TArgb = std::uint32_t;  // 0xAARRGGBB; alpha 0 means "no colour"

// T, const when From is: lets one template body serve a read-only overload and its editing twin.
template <typename From, typename T>
using TConstLike = std::conditional_t<std::is_const_v<From>, const T, T>;

// The one exception class of the program: carries a message meant for the user, in the program's
// language (German unless a translation is installed).
class ERackoraError : public std::runtime_error {
 public:
  explicit ERackoraError(const QString& message);
  const QString& Message() const { return FMessage; }

 private:
  QString FMessage;
};

// ---- Text helpers -------------------------------------------------------------------------------

// Compare without regard to the case of the letters a to z; every other character by its code.
bool SameText(const QString& a, const QString& b);
int CompareText(const QString& a, const QString& b);          // <0, 0, >0
bool ContainsText(const QString& text, const QString& part);  // an empty part is in every text
// Where the part first stands in the text, compared so; -1 when nowhere.
qsizetype IndexOfText(const QString& text, const QString& part);
// Orders pointers to things with a Name by CompareText; equal names keep their order.
template <typename Pointers>
void SortByName(Pointers& items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return CompareText(a->Name, b->Name) < 0; });
}

// Removes leading and trailing characters with codes up to 32 (blanks and control characters).
QString TrimBlanks(const QString& s);
// True when the text has no character above a blank: what TrimBlanks would make empty, without a copy.
bool IsBlank(const QString& s);

// The text itself when it has at most maxChars characters, otherwise its start and end joined by
// "…": names and paths quoted in messages come from files and settings and may be of any length.
QString ElideMiddle(const QString& s, int maxChars = 160);
// The text's start whose UTF-8 form has at most maxBytes bytes, cut between characters.
QString CutToUtf8Bytes(const QString& s, int maxBytes);

// The locale of the numbers and dates in the program's texts: German, or that of the installed
// translation (American English).
QLocale TextLocale();
// A count as the program's texts write it: "250.000" in German, "250,000" in English.
QString ShownCount(qint64 n);
// A date, and a date with its time, as the program's texts write them: "31.12.2025" and
// "31.12.2025 14:05" in German, "2025-12-31" and "2025-12-31 14:05" in English.
QString ShownDate(const QDate& date);
QString ShownDateTime(const QDateTime& time);

// The text with its line breaks as Qt shows them: the program's texts and older files break lines
// with CR LF, and a lone CR may come from a file too.
QString WithLineFeeds(const QString& s);

// "%.2d"-style formatting of an integer with at least `digits` digits.
QString ZeroPad(int value, int digits);

// ---- Enumerations and constant tables -----------------------------------------------------------

enum TNodeType : std::uint8_t { ntProject, ntSite, ntBuilding, ntFloor, ntRoom, ntRack, ntPanel };
enum TRackWidth : std::uint8_t { rw19, rw10 };
enum TPanelKind : std::uint8_t { pkCopper, pkFiber, pkSwitch, pkCableMgmt, pkBlank, pkOther };

extern const std::array<QString, 7> NodeTypeTags;
extern const std::array<QString, 7> NodeTypeCaptions;
extern const std::array<QString, 2> RackWidthTexts;
extern const std::array<QString, 6> PanelKindCaptions;
extern const std::array<QString, 6> PanelKindShort;
extern const std::array<QString, 11> CableTypes;
extern const std::array<QString, 12> PortColorNames;
extern const std::array<TArgb, 12> PortColorValues;

// The tables above hold the German texts, which stored values (cable types, colour names) keep;
// windows and pages show them through these, in the program's language.
// A table's text as shown: "Blau" → "Blue" in English.
QString ShownText(const QString& german);
// A stored list value (cable type, colour name) as shown; any other text as it is.
QString ListValueText(const QString& stored);
// What a shown or typed list value is stored as: "Blue" or "blue" → "Blau" in English; any other
// text as it is, so that German typed in the English window stays too.
QString ListValueKey(const QString& shown);
// Whether a port's text field (numbered as TPort::Text numbers them) takes list values: the cable
// type and the colour.
inline bool IsListField(int field) { return field == 4 || field == 5; }
// A port text field's value as shown, and what a shown or typed one is stored as: list values
// through ListValueText and ListValueKey, other texts as they are.
inline QString ShownFieldText(int field, const QString& stored) {
  return IsListField(field) ? ListValueText(stored) : stored;
}
inline QString StoredFieldText(int field, const QString& shown) {
  return IsListField(field) ? ListValueKey(shown) : shown;
}

constexpr int MaxPorts = 96;

bool KindHasPorts(TPanelKind kind);
bool KindIsOutletPanel(TPanelKind kind);
// The width text of a JSON value: exactly 10" gives rw10, anything else rw19.
TRackWidth RackWidthFromText(const QString& text);
// An ordinal read from a file: outside 0..5 gives pkOther.
TPanelKind PanelKindFromInt(int value);

// ---- Identifiers and tree routines --------------------------------------------------------------

QString NewId();
QString SafeFileName(const QString& s);
// Extension of a file or entry name from its last "." inclusive, lower case; empty when none.
QString LowerExtension(const QString& name);

// ---- JSON value readers -------------------------------------------------------------------------

QString JsonStr(const TJson& obj, const char* key, const QString& def);
// Raises ERackoraError for a number with a fraction or exponent or outside the 32-bit range.
int JsonInt(const TJson& obj, const char* key, int def);
double JsonFloat(const TJson& obj, const char* key, double def);
// The pair when present and of that JSON type, else nullptr.
const TJson* JsonArray(const TJson& obj, const char* key);
const TJson* JsonObject(const TJson& obj, const char* key);
std::string Utf8(const QString& s);

// ---- Elements -----------------------------------------------------------------------------------

class TDocNode;
using TNodePtr = std::unique_ptr<TDocNode>;

class TDocNode {
 public:
  TDocNode();
  virtual ~TDocNode();
  TDocNode(const TDocNode&) = delete;
  TDocNode& operator=(const TDocNode&) = delete;

  QString Id;
  QString Name;
  QString Notes;

  TDocNode* Parent() const { return FParent; }
  const std::vector<TNodePtr>& Children() const { return FChildren; }
  int IndexOfChild(const TDocNode* n) const;  // -1 when not a child

  TDocNode* AddChild(TNodePtr n);
  TDocNode* InsertChild(int index, TNodePtr n);
  void DeleteChild(TDocNode* n);
  TNodePtr ExtractChild(TDocNode* n);
  void MoveChild(int from, int to);

  TDocNode* Ancestor(TNodeType t);
  const TDocNode* Ancestor(TNodeType t) const;

  virtual TNodeType NodeType() const = 0;
  // The kind of the allowed children; none for devices.
  virtual std::optional<TNodeType> ChildClass() const = 0;
  virtual QString DisplayText() const;

  // The members of the node's JSON object, children included (into an object the caller opened).
  void WriteJSON(TJsonSink& sink) const;
  void ReadJSON(TJsonSource& source);
  TJson ToJSON() const;
  void FromJSON(const TJson& obj);
  TNodePtr Clone() const;

 protected:
  virtual void WriteFields(TJsonSink&) const {}
  virtual void ReadFields(TJsonSource&) {}

 private:
  // Tells the site above that its elements changed.
  void TreeChanged() const;
  TDocNode* FParent = nullptr;
  std::vector<TNodePtr> FChildren;
};

class TSite;

class TProject : public TDocNode {
 public:
  TNodeType NodeType() const override { return ntProject; }
  std::optional<TNodeType> ChildClass() const override { return ntSite; }

  // The site with the id, or nullptr; from an index like TSite::FindElement's.
  TSite* FindSite(const QString& id) const;
  void ForgetSiteIndex() const { FIndexValid = false; }

 private:
  mutable std::unordered_map<QString, TSite*> FIndex;
  mutable bool FIndexValid = false;
};

class TSite : public TDocNode {
 public:
  QString ShortName;
  QString Address;
  QString Contact;
  // Run-time state, never written to JSON.
  QString FileName;
  QString LoadedName;
  bool Modified = false;

  TNodeType NodeType() const override { return ntSite; }
  std::optional<TNodeType> ChildClass() const override { return ntBuilding; }
  QString DisplayText() const override;

  // The element of this site with the id (the site itself included; of equal ids the first in
  // tree order), or nullptr. Answered from an index built on first use after the site's tree
  // changed, so a lookup per keystroke or per connection costs no walk. A miss builds the index
  // once more, so an id changed in place is found; later misses, until the tree changes, cost
  // nothing more (a damaged file may name thousands of elements that are not there).
  TDocNode* FindElement(const QString& id);
  const TDocNode* FindElement(const QString& id) const;
  // The tree below the site changed: the index is built again when next asked.
  void ForgetElementIndex() const { FIndexValid = false; }

  // Changes with every change of the site's documentation (steps, MarkModified, the tree), and is
  // never the same for two sites: what is computed from a site (the search texts) knows by it
  // whether it is still current.
  quint64 Version() const { return FVersion; }
  void Touch() const { FVersion = NextVersion(); }

 protected:
  void WriteFields(TJsonSink& sink) const override;
  void ReadFields(TJsonSource& source) override;

 private:
  static quint64 NextVersion();
  mutable std::unordered_map<QString, TDocNode*> FIndex;
  mutable bool FIndexValid = false;
  mutable bool FIndexAfterMiss = false;  // the index was built anew for a lookup that missed
  mutable quint64 FVersion = NextVersion();
};

class TBuilding : public TDocNode {
 public:
  QString Address;

  TNodeType NodeType() const override { return ntBuilding; }
  std::optional<TNodeType> ChildClass() const override { return ntFloor; }

 protected:
  void WriteFields(TJsonSink& sink) const override;
  void ReadFields(TJsonSource& source) override;
};

class TFloor : public TDocNode {
 public:
  QString Level;
  // The plan's entry name as read from JSON; meaningful only while a site file is loaded.
  QString PlanFile;

  const QByteArray& PlanData() const { return FPlan.Data(); }
  const QString& PlanExt() const { return FPlan.Ext(); }
  bool HasPlan() const { return !FPlan.IsEmpty(); }
  void SetPlan(const QByteArray& data, const QString& ext) { FPlan.Set(data, ext); }
  void ClearPlan() { FPlan.Clear(); }
  // "plans/" + SafeFileName(Id) + PlanExt: the plan's entry name in a site file.
  QString PlanEntryName() const;

  const std::shared_ptr<QImage>& PlanCache() const { return FPlan.Cache(); }
  void SetPlanCache(std::shared_ptr<QImage> image) const { FPlan.SetCache(std::move(image)); }

  TNodeType NodeType() const override { return ntFloor; }
  std::optional<TNodeType> ChildClass() const override { return ntRoom; }

 protected:
  void WriteFields(TJsonSink& sink) const override;
  void ReadFields(TJsonSource& source) override;

 private:
  TStoredImage FPlan;
};

class TRoom : public TDocNode {
 public:
  QString RoomNo;

  TNodeType NodeType() const override { return ntRoom; }
  std::optional<TNodeType> ChildClass() const override { return ntRack; }
  QString DisplayText() const override;

 protected:
  void WriteFields(TJsonSink& sink) const override;
  void ReadFields(TJsonSource& source) override;
};

class TPatchPanel;

class TRack : public TDocNode {
 public:
  TRackWidth Width = rw19;
  int HeightHE = 42;
  QString Manufacturer;
  QString Location;

  // Devices ordered from the highest PosHE to the lowest.
  std::vector<TPatchPanel*> SortedPanels();
  std::vector<const TPatchPanel*> SortedPanels() const;
  TPatchPanel* PanelAtHE(int he);
  const TPatchPanel* PanelAtHE(int he) const;
  bool HasConflict(const TPatchPanel* p) const;
  int UsedHE() const;
  int NextFreeHE(int needHE) const;

  TNodeType NodeType() const override { return ntRack; }
  std::optional<TNodeType> ChildClass() const override { return ntPanel; }
  QString DisplayText() const override;

 protected:
  void WriteFields(TJsonSink& sink) const override;
  void ReadFields(TJsonSource& source) override;
};

// One end of a connection: a device of the same site, by id, and its port number (from 1).
struct TPortLink {
  QString Device;
  int Port = 0;

  bool IsEmpty() const { return Device.isEmpty(); }
  bool operator==(const TPortLink&) const = default;
};

// The two sides of a port: the front takes a patch cord (a switch port has only this side); a
// patch panel's rear takes the permanent cable, to a wall outlet or, as a trunk, to another panel.
enum TLinkSide : std::uint8_t { lsPatch, lsTrunk };

// A port's connections, kept apart from the port because most ports have none; copies copy them.
class TPortLinks {
 public:
  TPortLinks() = default;
  TPortLinks(const TPortLinks& other) { *this = other; }
  TPortLinks& operator=(const TPortLinks& other);
  TPortLinks(TPortLinks&&) noexcept = default;
  TPortLinks& operator=(TPortLinks&&) noexcept = default;

  const TPortLink& Get(TLinkSide side) const { return FSides ? (*FSides)[side] : None; }
  void Set(TLinkSide side, const TPortLink& link);
  bool IsEmpty() const { return !FSides; }

 private:
  static const TPortLink None;
  std::unique_ptr<std::array<TPortLink, 2>> FSides;
};

class TPort {
 public:
  int Number = 0;
  float PlanX = 0;
  float PlanY = 0;

  QString Caption() const { return FTexts.Get(ptCaption); }
  QString Target() const { return FTexts.Get(ptTarget); }
  QString Remote() const { return FTexts.Get(ptRemote); }
  QString CableType() const { return FTexts.Get(ptCableType); }
  QString Color() const { return FTexts.Get(ptColor); }
  QString VLAN() const { return FTexts.Get(ptVLAN); }
  QString Notes() const { return FTexts.Get(ptNotes); }
  // The id of the floor whose plan shows the port, empty when it is on none.
  QString PlanFloor() const { return FTexts.Get(ptPlanFloor); }
  void SetCaption(const QString& value) { FTexts.Set(ptCaption, value); }
  void SetTarget(const QString& value) { FTexts.Set(ptTarget, value); }
  void SetRemote(const QString& value) { FTexts.Set(ptRemote, value); }
  void SetCableType(const QString& value) { FTexts.Set(ptCableType, value); }
  void SetColor(const QString& value) { FTexts.Set(ptColor, value); }
  void SetVLAN(const QString& value) { FTexts.Set(ptVLAN, value); }
  void SetNotes(const QString& value) { FTexts.Set(ptNotes, value); }
  void SetPlanFloor(const QString& value) { FTexts.Set(ptPlanFloor, value); }
  // Without decoding the text: what walks over every port compares and tests with these.
  QUtf8StringView TextView(TPortText which) const { return FTexts.View(which); }
  bool IsPlacedOn(const QString& floorId) const;

  // The text fields numbered as the port table's columns 1 to 7: Caption, Target, Remote,
  // CableType, Color, VLAN, Notes; empty, or ignored, for other numbers.
  QString Text(int field) const;
  void SetText(int field, const QString& value);

  // One end only: the routines of Connections.h set and clear both ends of a connection.
  const TPortLink& Link(TLinkSide side) const { return FLinks.Get(side); }
  void SetLink(TLinkSide side, const TPortLink& link) { FLinks.Set(side, link); }
  bool HasLinks() const { return !FLinks.IsEmpty(); }

  bool IsUsed() const;
  bool IsPlaced() const { return !TextView(ptPlanFloor).isEmpty(); }
  void ClearPlacement();
  void Assign(const TPort& src);
  void WriteJSON(TJsonSink& sink) const;
  void ReadJSON(TJsonSource& source);
  TJson ToJSON() const;
  void FromJSON(const TJson& obj);

 private:
  TPortLinks FLinks;
  TPortTexts FTexts;
};

class TDeviceType;

class TPatchPanel : public TDocNode {
 public:
  TPatchPanel();

  int PosHE = 1;
  int HeightHE = 1;
  TRackWidth Width = rw19;
  TPanelKind Kind = pkCopper;
  QString TypeId;

  const std::vector<std::unique_ptr<TPort>>& Ports() const { return FPorts; }
  int PortCount() const { return static_cast<int>(FPorts.size()); }
  // Clamped to 0..96; removes ports from the end or appends empty ones numbered on.
  void SetPortCount(int value);

  TDeviceType* DeviceType() const;
  // The device type's name, else the kind's caption as shown ("Patchpanel Kupfer (RJ45)").
  QString TypeCaption() const;
  // The width and the type's name, else the kind's short caption as shown: "19\" Kupfer".
  QString TypeShort() const;
  void ApplyType(const TDeviceType* t);
  TRack* Rack();
  const TRack* Rack() const;
  // 64 bits: a device read at "pos" 2147483647 reaches above the 32-bit range.
  std::int64_t TopHE() const { return std::int64_t{PosHE} + HeightHE - 1; }

  bool SwitchLayout() const;
  int PortsPerRow() const;
  int PortRows() const;
  void PortCell(int index, int& row, int& col) const;

  int UsedPorts() const;
  bool HasPorts() const;
  bool IsOutletPanel() const { return KindIsOutletPanel(Kind); }
  // The units the device takes, "5" or "5-6", as port lists hold them.
  QString HERange() const;
  // The same as shown: "HE 5" or "HE 5-6" ("U 5", "U 5-6" in English).
  QString HERangeText() const;

  TNodeType NodeType() const override { return ntPanel; }
  std::optional<TNodeType> ChildClass() const override { return std::nullopt; }
  QString DisplayText() const override;

 protected:
  void WriteFields(TJsonSink& sink) const override;
  void ReadFields(TJsonSource& source) override;

 private:
  std::vector<std::unique_ptr<TPort>> FPorts;
};

// Visits n and its descendants depth-first (pre-order, children in their order).
template <typename Node, typename Visit>
void ForEachNode(Node& n, Visit&& visit) {
  visit(n);
  for (const TNodePtr& c : n.Children()) ForEachNode<Node>(*c, visit);
}

TNodePtr CreateNode(TNodeType kind);
bool NodeTypeFromTag(const QString& s, TNodeType& kind);
// The first node with the id at or below n, depth-first; nullptr when none.
TDocNode* FindNode(TDocNode* n, const QString& id);
const TDocNode* FindNode(const TDocNode* n, const QString& id);
QString NodePath(const TDocNode* n, const QString& sep);
// The one way a change is recorded: the site of n (n itself when a site) needs saving.
void MarkModified(TDocNode* n);

// ---- Ports across the tree ----------------------------------------------------------------------

// A port and its device: pointers into the tree, valid while the tree keeps both.
struct TPortRef {
  TPatchPanel* Panel = nullptr;
  TPort* Port = nullptr;
};
// The read-only form that walks over a const tree give; every TPortRef converts to it.
struct TConstPortRef {
  const TPatchPanel* Panel = nullptr;
  const TPort* Port = nullptr;

  TConstPortRef() = default;
  TConstPortRef(const TPatchPanel* panel, const TPort* port) : Panel(panel), Port(port) {}
  TConstPortRef(const TPortRef& r) : Panel(r.Panel), Port(r.Port) {}  // implicit: only adds const
};
using TPortRefs = std::vector<TPortRef>;
using TConstPortRefs = std::vector<TConstPortRef>;

TArgb ColorValue(const QString& name);
// Appends the ports of the devices at or below n (a rack's devices from the top down); with a
// floor id only the ports placed on that floor, with outletsOnly only the wall outlets: ports of
// outlet panels without a trunk.
void CollectPorts(TDocNode* n, TPortRefs& list, const QString& floorId, bool outletsOnly);
void CollectPorts(const TDocNode* n, TConstPortRefs& list, const QString& floorId, bool outletsOnly);
TPortRefs OutletPorts(TDocNode* n);
TConstPortRefs OutletPorts(const TDocNode* n);
// The ports placed on the floor, searched in its whole site (its building when it has no site).
TPortRefs PortsOnFloor(TFloor* f);
TConstPortRefs PortsOnFloor(const TFloor* f);
QString OutletCaption(const TConstPortRef& r);
QString OutletText(const TConstPortRef& r);
// How a port is named beside its device: "SW-Core-01 · Port 5", in both languages; the port-list
// import reads connections back by it.
QString PortName(const TPatchPanel& device, int number);
// The device's name and the port number of a text in that form (the last " · Port " counts);
// false when the text is not in it.
bool SplitPortName(const QString& text, QString& device, int& number);

// ---- Device types -------------------------------------------------------------------------------

class TDeviceType {
 public:
  QString Id = NewId();
  QString Name;
  QString Manufacturer;
  QString Notes;
  TPanelKind Kind = pkCopper;
  TRackWidth Width = rw19;
  int HeightHE = 1;
  int PortCount = 24;
  bool ImageWithEars = true;

  const QByteArray& ImageData() const { return FImage.Data(); }
  const QString& ImageExt() const { return FImage.Ext(); }
  bool HasImage() const { return !FImage.IsEmpty(); }
  void SetImage(const QByteArray& data, const QString& ext) { FImage.Set(data, ext); }
  void ClearImage() { FImage.Clear(); }
  QString ImageFileName() const;
  QString DisplayText() const;
  void WriteJSON(TJsonSink& sink) const;
  void ReadJSON(TJsonSource& source);
  TJson ToJSON() const;
  void FromJSON(const TJson& obj);
  void Assign(const TDeviceType& src);

  const std::shared_ptr<QImage>& ImageCache() const { return FImage.Cache(); }
  void SetImageCache(std::shared_ptr<QImage> image) const { FImage.SetCache(std::move(image)); }

 private:
  TStoredImage FImage;
};

class TTypeLibrary {
 public:
  bool Modified = false;

  const std::vector<std::unique_ptr<TDeviceType>>& Items() const { return FItems; }
  void Clear();
  // The type with the id; none for an empty id. A hit comes from an index; a miss checks the
  // list as well, as an id may have been changed in place since the index was built.
  TDeviceType* Find(const QString& id) const;
  TDeviceType* Add(std::unique_ptr<TDeviceType> t);
  // Adds the types whose ids the library does not hold yet (the first of equal ids); the others
  // stay in `types`. One pass for the readers, which bring thousands of types at once.
  void AddMissing(std::vector<std::unique_ptr<TDeviceType>>& types);
  void Remove(TDeviceType* t);
  void Sort();

 private:
  void RebuildIndex() const;
  std::vector<std::unique_ptr<TDeviceType>> FItems;
  // Id -> first type with it; rebuilt after an operation that reorders or removes.
  mutable std::unordered_map<QString, TDeviceType*> FIndex;
  mutable bool FIndexValid = true;
};

// The one library of the process.
TTypeLibrary& TypeLibrary();
