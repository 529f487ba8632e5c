// "Portliste importieren…" as a user runs it: a file saved the way spreadsheet programs save
// (CSV with ";" in Windows-1252, and an XLSX workbook written by openpyxl), the preview of what
// changes, "Übernehmen" as one step that undo takes back exactly, "Abbrechen" that changes nothing.
#include "UiFixture.h"

#include "Connections.h"
#include "TestFiles.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <nlohmann/json.hpp>

namespace {

// Runs the port list import and export against the opened sample site and compares what the
// preview lists with what the ports hold afterwards. The answers to the dialogs are queued first,
// then the window's import runs and meets them: the file name, a sheet number where a workbook has
// several, then the preview. Import() gathers the preview's texts and presses one button, so a
// test can look at the same file once cancelled and once taken. Whole-site JSON dumps taken before
// and after a step show whether it changed, or undo restored, anything beyond the ports looked at.
class PortListImportTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Open();
  }
  std::string SiteJson() const { return Site()->ToJSON().dump(2); }
  // Port numbers start at 1, the list at 0, so port 3 is Ports()[2]. The cast is unchecked: the
  // name must belong to a device with ports; the switch is reached as a TPatchPanel too.
  TPort& PortOf(const QString& device, int number) const {
    return *static_cast<TPatchPanel*>(Node(device))->Ports()[number - 1];
  }
  // Runs the import of the file; the preview's texts go to `shown`, `button` closes it.
  void Import(const QString& file, const QString& button, QStringList& shown, QString& summary) {
    // Both answers have to be queued before ImportPortList() at the end, which is what opens the
    // dialogs.
    Dialogs.ExpectOpenFile(file, "Portliste importieren");
    // The texts are written through references while the import runs, so the caller's variables
    // are filled once Import() returns.
    Dialogs.ExpectModal([&, button](QDialog& preview) {
      summary = preview.findChild<QLabel*>("ImportSummary")->text();
      auto* tree = preview.findChild<QTreeWidget*>("ImportChanges");
      // The iterator walks the tree depth first, so the flat list has a group heading, then a
      // port, then that port's changed fields. Texts are appended: a caller that imports twice
      // clears its list in between.
      for (QTreeWidgetItemIterator it(tree); *it; ++it) shown << (*it)->text(0);
      // Qt may put a mnemonic "&" into a button's text, which would defeat the comparison with the
      // plain caption.
      for (QAbstractButton* b : preview.findChild<QDialogButtonBox*>()->buttons())
        if (QString(b->text()).remove(u'&') == button) QTest::mouseClick(b, Qt::LeftButton);
    });
    Window->ImportPortList();
  }
  QString Folder() const { return Home(); }
};

// The full path that the preview puts before " · Port n (Zeile m)".
const QString PortPath = QStringLiteral("Hauptsitz › Hauptgebäude › Erdgeschoss › Serverraum › Rack A1 › PP-A1-01");

