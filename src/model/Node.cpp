// The element tree: ownership, lookup, display texts and the JSON form of nodes.
#include "Connections.h"
#include "JsonFields.h"
#include "ModelText.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <utility>

namespace {
// One body for the const and mutable lookups below; Node is TDocNode or const TDocNode.
template <typename Node>
Node* AncestorOf(Node* n, TNodeType t) {
  // The search starts at n itself, so a site is its own ntSite ancestor; TreeChanged and
  // MarkModified count on that.
  for (; n; n = n->Parent())
    if (n->NodeType() == t) return n;
  return nullptr;
}

// Looks at n first, then depth first through the children in order, so of two nodes with the same
// id the first on that path wins.
template <typename Node>
Node* FindBelow(Node* n, const QString& id) {
  if (!n) return nullptr;
  if (n->Id == id) return n;
  for (const TNodePtr& c : n->Children())
    if (Node* hit = FindBelow<Node>(c.get(), id)) return hit;
  return nullptr;
}
}  // namespace

// A node has an id from the start; ReadJSON replaces it.
TDocNode::TDocNode() : Id(NewId()) {}
TDocNode::~TDocNode() = default;

int TDocNode::IndexOfChild(const TDocNode* n) const {
  const auto it = std::find_if(FChildren.begin(), FChildren.end(), [n](const TNodePtr& c) { return c.get() == n; });
  return it == FChildren.end() ? -1 : static_cast<int>(it - FChildren.begin());
}

TDocNode* TDocNode::AddChild(TNodePtr n) { return InsertChild(static_cast<int>(FChildren.size()), std::move(n)); }

// Takes over n, which must not be null. An index outside the list is moved to its nearest end. The
// returned pointer is only a view of the node, as FChildren owns it.
TDocNode* TDocNode::InsertChild(int index, TNodePtr n) {
  index = std::clamp(index, 0, static_cast<int>(FChildren.size()));
  n->FParent = this;
  TDocNode* added = FChildren.insert(FChildren.begin() + index, std::move(n))->get();
  // Comes after the insertion, so that an index built from now on includes the new subtree.
  TreeChanged();
  return added;
}

// The owner that ExtractChild returns is dropped at once, which destroys n with its whole subtree.
// Pointers to these nodes dangle afterwards. A node that is not a direct child is left alone.
void TDocNode::DeleteChild(TDocNode* n) { ExtractChild(n); }

// Only a direct child can be taken out; for another node the result is nullptr and nothing
// changes. The caller becomes the owner of the subtree.
TNodePtr TDocNode::ExtractChild(TDocNode* n) {
  const int i = IndexOfChild(n);
  if (i < 0) return nullptr;
  TNodePtr child = std::move(FChildren[i]);
  FChildren.erase(FChildren.begin() + i);
  child->FParent = nullptr;
  // Called on the former parent, because the child has no path up to the site any more.
  TreeChanged();
  return child;
}

// A change directly below the project makes only the site index stale; a change further down
// concerns the nearest site's element index and its version. A subtree not yet attached to a site
// has nothing to forget. The static casts rely on NodeType() matching the class.
void TDocNode::TreeChanged() const {
  if (NodeType() == ntProject)
    static_cast<const TProject*>(this)->ForgetSiteIndex();
  else if (const auto* site = static_cast<const TSite*>(Ancestor(ntSite))) {
    site->ForgetElementIndex();
    site->Touch();
  }
}

// The target is the position after the removal: moving 0 to 2 in A, B, C, D first leaves B, C, D
// and then gives B, C, A, D. An index out of range changes nothing.
void TDocNode::MoveChild(int from, int to) {
  const int count = static_cast<int>(FChildren.size());
  if (from < 0 || from >= count || to < 0 || to >= count || from == to) return;
  TNodePtr child = std::move(FChildren[from]);
  FChildren.erase(FChildren.begin() + from);
  FChildren.insert(FChildren.begin() + to, std::move(child));
}

TDocNode* TDocNode::Ancestor(TNodeType t) { return AncestorOf(this, t); }
const TDocNode* TDocNode::Ancestor(TNodeType t) const { return AncestorOf(this, t); }

QString TDocNode::DisplayText() const { return Name; }

// The order matters to readers that stream: the parent asks for "type" to create the node, then
// ReadJSON asks for the rest from "id" on, with the children last.
void TDocNode::WriteJSON(TJsonSink& sink) const {
  sink.Str("type", NodeTypeTags[NodeType()]);
  sink.Str("id", Id);
  sink.Str("name", Name);
  sink.Str("notes", Notes);
  WriteFields(sink);
  if (!FChildren.empty()) WriteObjects(sink, "children", FChildren);
}

