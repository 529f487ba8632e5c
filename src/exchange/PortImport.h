#pragma once
// What a port list read from a spreadsheet would change: its rows matched to ports by Standort,
// Gebäude, Etage, Raum, Schrank, Gerät and Port (and HE between devices of one name in a rack),
// compared field by field with what the program shows. Nothing changes here; the window shows
// the plan and applies it as one step.

#include "Connections.h"
#include "TableFile.h"

#include <optional>
#include <vector>

struct TImportChange {
  int Row = 0;  // in the file, the heading row being 1
  const TSite* Site = nullptr;
  const TPatchPanel* Device = nullptr;
  int Port = 0;
  struct TText {
    int Field;  // as TPort::Text numbers them
    QString Old;
    QString New;
  };
  std::vector<TText> Texts;
  // Set when the row changes the port's connections ("Verbunden mit"): the new ends, empty for
  // none; with the old and new cell texts for the preview.
  std::optional<TPortLink> Patch;
  std::optional<TPortLink> Trunk;
  QString OldLinks;
  QString NewLinks;
};

struct TImportNote {
  int Row = 0;
  QString Text;  // why the row is not taken
};

struct TImportPlan {
  std::vector<TImportChange> Changes;
  std::vector<TImportNote> Unmatched;   // rows that name no port, or more than one
  std::vector<TImportNote> Duplicates;  // later rows for a port an earlier row named
  int Unchanged = 0;                    // rows that name a port and change nothing
  QStringList UnknownColumns;           // headings the import does not know, ignored
};

// The column heading of a port list's port text field (1 to 7), as the export writes it.
QString PortFieldHeading(int field);

// Raises ERackoraError (naming fileName) when the table has no heading row with "Gerät" and
// "Port" (or "Device" and "Port": PortListHeadingNames gives the headings taken). csvProtection:
// the cells come from a CSV written with formula protection, whose one leading "'" before "=",
// "+", "-", "@", tab, CR or "'" is taken off again.
TImportPlan PlanPortImport(const TProject& root, const TTable& table, const QString& fileName, bool csvProtection);
// The text of a "Verbunden mit" cell: the patch end as "Gerät · Port n", then " / " and the trunk
// end when there is one.
QString LinksCellText(const TSite& site, const TPort& port);