TEST_F(PortListImportTest, ASpreadsheetsCsvShowsItsChangesAndTakesThemAsOneStep) {
  // Semicolons and Windows-1252, as a German spreadsheet program saves CSV; one row names no port.
  const QString file = Folder() + "/Ports.csv";
  // In Windows-1252 E4 is "ä" and DF is "ß". The literal is split after \xDF because the "e" of
  // "Straße" is a hex digit and would be read as part of the escape.
  WriteBytes(file, QByteArray("Standort;Ger\xE4t;Port;Kabel;Bemerkung;Notiz\r\n"
                              "Hauptsitz;PP-A1-01;1;Cat6A;Stra\xDF"
                              "e 1\r\n"
                              "Hauptsitz;PP-A1-01;2;Cat7;\r\n"
                              "Hauptsitz;PP-A1-01;99;Cat7;\r\n"));
  const std::string before = SiteJson();
  QStringList shown;
  QString summary;
  Import(file, "Übernehmen", shown, summary);
  // Port 1 counts for its remark alone, as its cable is Cat6A already; port 2 counts for its
  // cable. With the row of port 99 that accounts for the three data rows: 2 changed, 0 unchanged,
  // 1 without a port.
  EXPECT_TRUE(summary.contains("2 Port(s) ändern sich.")) << summary.toStdString();
  EXPECT_TRUE(summary.contains("0 Zeile(n) unverändert, 1 ohne Zuordnung, 0 doppelt.")) << summary.toStdString();
  EXPECT_TRUE(summary.contains("Unbekannte Spalten (nicht übernommen): Notiz")) << summary.toStdString();
  // Row numbers count the heading as row 1, so port 1 stands in row 2 and the unknown port 99 in
  // row 4.
  EXPECT_EQ(shown, QStringList({"Änderungen (2)", PortPath + " · Port 1 (Zeile 2)", "Bemerkung: „“ → „Straße 1“",
                                PortPath + " · Port 2 (Zeile 3)", "Kabel: „Cat6A“ → „Cat7“", "Ohne Zuordnung (1)",
                                "Zeile 4: Port 99 gibt es an PP-A1-01 nicht (24 Ports)"}));
  EXPECT_EQ(PortOf("PP-A1-01", 1).Notes(), "Straße 1");
  EXPECT_EQ(PortOf("PP-A1-01", 2).CableType(), "Cat7");
  EXPECT_EQ(Window->History().UndoText(), "Portliste Ports.csv importieren (2 Ports)");
  // Taken before the undo, so that redo can be compared with the state the import itself left.
  const std::string after = SiteJson();
  QTest::keyClick(Window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SiteJson(), before);
  QTest::keyClick(Window.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(SiteJson(), after);
}

TEST_F(PortListImportTest, AnOpenpyxlWorkbookImportsAndCancelChangesNothing) {
  const QString file = Folder() + "/Ports.xlsx";
  // The VLAN is once the text '030' and once the number 40: the zero has to survive, and the
  // number has to come out as "40" without decimals. The empty "Verbunden mit" of port 4 is no
  // change.
  RunPython(QStringLiteral("import sys, openpyxl\n"
                           "wb = openpyxl.Workbook()\n"
                           "ws = wb.active\n"
                           "ws.append(['Gerät', 'Port', 'VLAN', 'Verbunden mit'])\n"
                           "ws.append(['PP-A1-01', 3, '030', 'SW-Core-01 · Port 3'])\n"
                           "ws.append(['PP-A1-01', 4, 40, ''])\n"
                           "wb.save(sys.argv[1])\n"),
            {file});
  const std::string before = SiteJson();
  QStringList shown;
  QString summary;
  Import(file, "Abbrechen", shown, summary);
  EXPECT_EQ(shown, QStringList({"Änderungen (2)", PortPath + " · Port 3 (Zeile 2)", "VLAN: „“ → „030“",
                                "Verbunden mit: „“ → „SW-Core-01 · Port 3“", PortPath + " · Port 4 (Zeile 3)",
                                "VLAN: „“ → „40“"}));
  EXPECT_EQ(SiteJson(), before);  // cancelled

  // Import() appends, so the cancelled preview's texts go first.
  shown.clear();
  Import(file, "Übernehmen", shown, summary);
  EXPECT_EQ(PortOf("PP-A1-01", 3).VLAN(), "030");  // a text stays as typed
  // Read at the switch: the file names the connection in the panel's row only, yet the far end has
  // to hold it too.
  EXPECT_EQ(PortOf("SW-Core-01", 3).Link(lsPatch).Port, 3);
}

// Export, then import: nothing changes; five cells edited by python: exactly those five.
class PortListRoundTripTest : public PortListImportTest, public ::testing::WithParamInterface<const char*> {};

// The parameter is the file extension. It names the export's format and picks the Python script
// that edits that format.
TEST_P(PortListRoundTripTest, AnExportImportsAsNoChangeAndFiveEditsAsFive) {
  // A connection, so that "Verbunden mit" and the shown ends take part.
  auto* panel = static_cast<TPatchPanel*>(Node("PP-A1-01"));
  auto* sw = static_cast<TPatchPanel*>(Node("SW-Core-01"));
  Connect(*Site(), lsPatch, {panel, panel->Ports()[0].get()}, {sw, sw->Ports()[0].get()}, nullptr);
  const QString file = Folder() + "/Export." + GetParam();
  Window->SelectNode(Node("Hauptsitz"));
  Dialogs.ExpectSaveFile(file, "Portliste exportieren");
  Window->ExportPortList();
  QStringList shown;
  QString summary;
  // A preview without changes is closed with "Schließen"; there is nothing to take over.
  Import(file, "Schließen", shown, summary);
  EXPECT_TRUE(summary.contains("Keine Änderungen.")) << summary.toStdString();
  // The count shows that the rows were read and matched; an import that found no rows would have
  // no changes either.
  EXPECT_TRUE(summary.contains("90 Zeile(n) unverändert, 0 ohne Zuordnung, 0 doppelt.")) << summary.toStdString();

  // Five cells of rows 2 to 6 (PP-A1-01 ports 1 to 5): "Bemerkung" is the 15th column.
  const QString edit =
      QString::fromUtf8(GetParam()) == "csv"
          ? QStringLiteral(
                "import csv, sys\n"
                "rows = list(csv.reader(open(sys.argv[1], encoding='utf-8-sig', newline=''), delimiter=';'))\n"
                "for r in range(1, 6): rows[r][14] = 'geprüft %d' % r\n"
                "csv.writer(open(sys.argv[1], 'w', encoding='utf-8-sig', newline=''), delimiter=';').writerows(rows)\n")
          : QStringLiteral(
                "import openpyxl, sys\n"
                "wb = openpyxl.load_workbook(sys.argv[1])\n"
                "ws = wb.worksheets[0]\n"
                "for r in range(2, 7): ws.cell(row=r, column=15).value = 'geprüft %d' % (r - 1)\n"
                "wb.save(sys.argv[1])\n");
  // Both scripts write the same cells. The CSV list counts from 0, so rows[1] to rows[5] and index
  // 14 are file rows 2 to 6, column 15; openpyxl counts from 1, so its row 2 gets r - 1 = 1,
  // "geprüft 1".
  RunPython(edit, {file});
  const std::string before = SiteJson();
  shown.clear();
  Import(file, "Übernehmen", shown, summary);
  EXPECT_TRUE(summary.contains("5 Port(s) ändern sich.")) << summary.toStdString();
  // The port count and the number of remark changes are both 5, one edited cell per port.
  EXPECT_EQ(shown.filter("Bemerkung: „“ → „geprüft ").size(), 5) << shown.join('\n').toStdString();
  EXPECT_EQ(PortOf("PP-A1-01", 3).Notes(), "geprüft 3");
  QTest::keyClick(Window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(SiteJson(), before);
}

INSTANTIATE_TEST_SUITE_P(Formats, PortListRoundTripTest, ::testing::Values("csv", "xlsx"));

// The question about the sheet comes between the file dialog and the preview. Sheets are numbered
// from 1, and only the second holds a port table, so the Cat8 line below can come from no other
// sheet.
TEST_F(PortListImportTest, AWorkbookOfSeveralSheetsAsksWhichOne) {
  const QString file = Folder() + "/Mappe.xlsx";
  RunPython(QStringLiteral("import sys, openpyxl\n"
                           "wb = openpyxl.Workbook()\n"
                           "wb.active.title = 'Notizen'\n"
                           "wb.active.append(['nichts', 'hier'])\n"
                           "ws = wb.create_sheet('Ports')\n"
                           "ws.append(['Gerät', 'Port', 'Kabel'])\n"
                           "ws.append(['PP-A1-01', 7, 'Cat8'])\n"
                           "wb.save(sys.argv[1])\n"),
            {file});
  Dialogs.ExpectOpenFile(file, "Portliste importieren");
  Dialogs.ExpectInput({"2"}, "Tabellenblatt (1 = Notizen, 2 = Ports)");
  QStringList shown;
  Dialogs.ExpectModal([&](QDialog& preview) {
    for (QTreeWidgetItemIterator it(preview.findChild<QTreeWidget*>("ImportChanges")); *it; ++it)
      shown << (*it)->text(0);
    // Closes the preview without taking anything; its texts are all this test needs.
    preview.reject();
  });
  Window->ImportPortList();
  EXPECT_TRUE(shown.contains("Kabel: „Cat6A“ → „Cat8“")) << shown.join('\n').toStdString();
}

TEST_F(PortListImportTest, ADamagedWorkbookIsNamedAndNothingChanges) {
  const QString file = Folder() + "/Kaputt.xlsx";
  // Begins with the signature of a ZIP file, which an XLSX workbook is, but no archive follows. A
  // message is expected in place of a preview, and the site's JSON stays as it was.
  WriteBytes(file, QByteArray("PK\x03\x04 das ist keine Arbeitsmappe"));
  const std::string before = SiteJson();
  Dialogs.ExpectOpenFile(file, "Portliste importieren");
  Dialogs.ExpectMessage(
      "Import fehlgeschlagen: \"Kaputt.xlsx\": Die Datei ist keine gültige Excel-Arbeitsmappe (XLSX).");
  Window->ImportPortList();
  EXPECT_EQ(SiteJson(), before);
}

}  // namespace