void TDocNode::ReadJSON(TJsonSource& source) {
  // A node without an id in the file gets a fresh one, so that it can still be looked up.
  Id = source.Str("id", NewId());
  Name = source.Str("name", QString());
  Notes = source.Str("notes", QString());
  ReadFields(source);
  // This bypasses ExtractChild, so the indexes, which may hold pointers to the destroyed children,
  // have to be dropped by hand on the next line.
  FChildren.clear();
  TreeChanged();
  const std::optional<TNodeType> allowed = ChildClass();
  if (!allowed) return;
  source.Objects("children", [&](TJsonSource& element) {
    TNodeType kind;
    // An element with an unknown tag, or of a kind this node does not hold, is skipped with all
    // below it. The child is attached before it is read, so its Parent() is already set during
    // ReadJSON.
    if (NodeTypeFromTag(element.Str("type", QString()), kind) && kind == *allowed)
      AddChild(CreateNode(kind))->ReadJSON(element);
    return true;
  });
}

TJson TDocNode::ToJSON() const { return WriteDom(*this); }
void TDocNode::FromJSON(const TJson& obj) { ReadDom(*this, obj); }

namespace {
// Pairs source and copy nodes by position, as far as both trees reach.
template <typename Visit>
void WalkInParallel(const TDocNode& source, TDocNode& copy, Visit visit) {
  visit(source, copy);
  const size_t n = std::min(source.Children().size(), copy.Children().size());
  for (size_t i = 0; i < n; ++i) WalkInParallel(*source.Children()[i], *copy.Children()[i], visit);
}

// Fills renewed with old id to new id for the whole subtree; the remap passes in Clone look up
// their references there.
void RenewIds(TDocNode& n, std::map<QString, QString>& renewed) {
  const QString fresh = NewId();
  renewed[n.Id] = fresh;
  n.Id = fresh;
  for (const TNodePtr& c : n.Children()) RenewIds(*c, renewed);
}

// Ports name their floor by id. If the floor was copied along, as when a whole building is cloned,
// the placement moves to the floor's copy; when only a rack is cloned, the floor is not in the map
// and the placement goes.
void RemapPlacements(TDocNode& n, const std::map<QString, QString>& renewed) {
  if (auto* panel = dynamic_cast<TPatchPanel*>(&n)) {
    for (const auto& port : panel->Ports()) {
      if (!port->IsPlaced()) continue;
      const auto it = renewed.find(port->PlanFloor());
      if (it != renewed.end())
        port->SetPlanFloor(it->second);
      else
        port->ClearPlacement();  // a copied device must not put a second outlet on the source floor
    }
  }
  for (const TNodePtr& c : n.Children()) RemapPlacements(*c, renewed);
}
}  // namespace

// The copy is made through the JSON form, so it carries what WriteJSON writes: a site's Modified
// flag, for one, starts anew. Plans are in that form by name only, so their data is copied node by
// node. The ids are renewed last but before both remaps, which need the complete map.
TNodePtr TDocNode::Clone() const {
  TNodePtr copy = CreateNode(NodeType());
  copy->FromJSON(ToJSON());
  WalkInParallel(*this, *copy, [](const TDocNode& s, TDocNode& c) {
    const auto* sf = dynamic_cast<const TFloor*>(&s);
    auto* cf = dynamic_cast<TFloor*>(&c);
    if (!sf || !cf) return;
    cf->PlanFile.clear();  // the entry name means something only while a file is read
    if (sf->HasPlan())
      cf->SetPlan(sf->PlanData(), sf->PlanExt());
    else
      cf->ClearPlan();
  });
  std::map<QString, QString> renewed;
  RenewIds(*copy, renewed);
  RemapPlacements(*copy, renewed);
  RemapLinks(*copy, renewed);
  return copy;
}

// ---- Kinds --------------------------------------------------------------------------------------

quint64 TSite::NextVersion() {
  static std::atomic<quint64> last{0};  // sites are read on several threads at once
  return ++last;
}

// as_const picks the const overload; without it this function would call itself.
TDocNode* TSite::FindElement(const QString& id) { return const_cast<TDocNode*>(std::as_const(*this).FindElement(id)); }

// Although const, this fills the index on first use. A miss rebuilds the index once, and
// FIndexAfterMiss then lets further misses return without another walk of the tree.
const TDocNode* TSite::FindElement(const QString& id) const {
  const auto build = [this](bool afterMiss) {
    FIndex.clear();
    // emplace keeps the first entry, so with duplicate ids the node visited first is found.
    ForEachNode(static_cast<const TDocNode&>(*this),
                [&](const TDocNode& n) { FIndex.emplace(n.Id, const_cast<TDocNode*>(&n)); });
    FIndexValid = true;
    FIndexAfterMiss = afterMiss;
  };
  const auto look = [&]() -> const TDocNode* {
    const auto it = FIndex.find(id);
    // The key is the id at the time of building. If the node's id was changed in place since, the
    // entry no longer counts.
    return it != FIndex.end() && it->second->Id == id ? it->second : nullptr;
  };
  if (!FIndexValid) build(false);
  if (const TDocNode* hit = look()) return hit;
  if (FIndexAfterMiss) return nullptr;  // made for a miss and the tree unchanged since: the id is not there
  build(true);                          // an id may have been changed in place since
  return look();
}

