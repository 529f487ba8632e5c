// Matching the rows of a port list to the documentation's ports and finding what they change.
#include "PortImport.h"

#include "ExchangeText.h"
#include "PortList.h"

#include <QHash>
#include <QSet>

#include <array>

namespace {
// The columns that find a row's port, plus its connections. The values index KeyColumns and
// keyColumn, so a new key needs its list column at the same place in KeyColumns; KeyCount must
// stay last because it gives the arrays their size.
enum TKey { kSite, kBuilding, kFloor, kRoom, kRack, kHE, kDevice, kPort, kLinks, KeyCount };
// The port list's column of each key.
constexpr std::array<int, KeyCount> KeyColumns = {plSite, plBuilding, plFloor, plRoom, plRack,
                                                  plHE,   plDevice,   plPort,  plLinks};
// Columns the export writes that the import reads nothing from.
constexpr std::array<int, 1> KnownIgnored = {plPlan};

// A name as the program compares names: a–z without regard to case.
QString Folded(const QString& s) {
  // Blanks at the ends do not count either. Only A–Z are lowered, by the fixed distance of 32 ("A"
  // 65, "a" 97), so "Ä" and "ä" remain different names.
  QString folded = TrimBlanks(s);
  for (QChar& c : folded)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
  return folded;
}

// Takes off the apostrophe that marks a cell as text, but only before one of the guarded
// characters: "'=A1" becomes "=A1", while "'abc" keeps its apostrophe. A second apostrophe is
// guarded too, so "''x" becomes "'x".
QString Unprotected(const QString& cell) {
  static const QString guarded = QStringLiteral("=+-@\t\r'");
  if (cell.size() >= 2 && cell[0] == u'\'' && guarded.contains(cell[1])) return cell.mid(1);
  return cell;
}

QString NameAbove(const TDocNode& device, TNodeType kind) {
  const TDocNode* above = device.Ancestor(kind);
  return above ? above->Name : QString();
}

// A device with ports and the folded names of the places above it, as rows name them.
struct TIndexedDevice {
  // Device and Site point into the project, so the index is valid only while the project's tree
  // stays unchanged.
  const TPatchPanel* Device;
  const TSite* Site;
  // An empty text stands for a level the device does not lie under. The order must match placeKeys
  // in PlanPortImport.
  std::array<QString, 4> Places;  // building, floor, room, rack
  QString HE;
};

// The devices with ports of every site by folded name, in tree order.
struct TDeviceIndex {
  QHash<QString, std::vector<TIndexedDevice>> ByName;
  QHash<QString, const TSite*> Sites;  // by folded name, the first of a name

  // Walks each site's tree once, so that a row finds its candidates by a hash lookup instead of
  // another walk. Devices of the same name share one list, which the rows then narrow.
  explicit TDeviceIndex(const TProject& root) {
    for (const TNodePtr& child : root.Children()) {
      const auto* site = dynamic_cast<const TSite*>(child.get());
      if (!site) continue;
      if (!Sites.contains(Folded(site->Name))) Sites.insert(Folded(site->Name), site);
      ForEachNode<const TDocNode>(*site, [&](const TDocNode& n) {
        const auto* device = dynamic_cast<const TPatchPanel*>(&n);
        // Devices without ports are left out, so they can neither match a row nor make a name
        // ambiguous.
        if (!device || !device->HasPorts()) return;
        ByName[Folded(device->Name)].push_back(
            {device,
             site,
             {Folded(NameAbove(*device, ntBuilding)), Folded(NameAbove(*device, ntFloor)),
              Folded(NameAbove(*device, ntRoom)), Folded(NameAbove(*device, ntRack))},
             Folded(device->HERange())});
      });
    }
  }
};

// "Gerät · Port n" of a device of the site; the error text when it names none.
std::optional<TPortLink> ParseEnd(const TSite& site, const TDeviceIndex& index, const QString& text, QString& error) {
  // Finds the device by its folded name within the given site only. `error` is set whenever
  // nothing is returned, and the caller shows it as the row's note.
  QString name;
  int number = 0;
  if (!SplitPortName(text, name, number)) {
    error = TExchangeText::tr("\"Verbunden mit\" ist nicht \"Gerät · Port Nummer\": \"%1\"").arg(ElideMiddle(text, 60));
    return std::nullopt;
  }
  const auto named = index.ByName.constFind(Folded(name));
  if (named != index.ByName.cend())
    for (const TIndexedDevice& indexed : *named)
      if (const TPatchPanel* device = indexed.Device; indexed.Site == &site) {
        // The first device of that name in the site decides: a port number it does not have is an
        // error, and no later device of the same name is tried.
        if (number < 1 || number > device->PortCount()) {
          error =
              TExchangeText::tr("\"Verbunden mit\": %1 hat keinen Port %2").arg(device->Name, QString::number(number));
          return std::nullopt;
        }
        return TPortLink{device->Id, number};
      }
  error = TExchangeText::tr("\"Verbunden mit\": ein Gerät \"%1\" gibt es in diesem Standort nicht")
              .arg(ElideMiddle(name, 60));
  return std::nullopt;
}
}  // namespace

