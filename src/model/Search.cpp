// The search: each site's texts folded into one buffer, scanned with memmem for the longest word;
// the other words are then looked for in the records that hold it.
#include "Search.h"

#include "Connections.h"
#include "ModelText.h"

#include <QStringBuilder>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {
constexpr char FieldEnd = '\x1f', RecordEnd = '\x1e';
// The first byte of a record says what it is; no query holds it (words end at control characters).
constexpr char ElementRecord = '\x01', PortRecord = '\x02';
// More words than this are ignored: each further word costs a scan of every record that matched.
constexpr int MaxWords = 32;
constexpr int MaxWordLength = 256;

// UTF-8 with A–Z as a–z, as SameText compares, and control characters as blanks, so no field
// text can hold the separators.
void AppendFolded(std::string& out, const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 'A' && byte <= 'Z')
      out += static_cast<char>(byte + 32);
    else
      out += byte < 0x20 ? ' ' : c;
  }
}

std::string Folded(const QString& text) {
  std::string out;
  AppendFolded(out, text);
  return out;
}

bool Holds(const char* from, std::size_t size, const std::string& word) {
  return memmem(from, size, word.data(), word.size()) != nullptr;
}

// Where the word is in the text, in UTF-16 units, compared as the index compares.
std::pair<int, int> MatchIn(const QString& text, const QString& word) {
  const qsizetype at = IndexOfText(text, word);
  if (at < 0) return {0, 0};
  return {static_cast<int>(at), static_cast<int>(word.size())};
}

}  // namespace

QStringList SearchWords(const QString& query) {
  QStringList words;
  QString word;
  const auto add = [&] {
    if (word.size() > MaxWordLength)  // never half a surrogate pair
      word.truncate(word[MaxWordLength].isLowSurrogate() && word[MaxWordLength - 1].isHighSurrogate()
                        ? MaxWordLength - 1
                        : MaxWordLength);
    if (!word.isEmpty()) words << word;
    word.clear();
  };
  for (const QChar c : query) {
    if (c.unicode() <= 32)
      add();
    else
      word += c;
  }
  add();
  words.removeDuplicates();
  if (words.size() > MaxWords) words.resize(MaxWords);
  return words;
}

namespace {
// A searched field with its German caption: the index takes the fields of every port, and only the
// hits shown need the caption translated.
struct TSearchField {
  const char* Caption;
  QString Text;
};

std::vector<TSearchField> FieldsOf(const TDocNode& element, int port) {
  std::vector<TSearchField> fields;
  const auto add = [&](const char* caption, const QString& text) { fields.push_back({caption, text}); };
  if (port > 0) {
    const auto& device = static_cast<const TPatchPanel&>(element);
    const TPort& p = *device.Ports()[static_cast<std::size_t>(port - 1)];
    add(QT_TRANSLATE_NOOP("TModelText", "Gerät"), device.Name);
    add(QT_TRANSLATE_NOOP("TModelText", "Port"), QString::number(p.Number));
    const char* const captions[] = {
        QT_TRANSLATE_NOOP("TModelText", "Bezeichnung"), QT_TRANSLATE_NOOP("TModelText", "Ziel / Dose"),
        QT_TRANSLATE_NOOP("TModelText", "Gegenstelle"), QT_TRANSLATE_NOOP("TModelText", "Kabel"),
        QT_TRANSLATE_NOOP("TModelText", "Farbe"),       QT_TRANSLATE_NOOP("TModelText", "VLAN"),
        QT_TRANSLATE_NOOP("TModelText", "Bemerkung")};
    // Cable type and colour as the window shows them, so that "blue" finds "Blau" in English.
    for (int field = 1; field <= 7; ++field)
      add(captions[field - 1], ShownFieldText(field, PortShownText(device, p, field)));
    if (p.HasLinks())
      if (const auto* site = static_cast<const TSite*>(device.Ancestor(ntSite))) {
        QStringList ends;
        for (const TLinkSide side : {lsPatch, lsTrunk})
          if (const TConstPortRef end = LinkedPort(*site, p, side); end.Port)
            ends << PortName(*end.Panel, end.Port->Number);
        add(QT_TRANSLATE_NOOP("TModelText", "Verbunden mit"), ends.join(QStringLiteral(", ")));
      }
    return fields;
  }
  add(QT_TRANSLATE_NOOP("TModelText", "Name"), element.Name);
  if (const auto* site = dynamic_cast<const TSite*>(&element)) {
    add(QT_TRANSLATE_NOOP("TModelText", "Kürzel"), site->ShortName);
    add(QT_TRANSLATE_NOOP("TModelText", "Adresse"), site->Address);
    add(QT_TRANSLATE_NOOP("TModelText", "Ansprechpartner"), site->Contact);
  } else if (const auto* building = dynamic_cast<const TBuilding*>(&element)) {
    add(QT_TRANSLATE_NOOP("TModelText", "Adresse"), building->Address);
  } else if (const auto* floor = dynamic_cast<const TFloor*>(&element)) {
    add(QT_TRANSLATE_NOOP("TModelText", "Kürzel / Ebene"), floor->Level);
  } else if (const auto* room = dynamic_cast<const TRoom*>(&element)) {
    add(QT_TRANSLATE_NOOP("TModelText", "Raumnummer"), room->RoomNo);
  } else if (const auto* rack = dynamic_cast<const TRack*>(&element)) {
    add(QT_TRANSLATE_NOOP("TModelText", "Hersteller / Typ"), rack->Manufacturer);
    add(QT_TRANSLATE_NOOP("TModelText", "Standort im Raum"), rack->Location);
  }
  add(QT_TRANSLATE_NOOP("TModelText", "Bemerkung"), element.Notes);
  return fields;
}
}  // namespace