// Falls back to a walk over the sites when the index has no match, so an unknown id costs one pass
// over the children on each call.
TSite* TProject::FindSite(const QString& id) const {
  if (!FIndexValid) {
    FIndex.clear();
    for (const TNodePtr& c : Children())
      if (auto* site = dynamic_cast<TSite*>(c.get())) FIndex.emplace(site->Id, site);
    FIndexValid = true;
  }
  const auto it = FIndex.find(id);
  if (it != FIndex.end() && it->second->Id == id) return it->second;
  for (const TNodePtr& c : Children())  // a site's id may have been renewed in place
    if (c->Id == id) return dynamic_cast<TSite*>(c.get());
  return nullptr;
}

QString TSite::DisplayText() const {
  QString text = Name;
  if (!ShortName.isEmpty()) text += " [" + ShortName + "]";
  if (Modified) text += " *";
  return text;
}

void TSite::WriteFields(TJsonSink& sink) const {
  sink.Str("short", ShortName);
  sink.Str("address", Address);
  sink.Str("contact", Contact);
}

void TSite::ReadFields(TJsonSource& source) {
  ShortName = source.Str("short", QString());
  Address = source.Str("address", QString());
  Contact = source.Str("contact", QString());
}

void TBuilding::WriteFields(TJsonSink& sink) const { sink.Str("address", Address); }
void TBuilding::ReadFields(TJsonSource& source) { Address = source.Str("address", QString()); }

QString TFloor::PlanEntryName() const { return "plans/" + SafeFileName(Id) + PlanExt(); }

void TFloor::WriteFields(TJsonSink& sink) const {
  sink.Str("level", Level);
  // Only the entry name goes into the JSON, not the plan's data.
  if (HasPlan()) sink.Str("plan", sink.PlanName(*this));
}

void TFloor::ReadFields(TJsonSource& source) {
  Level = source.Str("level", QString());
  PlanFile = source.Str("plan", QString());
  // The extension is known from the entry name before the plan's data is there.
  FPlan.SetExt(LowerExtension(PlanFile));
}

QString TRoom::DisplayText() const { return RoomNo.isEmpty() ? Name : Name + " (" + RoomNo + ")"; }
void TRoom::WriteFields(TJsonSink& sink) const { sink.Str("roomno", RoomNo); }
void TRoom::ReadFields(TJsonSource& source) { RoomNo = source.Str("roomno", QString()); }

QString TRack::DisplayText() const {
  // The arg overload with several texts replaces all markers in one pass, so a rack name
  // containing "%2" is shown as it is.
  return TModelText::tr("%1 (%2, %3 HE)").arg(Name, RackWidthTexts[Width], QString::number(HeightHE));
}

void TRack::WriteFields(TJsonSink& sink) const {
  sink.Str("width", RackWidthTexts[Width]);
  sink.Int("he", HeightHE);
  sink.Str("manufacturer", Manufacturer);
  sink.Str("location", Location);
}

void TRack::ReadFields(TJsonSource& source) {
  Width = RackWidthFromText(source.Str("width", QString()));
  // 0 becomes 1 and 99 becomes 60; a missing height reads as 42.
  HeightHE = std::clamp(source.Int("he", 42), 1, 60);
  Manufacturer = source.Str("manufacturer", QString());
  Location = source.Str("location", QString());
}

// ---- Unit-level routines ------------------------------------------------------------------------

TNodePtr CreateNode(TNodeType kind) {
  // Clone and ReadJSON use the result without testing it, so a new kind needs a case here.
  switch (kind) {
    case ntProject: return std::make_unique<TProject>();
    case ntSite: return std::make_unique<TSite>();
    case ntBuilding: return std::make_unique<TBuilding>();
    case ntFloor: return std::make_unique<TFloor>();
    case ntRoom: return std::make_unique<TRoom>();
    case ntRack: return std::make_unique<TRack>();
    case ntPanel: return std::make_unique<TPatchPanel>();
  }
  return nullptr;
}

// The position in NodeTypeTags is the enum value, and WriteJSON indexes the table the other way,
// so both must keep the same order. kind is left untouched when the result is false.
bool NodeTypeFromTag(const QString& s, TNodeType& kind) {
  for (size_t i = 0; i < NodeTypeTags.size(); ++i) {
    if (SameText(s, NodeTypeTags[i])) {
      kind = static_cast<TNodeType>(i);
      return true;
    }
  }
  return false;
}

TDocNode* FindNode(TDocNode* n, const QString& id) { return FindBelow(n, id); }
const TDocNode* FindNode(const TDocNode* n, const QString& id) { return FindBelow(n, id); }

// Climbs from n and prepends, so the outermost name comes first. The project's own name is left
// out, and a null n gives an empty text.
QString NodePath(const TDocNode* n, const QString& sep) {
  QStringList names;
  for (; n && n->NodeType() != ntProject; n = n->Parent()) names.prepend(n->Name);
  return names.join(sep);
}

// Does nothing for a node outside a site, such as the project itself.
void MarkModified(TDocNode* n) {
  if (!n) return;
  if (auto* site = static_cast<TSite*>(n->Ancestor(ntSite))) {
    site->Modified = true;
    site->Touch();
  }
}
