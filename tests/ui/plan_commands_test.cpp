// The plan editor's commands and outlet list: loading, replacing and removing the plan, removing a
// placement, the filter and search of the list, "Im Grundriss zeigen" and placements in the file.
#include "PlanFixture.h"
#include "TestFiles.h"

#include <QCheckBox>
#include <QDataStream>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

namespace {

using ::operator<<;  // case names in gtest's messages

// Title of the file dialog when the upper floor is shown. The tests that load a plan for the
// ground floor spell out their own title, because the floor's name is part of it.
const QString PlanTitle = "Grundriss für \"1. Obergeschoss\" laden";

// A BMP header that claims a 50,000 × 50,000 picture, without the pixels.
QByteArray HugeBmpHeader() {
  // The result is 154 bytes: 14 for the file header, 40 for the picture header and 100 zeros in
  // place of pixels. At 24 bits a pixel the claimed size would need about 7.5 GB, so a reader that
  // believes the header asks for far more memory than the file could ever fill.
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  // Written raw because streaming a C string with << would put a length in front of it and a null
  // behind it, which would shift the fields that follow.
  out.writeRawData("BM", 2);
  out << quint32(54 + 100) << quint32(0) << quint32(54);
  out << quint32(40) << qint32(50000) << qint32(50000) << quint16(1) << quint16(24) << quint32(0) << quint32(0)
      << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
  // Appended behind the stream's back, which works because nothing is streamed afterwards. The 100
  // bytes match the file size announced in the header, 54 + 100.
  bytes.append(100, '\0');
  return bytes;
}

// One file offered to the plan editor and what must come of it. An empty Ext switches the test to
// its refusal branch, where Size and OwnBytes are not looked at; Refusal is read in that branch
// alone.
struct LoadCase {
  const char* Name;
  const char* FileName;
  // A function, not the bytes themselves, so the large pictures are encoded when their case runs
  // and not while the suite is being registered.
  std::function<QByteArray()> Bytes;
  QString Ext;      // stored extension; empty: refused
  QSize Size;       // stored image size
  bool OwnBytes;    // the file's bytes are stored unchanged
  QString Refusal;  // part of the message of a refused file
};

class PlanLoadTest : public PlanTest, public ::testing::WithParamInterface<LoadCase> {};

// The floor starts with a saved plan, so a refusal can be told from a load that wiped or half
// replaced the old one. An accepted file replaces that plan without a scripted message, in
// contrast to ReplacedPlanKeepsTheFractionsAndSaysSo, where outlets are already placed on the
// floor.
TEST_P(PlanLoadTest, StoresOrRefusesTheImage) {
  const LoadCase& c = GetParam();
  Open();
  const QByteArray previous = EncodedImage(300, 200, 0xFF00FF00);
  Upper()->SetPlan(previous, ".png");
  // Setting the first plan is itself a change. It is saved here so that Modified() at the end
  // speaks for the load and nothing else.
  SaveAllClean();
  ShowFloor(Upper());
  const QString file = QDir(Home()).filePath(c.FileName);
  const QByteArray bytes = c.Bytes();
  WriteBytes(file, bytes);
  // Answers have to be scripted before the click: click() runs the button's handler before it
  // returns, and the dialogs come up inside that call.
  Dialogs.ExpectOpenFile(file, PlanTitle);
  if (c.Ext.isEmpty()) Dialogs.ExpectMessage(c.Refusal);
  BarButton("Grundriss laden…")->click();
  if (c.Ext.isEmpty()) {
    EXPECT_EQ(Upper()->PlanData(), previous);
    EXPECT_EQ(Upper()->PlanExt(), ".png");
    EXPECT_FALSE(Modified());
    return;
  }
  EXPECT_EQ(Upper()->PlanExt(), c.Ext);
  // Byte equality shows that the file was not encoded again, which for a JPEG would cost quality.
  // Cases with OwnBytes false go without this check, since their stored bytes are produced by the
  // program.
  if (c.OwnBytes) {
    EXPECT_EQ(Upper()->PlanData(), bytes);
  }
  // The size is taken from decoding the stored bytes, so the case also fails if what was stored is
  // no readable picture.
  const QImage stored = QImage::fromData(Upper()->PlanData());
  EXPECT_EQ(stored.size(), c.Size);
  // The signature proves that the content is PNG and not just the extension, which matters for the
  // JPEG and GIF cases that are converted.
  if (c.Ext == ".png") {
    EXPECT_TRUE(Upper()->PlanData().startsWith("\x89PNG"));
  }
  EXPECT_TRUE(Modified());
}

// Base64 text, turned into the file's bytes by the case GifStoredAsPng, which expects a picture of
// 1 × 1.
const char* const TinyGif = "R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7";

// The kept size limits the longer side to 6000 and preserves the proportions: 7000 × 100 becomes
// 6000 wide and 100 · 6000 / 7000 = 85.7, rounded to 86, high. 5000 × 3000 is below the limit and
// stays untouched, apart from the extension being stored in lower case. The last two refusals
// expect just "Das Bild", the beginning shared by both longer messages, so either reason satisfies
// them.
INSTANTIATE_TEST_SUITE_P(
    Files, PlanLoadTest,
    ::testing::Values(
        LoadCase{"LongerSideAbove6000ScaledToPng",
                 "gross.jpg",
                 [] { return EncodedImage(7000, 100, 0xFF336699, "JPEG"); },
                 ".png",
                 {6000, 86},
                 false,
                 {}},
        // 384 MB once decoded, above the decoder's memory limit: read at the kept size.
        LoadCase{"HugePhotoReadScaledToPng",
                 "foto.jpg",
                 [] { return EncodedImage(12000, 8000, 0xFF336699, "JPEG"); },
                 ".png",
                 {6000, 4000},
                 false,
                 {}},
        LoadCase{"UpperCaseJpgKeepsItsBytes",
                 "plan.JPG",
                 [] { return EncodedImage(5000, 3000, 0xFF336699, "JPEG"); },
                 ".jpg",
                 {5000, 3000},
                 true,
                 {}},
        LoadCase{"PngKeepsItsBytes",
                 "plan.png",
                 [] { return EncodedImage(640, 480, 0xFF336699); },
                 ".png",
                 {640, 480},
                 true,
                 {}},
        LoadCase{
            "GifStoredAsPng", "plan.gif", [] { return QByteArray::fromBase64(TinyGif); }, ".png", {1, 1}, false, {}},
        LoadCase{"PdfRefused",
                 "plan.pdf",
                 [] { return QByteArray("%PDF-1.4\n1 0 obj\n<<>>\nendobj\n%%EOF\n"); },
                 {},
                 {},
                 false,
                 "Das Bild konnte nicht gelesen werden: "},
        LoadCase{"EmptyFileRefused",
                 "leer.png",
                 [] { return QByteArray(); },
                 {},
                 {},
                 false,
                 "Das Bild ist leer oder wird nicht unterstützt."},
        LoadCase{"TruncatedPngRefused",
                 "kaputt.png",
                 [] { return EncodedImage(640, 480, 0xFF336699).left(60); },
                 {},
                 {},
                 false,
                 "Das Bild"},
        LoadCase{"HugeHeaderRefused", "riesig.bmp", [] { return HugeBmpHeader(); }, {}, {}, false, "Das Bild"}),
    CaseName());

// PdfRefused in the suite above checks how the message begins; this checks the tip at its end. The
// floor has no plan beforehand, so the refusal must also leave it without one.
TEST_F(PlanTest, PdfRefusalGivesThePlanTip) {
  Open();
  ShowFloor(Upper());
  const QString file = QDir(Home()).filePath("plan.pdf");
  WriteBytes(file, "%PDF-1.4\n%%EOF\n");
  Dialogs.ExpectOpenFile(file, PlanTitle);
  Dialogs.ExpectMessage("\r\nTipp: PDF-Pläne bitte vorher als PNG oder JPG exportieren.");
  BarButton("Grundriss laden…")->click();
  EXPECT_FALSE(Upper()->HasPlan());
}

// The null file name plays the part of a cancelled dialog. The floor does have a plan, so treating
// the cancel as an empty file would show up as changed bytes or a modified site.
TEST_F(PlanTest, CancelledFileDialogChangesNothing) {
  ShowGround();
  const QByteArray plan = Ground()->PlanData();
  Dialogs.ExpectOpenFile(QString(), "Grundriss für \"Erdgeschoss\" laden");
  BarButton("Grundriss laden…")->click();
  EXPECT_EQ(Ground()->PlanData(), plan);
  EXPECT_FALSE(Modified());
}

// Placements are stored as fractions of the picture, so a plan of another size needs no
// conversion. The coordinates are therefore compared exactly: even a rounding step on the way
// would count as a change.
TEST_F(PlanTest, ReplacedPlanKeepsTheFractionsAndSaysSo) {
  ShowGround();
  const float x = Port(5)->PlanX, y = Port(5)->PlanY;
  const QString file = QDir(Home()).filePath("neu.png");
  WriteBytes(file, EncodedImage(800, 500, 0xFFFFFFFF));
  Dialogs.ExpectOpenFile(file, "Grundriss für \"Erdgeschoss\" laden");
  Dialogs.ExpectMessage(
      "Der Grundriss wurde ersetzt. Bereits platzierte Dosen behalten ihre relative Position – bitte kontrollieren.");
  BarButton("Grundriss laden…")->click();
  // The box is painted with the new plan before the width is read, so the check covers the picture
  // in use after a repaint: 800 wide, not the replaced one.
  Box()->grab();
  EXPECT_EQ(PlanImage(*Ground())->width(), 800);
  EXPECT_EQ(Port(5)->PlanX, x);
  EXPECT_EQ(Port(5)->PlanY, y);
  EXPECT_EQ(Port(5)->PlanFloor(), Ground()->Id);
}

// ---- Removing the plan and placements -----------------------------------------------------------

struct RemovePlanCase {
  const char* Name;
  bool Yes;
};

class PlanRemoveTest : public PlanTest, public ::testing::WithParamInterface<RemovePlanCase> {};

// In the sample ports 1 to 16 are placed on the ground floor. Clearing 8 to 16 leaves ports 1 to
// 7, hence the 7 in the question and in the count after "No". The state is saved before the button
// is pressed, so Modified() must equal the answer.
TEST_P(PlanRemoveTest, AsksWithTheCountOfPlacedOutlets) {
  const RemovePlanCase& c = GetParam();
  Open();
  for (int n = 8; n <= 16; ++n) Port(n)->ClearPlacement();
  SaveAllClean();
  ShowFloor(Ground());
  // Port 3 is one of the seven, so its own placement goes with the plan while it is selected. The
  // selection has to outlive that.
  ChooseInList(Port(3));
  Dialogs.ExpectConfirm(c.Yes,
                        "Grundriss der Etage \"Erdgeschoss\" entfernen?\r\n"
                        "Die Positionen von 7 Dosen werden ebenfalls entfernt.");
  BarButton("Grundriss entfernen")->click();
  EXPECT_EQ(Ground()->HasPlan(), !c.Yes);
  EXPECT_EQ(PortsOnFloor(Ground()).size(), c.Yes ? 0u : 7u);
  EXPECT_EQ(Modified(), c.Yes);
  EXPECT_EQ(Window->PlanSelection(), Port(3)) << "the selected outlet stays selected";
  if (!c.Yes) return;
  EXPECT_EQ(Hint(), "Noch kein Grundriss – laden Sie ein Bild (PNG, JPG, BMP).");
  EXPECT_TRUE(List()->item(0)->text().startsWith("○ "));
  // The panel's table must have dropped the placements as well. Rows count from 0, so rows 0 to 6
  // are ports 1 to 7, and their column 8 has to be empty.
  Window->SelectNode(Panel());
  auto* grid = Control<QTableWidget>("PortGrid");
  for (int row = 0; row < 7; ++row) EXPECT_EQ(grid->item(row, 8)->text(), "") << "row " << row;
}

INSTANTIATE_TEST_SUITE_P(Answers, PlanRemoveTest,
                         ::testing::Values(RemovePlanCase{"Yes", true}, RemovePlanCase{"No", false}), CaseName());

// With nothing placed on the floor the question leaves out the line about positions. The recorded
// text is searched for a line break, so a second line could not slip past the comparison with the
// first.
TEST_F(PlanTest, RemovingAPlanWithoutPlacementsAsksOneLine) {
  Open();
  Upper()->SetPlan(EncodedImage(40, 30, 0xFF000000), ".png");
  ShowFloor(Upper());
  Dialogs.ExpectConfirm(true, "Grundriss der Etage \"1. Obergeschoss\" entfernen?");
  BarButton("Grundriss entfernen")->click();
  EXPECT_FALSE(Dialogs.Calls().back().Text.contains("\r\n"));
  EXPECT_FALSE(Upper()->HasPlan());
}

// Two ways of having nothing to remove get the same message: no selection at all, and port 20,
// which is selected but unplaced. Port 4 is placed and is cleared without a question. It stays
// selected in row 3, so the next click into the plan would place it again.
TEST_F(PlanTest, RemovePlacementNeedsAPlacedSelection) {
  ShowGround();
  Dialogs.ExpectMessage("Bitte zuerst eine platzierte Dose auswählen (im Plan oder in der Liste).");
  BarButton("Platzierung entfernen")->click();
  ChooseInList(Port(20));
  Dialogs.ExpectMessage("Bitte zuerst eine platzierte Dose auswählen (im Plan oder in der Liste).");
  BarButton("Platzierung entfernen")->click();
  // Checked between the two halves, so that the modified state expected further down can come from
  // port 4 alone.
  EXPECT_FALSE(Modified());

  ChooseInList(Port(4));
  BarButton("Platzierung entfernen")->click();
  EXPECT_FALSE(Port(4)->IsPlaced());
  EXPECT_TRUE(Modified());
  EXPECT_EQ(Window->PlanSelection(), Port(4));
  EXPECT_EQ(List()->item(3)->text(), "○ " + OutletText(TPortRef{Panel(), Port(4)}));
  EXPECT_EQ(List()->currentRow(), 3);
  EXPECT_EQ(Hint(), "Klicken Sie in den Grundriss, um die ausgewählte Dose zu platzieren.");
}

// ---- Filter and search --------------------------------------------------------------------------

struct FilterCase {
  const char* Name;
  bool OnlyUnplaced;
  // Typed into the search field as it stands, including the spaces and the case that the search
  // has to ignore.
  QString Search;
  // The list has 24 + 12 = 36 outlets, 16 of them placed, which leaves 20 unplaced. Each of the
  // eight rooms E.010 to E.017 has one "Dose 1" and one "Dose 2", hence 8 for either search.
  // Filter and search apply together: "pp-og1" with unplaced ones gives the 12 ports of that
  // panel.
  int Count;
};

class PlanFilterTest : public PlanTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(PlanFilterTest, ListsTheMatchingOutlets) {
  const FilterCase& c = GetParam();
  ShowGround();
  // Chosen before filtering because port 2 is placed: OnlyUnplaced takes it out of the list, and
  // the selection must still hold when its row is gone.
  ChooseInList(Port(2));
  Control<QCheckBox>("OnlyUnplaced")->setChecked(c.OnlyUnplaced);
  Control<QLineEdit>("OutletSearch")->setText(c.Search);
  EXPECT_EQ(List()->count(), c.Count);
  EXPECT_EQ(Window->PlanSelection(), Port(2)) << "filtering never changes the selected outlet";
}

// The sample's targets are "Büro E.010 Dose 1" … "Büro E.017 Dose 2" on ports 1–16.
INSTANTIATE_TEST_SUITE_P(Filters, PlanFilterTest,
                         ::testing::Values(FilterCase{"Everything", false, "", 36},
                                           FilterCase{"OnlyUnplaced", true, "", 20},
                                           FilterCase{"LowerCaseSearch", false, "dose 1", 8},
                                           FilterCase{"SearchTrimmed", false, "  DOSE 2 ", 8},
                                           FilterCase{"PanelNameWithUnplaced", true, "pp-og1", 12},
                                           FilterCase{"UmlautSearch", false, "büro e.01", 16},
                                           FilterCase{"NoMatch", false, "xyz", 0}),
                         CaseName());

// The 20 unplaced outlets are ports 17 to 24 and the 12 of the other panel. Placing port 17
// removes it from the filtered list, so port 18 moves up to row 0 and is selected there. Looking
// for the next outlet by its old row would skip port 18.
TEST_F(PlanTest, PlacingWithOnlyUnplacedShownDropsItFromTheList) {
  ShowGround();
  Control<QCheckBox>("OnlyUnplaced")->setChecked(true);
  ASSERT_EQ(List()->count(), 20);
  ChooseInList(Port(17));
  Click(AtFraction(0.5f, 0.5f));
  EXPECT_EQ(List()->count(), 19);
  EXPECT_EQ(ListPort(0), Port(18));
  EXPECT_EQ(List()->currentRow(), 0);
  EXPECT_EQ(Window->PlanSelection(), Port(18));
}

// ---- "Im Grundriss zeigen" ----------------------------------------------------------------------

TEST_F(PlanTest, ShowPortInPlanOpensTheFloorItIsPlacedOn) {
  Open();
  // Port 5 normally sits on the ground floor, which is also the panel's. Moving it to the upper
  // floor makes the two differ, so the test can tell which of them the button follows. That floor
  // has no plan, yet the port must still be selected in its list.
  Port(5)->SetPlanFloor(Upper()->Id);
  Window->SelectNode(Panel());
  Control<QTableWidget>("PortGrid")->setCurrentCell(4, 1);
  BarButton("Im Grundriss zeigen")->click();
  EXPECT_EQ(Window->Current(), Upper());
  EXPECT_EQ(Window->PlanSelection(), Port(5));
  EXPECT_EQ(Hint(), "Noch kein Grundriss – laden Sie ein Bild (PNG, JPG, BMP).");
  ASSERT_GE(List()->currentRow(), 0);
  EXPECT_EQ(ListPort(List()->currentRow()), Port(5));
}

// An unplaced port has no floor of its own, so the panel's floor is opened, with a hint naming the
// port. The click that follows shows that the port is really ready to be placed. Row 19 is port
// 20.
TEST_F(PlanTest, ShowPortInPlanForAnUnplacedPortOpensThePanelsFloor) {
  Open();
  Window->SelectNode(Panel());
  Control<QTableWidget>("PortGrid")->setCurrentCell(19, 2);
  BarButton("Im Grundriss zeigen")->click();
  EXPECT_EQ(Window->Current(), Ground());
  EXPECT_EQ(Window->PlanSelection(), Port(20));
  EXPECT_EQ(Hint(), "Port 20 ist noch nicht platziert – klicken Sie in den Grundriss, um die Dose zu setzen.");
  // Grabbing paints the box at once, without waiting for the event loop, so the view is settled
  // before AtFraction turns the fractions into a position.
  Box()->grab();
  Click(AtFraction(0.5f, 0.4f));
  EXPECT_EQ(Port(20)->PlanFloor(), Ground()->Id);
}

// On a 1366 × 768 screen the outlet of any port is scrolled whole into the list's view, above
// its horizontal scroll bar, whether the port is placed here, elsewhere or not at all.
struct ShownOutletCase {
  const char* Name;
  // Counted from 1; the row in the port table is one less.
  int Port;
  bool OnUpperFloor;
};

class ShownOutletTest : public PlanTest, public ::testing::WithParamInterface<ShownOutletCase> {};

TEST_P(ShownOutletTest, IsScrolledWholeIntoView) {
  const ShownOutletCase& c = GetParam();
  Open();
  Window->resize(1358, 728);
  if (c.OnUpperFloor) Port(c.Port)->SetPlanFloor(Upper()->Id);
  Window->SelectNode(Panel());
  // Lets the resized window finish its layout. The window is then made active, since hasFocus() is
  // true for a widget in the active window alone.
  QApplication::processEvents();
  QApplication::setActiveWindow(Window.get());
  Control<QTableWidget>("PortGrid")->setCurrentCell(c.Port - 1, 1);
  QPushButton* show = BarButton("Im Grundriss zeigen");
  show->setFocus();
  // The button is pressed from the keyboard because the test is also about where the focus goes
  // once the floor's page has taken the panel's place.
  QTest::keyClick(show, Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_TRUE(List()->hasFocus()) << "not on a button that Space would press";
  ASSERT_GE(List()->currentRow(), 0);
  ASSERT_EQ(ListPort(List()->currentRow()), Port(c.Port));
  const QRect item = List()->visualItemRect(List()->currentItem());
  // The item's rectangle is narrowed to one pixel in width, for example 300 − 300 + 1 = 1, so its
  // height alone decides. Entries may be wider than the list. The viewport leaves out the scroll
  // bars, so a row hidden behind the horizontal one fails.
  EXPECT_TRUE(List()->viewport()->rect().contains(item.adjusted(0, 0, -item.width() + 1, 0)))
      << "item rows " << item.top() << "–" << item.bottom() << ", view height " << List()->viewport()->height();
}

INSTANTIATE_TEST_SUITE_P(Ports, ShownOutletTest,
                         ::testing::Values(ShownOutletCase{"PlacedHere", 16, false},
                                           ShownOutletCase{"Unplaced", 24, false},
                                           ShownOutletCase{"OnAnotherFloor", 12, true}),
                         CaseName());

// A wrapped label is cut off when it is lower than heightForWidth() asks for at its present width.
// The outlets may be wider than the list, so each carries its full text as a tool tip.
TEST_F(PlanTest, HintAndOutletsAreReadWhole) {
  Open();
  Window->resize(1358, 728);
  ShowFloor(Ground());
  QApplication::processEvents();
  auto* hint = Control<QLabel>("PlanHint");
  EXPECT_TRUE(Hint().endsWith("Doppelklick auf Dose = Patchpanel öffnen."));
  EXPECT_GE(hint->height(), hint->heightForWidth(hint->width())) << "the hint's last line is cut off";
  EXPECT_GE(hint->width(), Control<QWidget>("PlanArea")->width() - 8);
  for (int row = 0; row < List()->count(); ++row) EXPECT_EQ(List()->item(row)->toolTip(), List()->item(row)->text());
}

// No cell is made current before the click, so there is no port to show. The message must come and
// the panel must stay open.
TEST_F(PlanTest, ShowPortInPlanWithoutARowAsksForOne) {
  Open();
  Window->SelectNode(Panel());
  Dialogs.ExpectMessage("Bitte zuerst einen Port in der Tabelle auswählen.");
  BarButton("Im Grundriss zeigen")->click();
  EXPECT_EQ(Window->Current(), Panel());
}

// ---- In the site file ---------------------------------------------------------------------------

TEST_F(PlanTest, PlacementsSurviveSaveAndReload) {
  // One placement comes from a click and one from a drag, so both ways of setting a position go
  // through the file.
  ShowGround();
  ChooseInList(Port(17));
  Click(AtFraction(0.125f, 0.625f));
  Drag(MarkerOf(Port(5)), AtFraction(0.75f, 0.25f));
  // Kept as plain numbers because after reopening Port() hands out the newly loaded ports. Mouse
  // positions give the fractions with a small tolerance, but saving must bring back exactly the
  // same floats, so the later comparisons allow none.
  const float x17 = Port(17)->PlanX, y17 = Port(17)->PlanY, x5 = Port(5)->PlanX, y5 = Port(5)->PlanY;
  EXPECT_NEAR(x17, 0.125, 1e-5);
  EXPECT_NEAR(y17, 0.625, 1e-5);
  EXPECT_NEAR(x5, 0.75, 1e-5);
  SaveAllClean();
  CloseWindow();
  Open();
  EXPECT_EQ(Port(17)->PlanFloor(), Ground()->Id);
  EXPECT_EQ(Port(17)->PlanX, x17);
  EXPECT_EQ(Port(17)->PlanY, y17);
  EXPECT_EQ(Port(5)->PlanX, x5);
  EXPECT_EQ(Port(5)->PlanY, y5);
}

}  // namespace