std::vector<std::pair<QString, QString>> SearchFields(const TDocNode& element, int port) {
  std::vector<std::pair<QString, QString>> fields;
  for (const TSearchField& field : FieldsOf(element, port))
    fields.emplace_back(TModelText::tr(field.Caption), field.Text);
  return fields;
}

const TSearchIndex::TSiteTexts& TSearchIndex::TextsOf(const TSite& site) {
  TSiteTexts& texts = FSites[&site];
  if (texts.Version == site.Version() && texts.Id == site.Id) return texts;
  texts = TSiteTexts{site.Id, site.Version(), {}, {}};
  const auto addRecord = [&](const TDocNode& element, int port) {
    texts.Records.push_back({&element, port, texts.Text.size()});
    texts.Text += port > 0 ? PortRecord : ElementRecord;
    for (const TSearchField& field : FieldsOf(element, port)) {
      AppendFolded(texts.Text, field.Text);
      texts.Text += FieldEnd;
    }
    texts.Text += RecordEnd;
  };
  // In the tree's order: a rack's devices from the top down, ports right after their device.
  const std::function<void(const TDocNode&)> walk = [&](const TDocNode& element) {
    addRecord(element, 0);
    if (const auto* device = dynamic_cast<const TPatchPanel*>(&element); device && device->HasPorts())
      for (int port = 1; port <= device->PortCount(); ++port) addRecord(element, port);
    if (const auto* rack = dynamic_cast<const TRack*>(&element)) {
      for (const TPatchPanel* device : rack->SortedPanels()) walk(*device);
    } else {
      for (const TNodePtr& child : element.Children()) walk(*child);
    }
  };
  walk(site);
  return texts;
}

void TSearchIndex::FindIn(const TSiteTexts& texts, const std::vector<std::string>& words, const std::string& shown,
                          const TSearchFilter& filter, int limit, TSearchResult& result) const {
  const std::string& anchor = words.front();
  const char* base = texts.Text.data();
  const std::size_t size = texts.Text.size();
  std::size_t from = 0;
  while (from < size) {
    const auto* found = static_cast<const char*>(memmem(base + from, size - from, anchor.data(), anchor.size()));
    if (!found) return;
    // The record around the match, found by its separators: most matches need nothing more.
    const auto* before =
        static_cast<const char*>(memrchr(base + from, RecordEnd, static_cast<std::size_t>(found - (base + from))));
    const char* start = before ? before + 1 : base + from;
    const auto* after =
        static_cast<const char*>(memchr(found, RecordEnd, static_cast<std::size_t>(base + size - found)));
    const char* end = after ? after + 1 : base + size;
    from = static_cast<std::size_t>(end - base);  // one hit per record
    if (filter.PortsOnly && *start != PortRecord) continue;
    const bool all = std::all_of(words.begin() + 1, words.end(), [&](const std::string& word) {
      return Holds(start, static_cast<std::size_t>(end - start), word);
    });
    if (!all) continue;
    ++result.Total;
    if (static_cast<int>(result.Hits.size()) >= limit) continue;
    const std::size_t at = static_cast<std::size_t>(start - base);
    const auto record = std::lower_bound(texts.Records.begin(), texts.Records.end(), at,
                                         [](const TRecord& r, std::size_t pos) { return r.Start < pos; });
    if (record == texts.Records.end() || record->Start != at) continue;  // cannot be: every record starts so
    // The hit shows the field of the longest word, which says most about what was found.
    const char* shownAt = &shown == &anchor
                              ? found
                              : static_cast<const char*>(
                                    memmem(start, static_cast<std::size_t>(end - start), shown.data(), shown.size()));
    const auto field = static_cast<std::size_t>(std::count(start, shownAt ? shownAt : found, FieldEnd));
    const auto fields = FieldsOf(*record->Element, record->Port);
    TSearchHit hit{record->Element, record->Port, nullptr, {}, {}, 0, 0};
    if (field < fields.size()) {
      hit.Field = TModelText::tr(fields[field].Caption);
      hit.Text = fields[field].Text;
      std::tie(hit.MatchStart, hit.MatchLength) = MatchIn(hit.Text, QString::fromUtf8(shown.data(), shown.size()));
    }
    result.Hits.push_back(std::move(hit));
  }
}

