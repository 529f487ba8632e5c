// Device types and the one process-wide type library.
#include "JsonFields.h"
#include "ModelText.h"

#include <algorithm>

// Reads, writes and copies device types, and keeps them in one list that owns them, with an index
// from id to type. The index holds bare pointers into that list; Remove and Sort only mark it
// stale, and the next Find or AddMissing rebuilds it. Ids can change without the library noticing,
// so Find checks what the index gives.
QString TDeviceType::ImageFileName() const { return "types/" + SafeFileName(Id) + ImageExt(); }

QString TDeviceType::DisplayText() const {
  const QString width = RackWidthTexts[Width], height = QString::number(HeightHE);
  if (!KindHasPorts(Kind)) return TModelText::tr("%1  (%2, %3 HE)").arg(Name, width, height);
  return TModelText::tr("%1  (%2, %3 HE, %4 Ports)").arg(Name, width, height, QString::number(PortCount));
}

void TDeviceType::WriteJSON(TJsonSink& sink) const {
  sink.Str("id", Id);
  sink.Str("name", Name);
  if (!Manufacturer.isEmpty()) sink.Str("manufacturer", Manufacturer);
  if (!Notes.isEmpty()) sink.Str("notes", Notes);
  sink.Int("kind", static_cast<int>(Kind));
  sink.Str("width", RackWidthTexts[Width]);
  sink.Int("he", HeightHE);
  sink.Int("ports", PortCount);
  sink.Bool("imageWithEars", ImageWithEars);
}

void TDeviceType::ReadJSON(TJsonSource& source) {
  // A missing id keeps the present one; only when that is empty too is a new one made.
  Id = source.Str("id", Id);
  if (Id.isEmpty()) Id = NewId();
  Name = source.Str("name", QString());
  Manufacturer = source.Str("manufacturer", QString());
  Notes = source.Str("notes", QString());
  Kind = PanelKindFromInt(source.Int("kind", 0));
  Width = RackWidthFromText(source.Str("width", QString()));
  // Out-of-range values are pulled to the nearest limit: 14 becomes 10, 0 becomes 1.
  HeightHE = std::clamp(source.Int("he", 1), 1, 10);
  PortCount = std::clamp(source.Int("ports", 0), 0, MaxPorts);
  // Unlike the fields above, a missing value leaves the flag as it was.
  if (const std::optional<bool> ears = source.Bool("imageWithEars")) ImageWithEars = *ears;
}

TJson TDeviceType::ToJSON() const { return WriteDom(*this); }
void TDeviceType::FromJSON(const TJson& obj) { ReadDom(*this, obj); }

void TDeviceType::Assign(const TDeviceType& src) {
  Id = src.Id;
  Name = src.Name;
  Manufacturer = src.Manufacturer;
  Notes = src.Notes;
  Kind = src.Kind;
  Width = src.Width;
  HeightHE = src.HeightHE;
  PortCount = src.PortCount;
  ImageWithEars = src.ImageWithEars;
  if (src.HasImage())
    SetImage(src.ImageData(), src.ImageExt());
  else
    ClearImage();
}

void TTypeLibrary::Clear() {
  FItems.clear();
  FIndex.clear();
  // An empty index matches an empty list, so no rebuild is due.
  FIndexValid = true;
  Modified = false;
}

void TTypeLibrary::RebuildIndex() const {
  FIndex.clear();
  for (const auto& t : FItems) FIndex.emplace(t->Id, t.get());  // emplace keeps the first
  FIndexValid = true;
}

TDeviceType* TTypeLibrary::Find(const QString& id) const {
  if (id.isEmpty()) return nullptr;
  if (!FIndexValid) RebuildIndex();
  const auto it = FIndex.find(id);
  if (it != FIndex.end() && it->second->Id == id) return it->second;
  // Reached for an unknown id or one changed since indexing; only a hit proves the index stale.
  for (const auto& t : FItems)
    if (t->Id == id) {
      FIndexValid = false;
      return t.get();
    }
  return nullptr;
}

void TTypeLibrary::AddMissing(std::vector<std::unique_ptr<TDeviceType>>& types) {
  // Rebuilt even when marked valid, since ids may have changed.
  RebuildIndex();
  // Add indexes each type at once, so a second one with the same id in the batch stays behind in
  // types.
  for (auto& t : types)
    if (!FIndex.count(t->Id)) Add(std::move(t));
  std::erase(types, nullptr);
}

TDeviceType* TTypeLibrary::Add(std::unique_ptr<TDeviceType> t) {
  FItems.push_back(std::move(t));
  if (FIndexValid) FIndex.emplace(FItems.back()->Id, FItems.back().get());
  Modified = true;
  return FItems.back().get();
}

void TTypeLibrary::Remove(TDeviceType* t) {
  const auto it = std::find_if(FItems.begin(), FItems.end(), [t](const auto& item) { return item.get() == t; });
  // Erasing destroys the type, so t must not be used afterwards.
  if (it != FItems.end()) FItems.erase(it);
  FIndexValid = false;
  Modified = true;
}

void TTypeLibrary::Sort() {
  SortByName(FItems);
  FIndexValid = false;  // another type of an id may come first now
}

TTypeLibrary& TypeLibrary() {
  static TTypeLibrary library;
  return library;
}
