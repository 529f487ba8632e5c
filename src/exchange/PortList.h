#pragma once
// The port list of an element: one row per port of every device with ports at or below it, in
// tree order (a rack's devices from the top down), with the places above the device, the port's
// texts as the program shows them, the floor plan it is placed on and its connections. The rows
// are what the CSV and XLSX files of PortListCsv.h and PortListXlsx.h hold, under one heading row.

#include "uModel.h"

#include <QHash>

#include <array>
#include <functional>
#include <vector>

enum TPortListColumn {
  plSite,
  plBuilding,
  plFloor,
  plRoom,
  plRack,
  plHE,
  plDevice,
  plPort,
  plCaption,  // the port's text fields 1 to 7 (TPort::Text) follow in their order
  plTarget,
  plRemote,
  plCable,
  plColor,
  plVLAN,
  plNotes,
  plPlan,
  plLinks,
  PortListColumnCount
};

using TPortListRow = std::array<QString, PortListColumnCount>;
// A row as the writers take it: views of the documentation's own texts and of texts made for the
// row, valid until the next row is made.
using TPortListCells = std::array<QStringView, PortListColumnCount>;

// A column's heading in the program's language: "Standort", "Gebäude", … "Verbunden mit" in
// German, "Site", "Building", … "Connected to" in English.
QString PortListHeading(int column);
// The headings of all columns so.
TPortListRow PortListHeadings();
// The headings a file may give the column: the German, the English and the one of the program's
// language, as a port list written in either language is read back in any.
QStringList PortListHeadingNames(int column);
// The cable types and colours of a port list (the port's text fields 4 and 5) from tables made once
// per list, as a list has up to millions of them.
class TPortListValues {
 public:
  TPortListValues();
  // The stored value as the program's language shows it ("Blau" → "Blue"); any other text as it is.
  QStringView Shown(QStringView stored) const;
  // The stored value of a cell written in English or the program's language ("Blue", "blue" →
  // "Blau"); any other text as it is, German ones included.
  QString Key(const QString& cell) const;

 private:
  std::vector<std::pair<QString, QString>> FShown;  // stored → shown, where they differ
  QHash<QString, QString> FKeys;                    // shown or English, in lower case → stored
};
TPortListCells CellsOf(const TPortListRow& row);

// How many rows the element's port list has, without making them.
qint64 PortListRowCount(const TDocNode& element);
// Makes the rows one after another, until visit returns false.
void ForEachPortListRow(const TDocNode& element, const std::function<bool(const TPortListCells&)>& visit);
std::vector<TPortListRow> PortListRows(const TDocNode& element);

// What "Grundriss" shows for a port of the site: the short name ("Kürzel / Ebene") of the floor
// the port is placed on, that floor's name when it has none; empty when the port is not placed.
QString PortPlanText(const TSite& site, const TPort& port);

// Writes the element's port list to the file, by its extension: ".xlsx" (in any case) as a
// workbook (PortListXlsx.h), anything else as CSV (PortListCsv.h). Returns the number of rows
// below the heading. The headings, cable types and colours are written in the program's language.
// Raises ERackoraError with a message naming the file; the file is then as it was before.
qint64 WritePortList(const TDocNode& element, const QString& path);
