// Title bar, caption, status line, info texts and the area shown for each kind of element.
#include "PaintBox.h"
#include "TreeItem.h"
#include "UiFixture.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QTreeWidget>

namespace {
// The window title when nothing is unsaved; otherwise " *" is appended.
const QString Caption = QStringLiteral("Rackora – Netzwerk-Dokumentation");
const QString PrintLine = QStringLiteral(
    "\"Drucken\" gibt alles unterhalb dieses Elements aus: Grundrisse der Etagen, je Schrank eine Übersicht und eine "
    "A4-Querseite pro Patchpanel.");
// Stands in the info text of a site only, whereas PrintLine appears for buildings and rooms too.
const QString PassOnLine = QStringLiteral(
    "Weitergabe: \"Standort exportieren…\" erzeugt eine einzelne Datei (*.kbsite) mit allen Daten und Grundrissen. "
    "Der Empfänger übernimmt sie mit \"Standort importieren…\".");
}  // namespace

struct ShowCase {
  const char* Name;
  QString Element;
  QString Title;
  // In each row exactly one of Info, Rack, Panel and Plan is true, as these areas take turns in
  // the window. PortTools is compared only when Panel is true.
  bool Info, Rack, Panel, Plan, PortTools;
  // Written as rows: 34 * 4 + 62 = 198 means four rows 30 high and one 58 high, each with its 4
  // added.
  int EditorHeight;  // sum of row height + 4
};

class ShowTest : public UiTest, public ::testing::WithParamInterface<ShowCase> {};