void TSearchIndex::ChooseScannedWord(std::vector<std::string>& words, const std::vector<const TSiteTexts*>& sites) {
  // Of several words (the longest first), the one that is rarest in the first megabytes of text is
  // scanned for, as every other word is only looked for in the records that hold it.
  if (words.size() < 2) return;
  constexpr std::size_t Sample = 2 << 20;
  std::size_t rarest = 0, fewest = SIZE_MAX;
  for (std::size_t w = 0; w < words.size(); ++w) {
    std::size_t count = 0, sampled = 0;
    for (const TSiteTexts* texts : sites) {
      const std::size_t size = std::min(texts->Text.size(), Sample - sampled);
      const char* base = texts->Text.data();
      for (const char* at = base;
           (at = static_cast<const char*>(memmem(at, size - (at - base), words[w].data(), words[w].size())));
           at += words[w].size())
        ++count;
      sampled += size;
      if (sampled >= Sample) break;
    }
    if (count < fewest) fewest = count, rarest = w;
  }
  std::swap(words[0], words[rarest]);
}

TSearchResult TSearchIndex::Find(const TProject& root, const QString& query, const TSearchFilter& filter, int limit) {
  TSearchResult result;
  std::vector<std::string> words;
  for (const QString& word : SearchWords(query)) words.push_back(Folded(word));
  if (words.empty()) return result;
  // The texts of the sites to search, made anew where a site changed.
  std::vector<const TSiteTexts*> searched;
  std::unordered_map<const TSite*, TSiteTexts> kept;  // what is not kept here is of a site that is gone
  for (const TNodePtr& child : root.Children()) {
    const auto* site = dynamic_cast<const TSite*>(child.get());
    if (!site) continue;
    if (!filter.Site || filter.Site == site) TextsOf(*site);
    if (const auto it = FSites.find(site); it != FSites.end()) kept.emplace(site, std::move(it->second));
    if (!filter.Site || filter.Site == site) searched.push_back(&kept.at(site));
  }
  FSites = std::move(kept);
  std::stable_sort(words.begin(), words.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
  const std::string longest = words.front();
  ChooseScannedWord(words, searched);
  const std::string& shown = words.front() == longest ? words.front() : longest;
  for (const TSiteTexts* texts : searched) FindIn(*texts, words, shown, filter, limit, result);

  if (filter.PortsOnly || filter.Site) return result;
  for (const auto& type : TypeLibrary().Items()) {
    const std::string name = Folded(type->Name), maker = Folded(type->Manufacturer);
    const bool all = std::all_of(words.begin(), words.end(), [&](const std::string& word) {
      return name.find(word) != std::string::npos || maker.find(word) != std::string::npos;
    });
    if (!all) continue;
    ++result.Total;
    if (static_cast<int>(result.Hits.size()) >= limit) continue;
    const bool inName = name.find(words.front()) != std::string::npos;
    TSearchHit hit{nullptr, 0, type.get(), TModelText::tr("Gerätetyp"), type->Name, 0, 0};
    if (!inName) {
      hit.Field = TModelText::tr("Hersteller");
      hit.Text = type->Manufacturer;
    }
    std::tie(hit.MatchStart, hit.MatchLength) =
        MatchIn(hit.Text, QString::fromUtf8(words.front().data(), words.front().size()));
    result.Hits.push_back(std::move(hit));
  }
  return result;
}

std::size_t TSearchIndex::TextBytes() const {
  std::size_t bytes = 0;
  for (const auto& [site, texts] : FSites) bytes += texts.Text.size() + texts.Records.size() * sizeof(TRecord);
  return bytes;
}