QString PortFieldHeading(int field) {
  // Fields 1 to 7 are the consecutive list columns from plCaption on, so field 1 is plCaption
  // itself. Any other number gives an empty heading.
  return field >= 1 && field <= 7 ? PortListHeading(plCaption + field - 1) : QString();
}

QString LinksCellText(const TSite& site, const TPort& port) {
  // Either end may be missing: a patch alone gives its port name, a trunk alone starts with " / ",
  // and no connection gives an empty text. PlanPortImport compares with this form and takes it
  // apart again, so both must change together.
  const TConstPortRef patch = LinkedPort(site, port, lsPatch), trunk = LinkedPort(site, port, lsTrunk);
  QString text = patch.Port ? PortName(*patch.Panel, patch.Port->Number) : QString();
  if (trunk.Port) text += QStringLiteral(" / ") + PortName(*trunk.Panel, trunk.Port->Number);
  return text;
}

// Only plans and leaves the project as it is. Each row that is not blank ends in one place:
// Unmatched, Duplicates, the count of unchanged rows or Changes. A row is matched to one port
// first, then checked against earlier rows, and only then compared with the port's connections and
// texts, because the texts depend on the planned connections. A table without the device and port
// columns throws instead of giving a plan.
TImportPlan PlanPortImport(const TProject& root, const TTable& table, const QString& fileName, bool csvProtection) {
  TImportPlan plan;
  // The heading row: the first row that is not empty.
  const auto blank = [](const QStringList& cells) { return std::all_of(cells.begin(), cells.end(), IsBlank); };
  int headingRow = 0;
  while (headingRow < table.RowCount() && blank(table.Row(headingRow))) ++headingRow;
  std::array<int, KeyCount> keyColumn;
  keyColumn.fill(-1);
  // Indexed by field number from 1 to 7; element 0 stays unused. -1 marks a column the table does
  // not have.
  std::array<int, 8> fieldColumn;
  fieldColumn.fill(-1);
  if (headingRow < table.RowCount()) {
    // Each column's headings in German and English, folded once.
    std::array<QStringList, PortListColumnCount> names;
    for (int c = 0; c < PortListColumnCount; ++c)
      for (const QString& name : PortListHeadingNames(c)) names[c] << Folded(name);
    const QStringList headings = table.Row(headingRow);
    // The first column with a heading wins. A repeated key or field heading finds its place taken
    // and is reported among the unknown columns.
    for (int c = 0; c < headings.size(); ++c) {
      const QString heading = Folded(headings[c]);
      if (heading.isEmpty()) continue;
      bool known = false;
      for (int k = 0; k < KeyCount && !known; ++k)
        if (names[KeyColumns[k]].contains(heading) && keyColumn[k] < 0) keyColumn[k] = c, known = true;
      for (int f = 1; f <= 7 && !known; ++f)
        if (names[plCaption + f - 1].contains(heading) && fieldColumn[f] < 0) fieldColumn[f] = c, known = true;
      for (const int ignored : KnownIgnored)
        if (names[ignored].contains(heading)) known = true;
      if (!known) plan.UnknownColumns << TrimBlanks(headings[c]);
    }
  }
  // A table with only blank rows ends here too, since no column was found.
  if (keyColumn[kDevice] < 0 || keyColumn[kPort] < 0)
    throw ERackoraError(TExchangeText::tr("\"%1\" ist keine Portliste: es fehlen die Spalten \"%2\" und \"%3\".")
                            .arg(fileName, PortListHeading(plDevice), PortListHeading(plPort)));

  const TDeviceIndex index(root);
  const TPortListValues listValues;
  QHash<QPair<const TPatchPanel*, int>, int> seen;  // port -> the row that named it first
  for (int r = headingRow + 1; r < table.RowCount(); ++r) {
    const QStringList cells = table.Row(r);
    if (blank(cells)) continue;
    // Rows are reported counted from 1, with the heading and blank rows included, so the number
    // matches the row in the table.
    const int row = r + 1;
    const auto cell = [&](int column) {
      // A missing column and a row that is too short both read as an empty cell.
      if (column < 0 || column >= cells.size()) return QString();
      return csvProtection ? Unprotected(cells[column]) : cells[column];
    };
    const auto key = [&](TKey k) { return cell(keyColumn[k]); };
    const auto note = [&](std::vector<TImportNote>& list, const QString& text) { list.push_back({row, text}); };

    // The device: by name, in the named site, narrowed by the places the row names.
    const TSite* site = nullptr;
    if (keyColumn[kSite] >= 0) {
      // A site column makes the site compulsory: an empty or unknown name stops the row. Without
      // the column every site is searched.
      site = index.Sites.value(Folded(key(kSite)));
      if (!site) {
        note(plan.Unmatched, TExchangeText::tr("Standort \"%1\" gibt es nicht").arg(ElideMiddle(key(kSite), 60)));
        continue;
      }
    }
    // The places the row names, folded once: an empty one narrows nothing.
    std::array<QString, 4> places;
    const TKey placeKeys[] = {kBuilding, kFloor, kRoom, kRack};
    for (int p = 0; p < 4; ++p) places[p] = Folded(key(placeKeys[p]));
    std::vector<const TIndexedDevice*> candidates;  // into the index, which stays as it is
    const auto named = index.ByName.constFind(Folded(key(kDevice)));
    if (named != index.ByName.cend())
      for (const TIndexedDevice& indexed : *named) {
        if (site && indexed.Site != site) continue;
        bool fits = true;
        // A row that names only floor "1" accepts the device on that floor in any building; a row
        // that also names building "A" drops those in other buildings.
        for (int p = 0; p < 4 && fits; ++p) fits = places[p].isEmpty() || places[p] == indexed.Places[p];
        if (fits) candidates.push_back(&indexed);
      }
    // The height units only settle a choice between several devices. With a single candidate a
    // differing value is ignored, so a device that was moved in its rack is still found.
    if (const QString he = Folded(key(kHE)); candidates.size() > 1 && !he.isEmpty())
      std::erase_if(candidates, [&](const TIndexedDevice* d) { return d->HE != he; });
    // Also reached when the height units ruled out every candidate.
    if (candidates.empty()) {
      const QString device = ElideMiddle(key(kDevice), 60);
      note(plan.Unmatched,
           site ? TExchangeText::tr("Gerät \"%1\" gibt es an dieser Stelle in \"%2\" nicht").arg(device, site->Name)
                : TExchangeText::tr("Gerät \"%1\" gibt es in keinem Standort nicht").arg(device));
      continue;
    }
    // Several devices still fit, and none is picked, since the change could land on the wrong one.
    if (candidates.size() > 1) {
      note(plan.Unmatched, TExchangeText::tr("mehrdeutig: %1 Geräte \"%2\" passen")
                               .arg(QString::number(candidates.size()), key(kDevice)));
      continue;
    }
    const TPatchPanel* device = candidates.front()->Device;
    const TSite* deviceSite = candidates.front()->Site;
    bool numbered = false;
    // toInt clears `numbered` for an empty text or one that is not a whole number, which keeps
    // such a cell apart from a real 0.
    const int number = TrimBlanks(key(kPort)).toInt(&numbered);
    if (!numbered) {
      note(plan.Unmatched, TExchangeText::tr("Port \"%1\" ist keine Nummer").arg(ElideMiddle(key(kPort), 40)));
      continue;
    }
    if (number < 1 || number > device->PortCount()) {
      note(plan.Unmatched, TExchangeText::tr("Port %1 gibt es an %2 nicht (%3 Ports)")
                               .arg(QString::number(number), device->Name, QString::number(device->PortCount())));
      continue;
    }
    const auto seenKey = qMakePair(device, number);
    if (seen.contains(seenKey)) {
      note(plan.Duplicates, TExchangeText::tr("Port %1 von %2 steht schon in Zeile %3")
                                .arg(QString::number(number), device->Name, QString::number(seen.value(seenKey))));
      continue;
    }
    // Recorded before the connections are read, so a row claims its port even when its "Verbunden
    // mit" is refused below; a later row for that port is then a duplicate.
    seen.insert(seenKey, row);

    const TPort& port = *device->Ports()[static_cast<std::size_t>(number - 1)];
    TImportChange change{row, deviceSite, device, number, {}, std::nullopt, std::nullopt, {}, {}};
    bool linksChange = false;
    if (keyColumn[kLinks] >= 0) {
      const QString now = LinksCellText(*deviceSite, port);
      const QString wanted = TrimBlanks(key(kLinks));
      // A cell still as the export writes it is not parsed at all, so unchanged connections cannot
      // cause a note.
      if (Folded(wanted) != Folded(now)) {
        // "patch end / trunk end"; a trunk alone is " / trunk end", which the trimming made "/ …".
        const bool trunkOnly = wanted.startsWith(u'/');
        // "A · Port 3 / B · Port 4" has its separator at 10: the patch is the first 10 characters
        // and the trunk starts at 13. For "/ B · Port 4" the position is 0, which leaves the patch
        // empty and skips one character. Without a separator the whole text is the patch.
        const qsizetype slash = trunkOnly ? 0 : wanted.indexOf(QStringLiteral(" / "));
        const QString patchText = TrimBlanks(slash < 0 ? wanted : wanted.left(slash));
        const QString trunkText = slash < 0 ? QString() : TrimBlanks(wanted.mid(slash + (trunkOnly ? 1 : 3)));
        QString error;
        // An empty link means no connection, and an empty optional means that the text could not
        // be read. Both start as empty links, so an emptied cell plans to remove both connections.
        std::optional<TPortLink> patch = TPortLink{}, trunk = TPortLink{};
        if (!patchText.isEmpty()) patch = ParseEnd(*deviceSite, index, patchText, error);
        // Skipped when the patch failed, so that its error text is the one reported.
        if (patch && !trunkText.isEmpty()) trunk = ParseEnd(*deviceSite, index, trunkText, error);
        if (!patch || !trunk) {
          note(plan.Unmatched, error);
          continue;
        }
        if (!trunk->IsEmpty() && !CanLink(*device, lsTrunk)) {
          note(plan.Unmatched,
               TExchangeText::tr("\"Verbunden mit\": %1 hat keine Rückseite für einen Trunk").arg(device->Name));
          continue;
        }
        // Only a side that differs is set; a side left unset stays as it is. A cell that is
        // written differently but names the same ends sets neither.
        if (*patch != port.Link(lsPatch)) change.Patch = patch;
        if (*trunk != port.Link(lsTrunk)) change.Trunk = trunk;
        change.OldLinks = now;
        change.NewLinks = wanted;
        linksChange = change.Patch || change.Trunk;
      }
    }
    for (int field = 1; field <= 7; ++field) {
      if (fieldColumn[field] < 0) continue;
      // The text that names a connected end follows the connection, which only "Verbunden mit" changes.
      const bool patched = change.Patch ? !change.Patch->IsEmpty() : !port.Link(lsPatch).IsEmpty();
      // A side counts as connected by its planned state if this row changes it, else by its
      // present one. A row that removes a patch can therefore set field 3 in the same import.
      const bool trunked = change.Trunk ? !change.Trunk->IsEmpty() : !port.Link(lsTrunk).IsEmpty();
      if ((field == 3 && patched) || (field == 2 && trunked)) continue;
      const QString now = PortShownText(*device, port, field);
      // A cable type or colour in either language is stored as the German one.
      const QString wanted = IsListField(field) ? listValues.Key(cell(fieldColumn[field])) : cell(fieldColumn[field]);
      // Compared exactly, unlike names: a change of case or of blanks counts. An empty cell in a
      // column the table has plans to clear the text, while a missing column leaves it alone.
      if (wanted != now) change.Texts.push_back({field, now, wanted});
    }
    if (change.Texts.empty() && !linksChange) {
      ++plan.Unchanged;
      continue;
    }
    plan.Changes.push_back(std::move(change));
  }
  return plan;
}