// Selects one element and compares every place that depends on the selection: caption, tree row,
// visible area and the rows of the editor.
TEST_P(ShowTest, TitleBarAndVisibleArea) {
  const ShowCase& c = GetParam();
  Open();
  TDocNode* e = Node(c.Element);
  Window->SelectNode(e);
  EXPECT_EQ(Window->Current(), e);
  EXPECT_EQ(Window->EditorCaption(e), c.Title);
  EXPECT_EQ(Control<QLabel>("EditorTitle")->text(), c.Title);
  // The cast gives both sides the same pointer type, since ItemOf returns the program's own item
  // class.
  EXPECT_EQ(Control<QTreeWidget>("Tree")->currentItem(), static_cast<QTreeWidgetItem*>(Window->ItemOf(e)));
  EXPECT_EQ(Control<QLabel>("Info")->isVisible(), c.Info);
  EXPECT_EQ(Control<TPaintBox>("RackBox")->isVisible(), c.Rack);
  EXPECT_EQ(Control<QWidget>("PanelArea")->isVisible(), c.Panel);
  EXPECT_EQ(Control<QWidget>("PlanArea")->isVisible(), c.Plan);
  // A child of a hidden widget is not visible either, so the port tools mean something only while
  // the panel area is shown. "KM-01" is the device that has none.
  if (c.Panel) {
    EXPECT_EQ(Control<QWidget>("PortTools")->isVisible(), c.PortTools);
  }
  // The site stays the same whichever element below it is selected.
  EXPECT_EQ(Window->CurrentSite(), Site());
  QApplication::processEvents();  // lay the new rows out
  EXPECT_EQ(Control<QWidget>("Editor")->height(), c.EditorHeight);
  // Every input control stands right after its caption: left margin 4 plus the caption's 170.
  for (QWidget* row : Control<QWidget>("Editor")->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    QLayout* layout = row->layout();
    // Stops the test here if a row lacks a layout or an input, since the next lines use items 0
    // and 1 without asking.
    ASSERT_TRUE(layout && layout->count() >= 2);
    const QString caption = static_cast<QLabel*>(layout->itemAt(0)->widget())->text();
    EXPECT_EQ(layout->itemAt(1)->widget()->x(), 174) << caption.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ShowTest,
    ::testing::Values(
        ShowCase{"Site", "Hauptsitz", "Standort: Hauptsitz", true, false, false, false, false, 34 * 4 + 62},
        ShowCase{"Building", "Hauptgebäude", "Gebäude: Hauptgebäude", true, false, false, false, false, 34 * 2 + 62},
        ShowCase{"Floor", "Erdgeschoss", "Etage: Erdgeschoss", false, false, false, true, false, 34 * 2 + 44},
        ShowCase{"Room", "Technik", "Raum: Technik", true, false, false, false, false, 34 * 2 + 62},
        ShowCase{"Rack", "Wandverteiler 1.05", "Netzwerkschrank: Wandverteiler 1.05", false, true, false, false, false,
                 34 * 5 + 62},
        ShowCase{"CopperPanel", "PP-A1-01", "Patchpanel Kupfer (RJ45): PP-A1-01", false, false, true, false, true,
                 34 * 7 + 44},
        ShowCase{"CableManagement", "KM-01", "Kabelmanagement: KM-01", false, false, true, false, false, 34 * 7 + 44},
        ShowCase{"Switch", "SW-Core-01", "Switch: SW-Core-01", false, false, true, false, true, 34 * 7 + 44}),
    CaseName());

TEST_F(UiTest, EditorCaptionOfAPanelWithTypeNamesTheType) {
  Open();
  auto t = std::make_unique<TDeviceType>();
  t->Name = "Switch 48x";
  t->Kind = pkSwitch;
  // The library takes over the object. The returned pointer is used from here on, as the
  // unique_ptr is empty after the move.
  TDeviceType* type = TypeLibrary().Add(std::move(t));
  auto* p = static_cast<TPatchPanel*>(Node("KM-01"));
  // Before this call the caption would begin with the kind, "Kabelmanagement". With a type applied
  // the type's name takes that place, even though this type is a switch.
  p->ApplyType(type);
  EXPECT_EQ(Window->EditorCaption(p), "Switch 48x: KM-01");
}

struct InfoCase {
  const char* Name;
  QString Element;
  // True saves the site before the text is read, which replaces the "noch nicht gespeichert" line
  // by the path and drops the note on changes.
  bool Saved;
  QStringList Lines;  // %1 stands for the data folder
};

class InfoTest : public UiTest, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(InfoTest, CountsEverythingBelow) {
  const InfoCase& c = GetParam();
  Open();
  if (c.Saved) SaveAllClean();
  TDocNode* e = Node(c.Element);
  // replace() leaves a text without %1 as it is, which holds for all rows but "SavedSite"; arg()
  // would warn there. It works on a copy because the test parameter is const.
  const QString expected = QString(c.Lines.join("\r\n")).replace("%1", DefaultFolder());
  EXPECT_EQ(Window->InfoText(e), expected);
  Window->SelectNode(e);
  // InfoText separates lines with CR LF, the label shows the same text with LF alone.
  EXPECT_EQ(Control<QLabel>("Info")->text(), QString(expected).replace("\r\n", "\n"));
}

// An element lists only the levels below itself, so the room begins with its racks. The numbers
// fit together: "Serverraum" holds 3 of the 4 devices and 78 of the 90 ports, which leaves one
// device with 12 ports elsewhere, and the 16 used ports are all in that room.
INSTANTIATE_TEST_SUITE_P(
    Elements, InfoTest,
    ::testing::Values(
        InfoCase{
            "UnsavedSite",
            "Hauptsitz",
            false,
            {"Datei: (noch nicht gespeichert)   – ungespeicherte Änderungen", "", "Inhalt:", "  Gebäude: 1",
             "  Etagen: 2 (davon mit Grundriss: 1)", "  Räume: 2", "  Netzwerkschränke: 2", "  Patchpanels / Geräte: 4",
             "  Ports: 90, davon belegt: 16, im Grundriss platziert: 16", "", PrintLine, "", PassOnLine}},
        InfoCase{"SavedSite",
                 "Hauptsitz",
                 true,
                 {"Datei: %1/Hauptsitz.kbsite", "", "Inhalt:", "  Gebäude: 1", "  Etagen: 2 (davon mit Grundriss: 1)",
                  "  Räume: 2", "  Netzwerkschränke: 2", "  Patchpanels / Geräte: 4",
                  "  Ports: 90, davon belegt: 16, im Grundriss platziert: 16", "", PrintLine, "", PassOnLine}},
        InfoCase{
            "Building",
            "Hauptgebäude",
            false,
            {"Inhalt:", "  Etagen: 2 (davon mit Grundriss: 1)", "  Räume: 2", "  Netzwerkschränke: 2",
             "  Patchpanels / Geräte: 4", "  Ports: 90, davon belegt: 16, im Grundriss platziert: 16", "", PrintLine}},
        InfoCase{"Room",
                 "Serverraum",
                 false,
                 {"Inhalt:", "  Netzwerkschränke: 1", "  Patchpanels / Geräte: 3",
                  "  Ports: 78, davon belegt: 16, im Grundriss platziert: 16", "", PrintLine}}),
    CaseName());

// Follows one window through four states: one unsaved site, two unsaved, all saved, and one that
// has lost its file. The last part of the status line disappears when the count is 0, it does not
// show a zero.
TEST_F(UiTest, CaptionAndStatusFollowTheUnsavedSites) {
  Open();
  const QString folderPart = "Datenordner: " + DefaultFolder();
  EXPECT_EQ(Window->windowTitle(), Caption + " *");
  EXPECT_EQ(Control<QLabel>("Status")->text(),
            folderPart + "   |   1 Standort(e)   |   1 mit ungespeicherten Änderungen");

  // The new site is unsaved from the start, so both counts rise from 1 to 2.
  Window->AddElement(ntSite);
  EXPECT_EQ(Control<QLabel>("Status")->text(),
            folderPart + "   |   2 Standort(e)   |   2 mit ungespeicherten Änderungen");

  SaveAllClean();
  EXPECT_EQ(Window->windowTitle(), Caption);
  EXPECT_EQ(Control<QLabel>("Status")->text(), folderPart + "   |   2 Standort(e)");

  // A site without a file counts as unsaved although it is not marked modified.
  Site()->FileName.clear();
  // The file name was cleared directly in the data, which tells the window nothing, so the title
  // has to be renewed by hand. Only one of the two sites lost its file, hence the count of 1.
  Window->UpdateTitle();
  EXPECT_EQ(Window->windowTitle(), Caption + " *");
  EXPECT_EQ(Control<QLabel>("Status")->text(),
            folderPart + "   |   2 Standort(e)   |   1 mit ungespeicherten Änderungen");
}

TEST_F(UiTest, SummaryTextCountsSitesPanelsAndTypes) {
  Open();
  // The type library starts empty in this fixture, so the count of types is 0 although there are 4
  // devices.
  EXPECT_EQ(Window->SummaryText(), "Datenordner   : " + DefaultFolder() +
                                       "\r\nInhalt        : 1 Standort(e), 4 Patchpanels/Geräte, 0 Gerätetyp(en)");
}
