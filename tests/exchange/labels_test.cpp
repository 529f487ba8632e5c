// Labels: what they say, which sheets print, how texts fit, and the PDF and CSV they make,
// checked with poppler, zbar and python rather than with our own readers.
#include "Connections.h"
#include "LabelCsv.h"
#include "LabelPages.h"
#include "PageOutput.h"
#include "PdfTools.h"
#include "TestFiles.h"
#include "TestModel.h"
#include "uDraw.h"
#include "uSample.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// Slack in millimetres that Inside allows on each of the four sides, so rounding in rendered or
// measured boxes does not fail a test.
constexpr double ToleranceMM = 0.2;

// Grows outer by the tolerance on each side before comparing. On a label 70 mm wide, a box ending
// at 70.15 still counts as inside and one ending at 70.25 does not.
bool Inside(const QRectF& inner, const QRectF& outer) {
  return inner.left() >= outer.left() - ToleranceMM && inner.top() >= outer.top() - ToleranceMM &&
         inner.right() <= outer.right() + ToleranceMM && inner.bottom() <= outer.bottom() + ToleranceMM;
}

// Port numbers count from 1 and Ports() from 0, so number must lie between 1 and the port count;
// nothing checks it here. The reference holds plain pointers and is valid only while the device
// keeps the port.
TPortRef PortOf(TPatchPanel* device, int number) { return {device, device->Ports()[number - 1].get()}; }

// Takes the first device whose name matches exactly, upper and lower case included, and nullptr if
// there is none. The tests use the result unchecked, so the names they pass have to exist in the
// sample site.
TPatchPanel* Device(TDocNode& root, const QString& name) {
  for (TPatchPanel* p : NodesOf<TPatchPanel>(root))
    if (p->Name == name) return p;
  return nullptr;
}

// The sample site with panel ports 1 to 8 patched to switch ports 1 to 8.
struct TPatchedSample {
  // Site has to stay the first member: Panel and Switch are initialised from it in the order of
  // declaration, and they point into the tree it owns.
  std::unique_ptr<TSite> Site = BuildSampleSite();
  TPatchPanel* Panel = Device(*Site, "PP-A1-01");
  TPatchPanel* Switch = Device(*Site, "SW-Core-01");

  // Each of the eight patches has two ends, which is where the 16 labels expected further down
  // come from.
  TPatchedSample() {
    for (int n = 1; n <= 8; ++n) Connect(*Site, lsPatch, PortOf(Panel, n), PortOf(Switch, n), nullptr);
  }
};

// Flattens a label to one string, so that a single comparison covers text, lines and code. A label
// without lines keeps an empty middle part, as in "PP-1/2 |  | Hauptsitz/PP-1/2".
std::vector<QString> Texts(const std::vector<TLabel>& labels) {
  std::vector<QString> texts;
  for (const TLabel& l : labels) texts.push_back(l.Text + " | " + l.Lines.join(" | ") + " | " + l.Qr);
  return texts;
}

}  // namespace

// ---- Sheets -------------------------------------------------------------------------------------

TEST(LabelSheet, BuiltInSheetsFitOnA4AndAreFoundByTheirKeys) {
  // Has to stop the test on failure, since the loop below uses the same index for the four
  // expected entries.
  ASSERT_EQ(BuiltInSheets().size(), 4u);
  // In the order of BuiltInSheets, because the loop compares by position. The count is columns
  // times rows: the second sheet has 4 × 10 = 40 labels.
  const std::pair<const char*, int> expected[] = {{"70x37", 24}, {"48.5x25.4", 40}, {"38.1x21.2", 65}, {"105x48", 12}};
  for (size_t i = 0; i < BuiltInSheets().size(); ++i) {
    const TLabelSheet& sheet = BuiltInSheets()[i];
    EXPECT_EQ(SheetKey(sheet), expected[i].first);
    EXPECT_EQ(sheet.PerSheet(), expected[i].second);
    EXPECT_EQ(SheetProblem(sheet), "") << expected[i].first;
    // The last label sits in the bottom right corner, so if its edges are on the paper, those of
    // the labels before it are too.
    const QRectF last = sheet.LabelRect(sheet.PerSheet() - 1);
    EXPECT_LE(last.right(), A4WidthMM + 0.01);
    EXPECT_LE(last.bottom(), A4HeightMM + 0.01);
  }
  // A key may be written with the multiplication sign, a capital X, a decimal comma or blanks
  // around its parts.
  for (const char* key : {"70x37", "70×37", " 48,5 x 25,4 ", "38.1X21.2"}) EXPECT_TRUE(SheetByKey(key)) << key;
  // Only a complete size of a built-in sheet counts: one number, a bare "x" or a third number
  // finds nothing, and 70x38 is not rounded to its neighbour 70x37.
  for (const char* key : {"", "70x38", "70", "x", "70x37x2"}) EXPECT_FALSE(SheetByKey(key)) << key;
  EXPECT_EQ(SheetCaption(BuiltInSheets()[1]), "48,5 × 25,4 mm (4 × 10)");
}

TEST(LabelSheet, AUserDefinedSheetThatCannotPrintIsRefusedWithItsReason) {
  // Fills A4 almost exactly: 3 × 70 = 210 mm across and 0.5 + 8 × 37 = 296.5 mm down. One more
  // millimetre on the left or one more row is therefore enough to make it fail.
  const TLabelSheet good{3, 8, 70, 37, 70, 37, 0, 0.5};
  struct TCase {
    const char* What;
    TLabelSheet Sheet;
    const char* Reason;  // empty: prints
  };
  // Changes a copy of the good sheet, so a refused case differs from a printable one in a single
  // field and its reason can only come from there.
  const auto with = [&](auto change) {
    TLabelSheet s = good;
    change(s);
    return s;
  };
  // The single label has a pitch of 0 and still prints, as it has no neighbour to overlap. A pitch
  // of 60 under a width of 70 does overlap. The NaN case matters because a comparison such as NaN
  // < 5 is false, so a plain lower limit would let it through.
  const TCase cases[] = {
      {"good", good, ""},
      {"one label", with([](TLabelSheet& s) { s = {1, 1, 210, 297, 0, 0, 0, 0}; }), ""},
      {"no columns", with([](TLabelSheet& s) { s.Columns = 0; }), "mindestens eine Spalte"},
      {"no rows", with([](TLabelSheet& s) { s.Rows = -2; }), "mindestens eine Spalte"},
      {"too many columns", with([](TLabelSheet& s) { s.Columns = 100000; }), "höchstens 60 Spalten"},
      {"zero width", with([](TLabelSheet& s) { s.Width = 0; }), "mindestens 5 mm"},
      {"zero height", with([](TLabelSheet& s) { s.Height = 0; }), "mindestens 5 mm"},
      {"not a number", with([](TLabelSheet& s) { s.Width = std::nan(""); }), "mindestens 5 mm"},
      {"negative margin", with([](TLabelSheet& s) { s.Left = -1; }), "nicht negativ"},
      {"overlapping", with([](TLabelSheet& s) { s.PitchX = 60; }), "überlappen"},
      {"too wide", with([](TLabelSheet& s) { s.Left = 1; }), "bis 211 × 296,5 mm"},
      {"too tall", with([](TLabelSheet& s) { s.Rows = 9; }), "passen nicht auf einen A4-Bogen"},
  };
  for (const TCase& c : cases) {
    const QString reason = SheetProblem(c.Sheet);
    // An empty reason needs its own comparison: every message contains the empty string, so
    // contains() would accept a refusal here.
    if (*c.Reason == 0)
      EXPECT_EQ(reason, "") << c.What;
    else
      EXPECT_TRUE(reason.contains(QString::fromUtf8(c.Reason))) << c.What << ": " << reason.toStdString();
  }
}

// ---- What the labels say ------------------------------------------------------------------------

TEST(CableLabels, EachConnectionGivesALabelForEachEndNamingItsOwnEndFirst) {
  TPatchedSample sample;
  TLabelChoice choice;
  // Leaves out the ports nobody uses, so that only the eight patches remain, with two labels each.
  choice.OnlyUsed = true;
  const std::vector<TLabel> labels = CollectLabels(*sample.Site, choice);
  ASSERT_EQ(labels.size(), 16u);
  // The code text names the label's own end before the ">" and the other end after it, so the two
  // labels of one cable carry the ends in opposite order.
  EXPECT_EQ(Texts(labels)[0], "PP-A1-01/1 | → SW-Core-01/1 | Cat6A · Blau | HS/PP-A1-01/1>HS/SW-Core-01/1");
  EXPECT_EQ(Texts(labels)[1], "SW-Core-01/1 | → PP-A1-01/1 | HS/SW-Core-01/1>HS/PP-A1-01/1");
  // Selecting the switch alone labels the same cables, from its side first.
  const std::vector<TLabel> fromSwitch = CollectLabels(*sample.Switch, choice);
  // Still both ends of each cable, although the panel at the other end lies outside the selected
  // device.
  ASSERT_EQ(fromSwitch.size(), 16u);
  EXPECT_EQ(fromSwitch[0].Text, "SW-Core-01/1");
}

TEST(CableLabels, PortsWithoutConnectionNameTheirGegenstelleOrOnlyThemselves) {
  TTestTree tree;
  tree.Site->ShortName = " ";  // blank: the site's name stands in
  TPatchPanel* panel = tree.AddPanel(pkCopper, 1, 1, 3, "PP-1");
  panel->Ports()[0]->SetRemote("Uplink Rechenzentrum");
  TLabelChoice choice;
  // Without a connection the code text holds only the port itself, with no ">" and no second end.
  EXPECT_EQ(Texts(CollectLabels(*panel, choice)),
            (std::vector<QString>{"PP-1/1 | → Uplink Rechenzentrum | Hauptsitz/PP-1/1", "PP-1/2 |  | Hauptsitz/PP-1/2",
                                  "PP-1/3 |  | Hauptsitz/PP-1/3"}));
  // Port 1 counts as used through its remote text alone; it has no connection.
  choice.OnlyUsed = true;
  EXPECT_EQ(CollectLabels(*panel, choice).size(), 1u);
  // Has to be switched off again: port 3 is unused and would otherwise be dropped before the
  // choice of ports could be seen to work.
  choice.OnlyUsed = false;
  // Holds port numbers as printed, counted from 1, not positions in Ports().
  choice.Ports = {3};
  EXPECT_EQ(Texts(CollectLabels(*panel, choice)), (std::vector<QString>{"PP-1/3 |  | Hauptsitz/PP-1/3"}));
}

TEST(OutletLabels, CaptionOrTargetWithTheRoomAsChosen) {
  std::unique_ptr<TSite> site = BuildSampleSite();
  TPatchPanel* panel = Device(*site, "PP-A1-01");
  // Port 2 loses its place but stays in use. The counts for used (16) and placed (15) then differ,
  // so swapping the two filters would be noticed.
  panel->Ports()[1]->ClearPlacement();
  TLabelChoice choice;
  choice.Kind = lkOutlets;
  struct TCase {
    bool OnlyUsed, OnlyPlaced, WithRoom, TargetText;
    size_t Count;
    const char* First;
  };
  // 24 + 12 are the ports of the two patch panels; the switch's ports give no outlet labels. The
  // last case turns on room and target together and so changes both the text and the line below
  // it.
  const TCase cases[] = {
      {false, false, false, false, 24 + 12, "E.10-1 |  | "},
      {true, false, false, false, 16, "E.10-1 |  | "},
      {false, true, false, false, 15, "E.10-1 |  | "},
      {false, false, true, true, 36, "Büro E.010 Dose 1 | Serverraum (E.001) | "},
  };
  for (const TCase& c : cases) {
    // All four options are set in each round, because choice is shared and would otherwise carry
    // values over from the case before.
    choice.OnlyUsed = c.OnlyUsed;
    choice.OnlyPlaced = c.OnlyPlaced;
    choice.WithRoom = c.WithRoom;
    choice.TargetText = c.TargetText;
    const std::vector<TLabel> labels = CollectLabels(*site, choice);
    ASSERT_EQ(labels.size(), c.Count);
    EXPECT_EQ(Texts(labels)[0], QString::fromUtf8(c.First));
  }
  // A port without caption is named by its device and number, also where the target is empty.
  choice = {};
  // The reset above also cleared the kind, so it has to be chosen again.
  choice.Kind = lkOutlets;
  choice.TargetText = true;
  // Nothing is filtered here and PP-A1-01 comes first in the site, so index 20 is its port 21.
  EXPECT_EQ(CollectLabels(*site, choice)[20].Text, "PP-A1-01/21");
}

// ---- Strips -------------------------------------------------------------------------------------

TEST(PanelStrips, FieldsSitAtTheDrawnPortsAndPiecesSplitBetweenGroups) {
  std::unique_ptr<TSite> site = BuildSampleSite();
  TPatchPanel* panel = Device(*site, "PP-A1-01");
  // The front with 24 ports is wider than one piece may be, so it is divided at the gap between
  // two groups, 12 ports on each side.
  const std::vector<TStripPiece> pieces = PanelStrips(*panel, {}, TStripPages::MaxPieceWidth());
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].Caption, "PP-A1-01 · Port 1–12");
  EXPECT_EQ(pieces[1].Caption, "PP-A1-01 · Port 13–24");
  EXPECT_EQ(pieces[0].Fields[0].Text, "E.10-1");
  // Field 11 of the second piece is port 13 + 11 = 24. It has no caption, so its number is
  // printed.
  EXPECT_EQ(pieces[1].Fields[11].Text, "24");
  // The pitch and the gap between groups are the drawn front's, in millimetres.
  float w = 0, h = 0;
  // Gives the size of a 19-inch front of one unit in millimetres. The grid laid out in that
  // rectangle is then in millimetres as well and can be compared with the strip directly.
  FrontSizeMM(rw19, 1, w, h);
  const TPortGrid grid = PortGridLayout({0, 0, w, h}, *panel, true);
  for (int col : {1, 6, 11}) {
    // A strip begins at its first port and not at the edge of the front, so the drawn position is
    // taken relative to column 0.
    const TRectF cell = PortCellRect(grid, 0, col), first = PortCellRect(grid, 0, 0);
    EXPECT_NEAR(pieces[0].Fields[col].Left, cell.Left - first.Left, 1e-3) << col;
    EXPECT_NEAR(pieces[0].Fields[col].Width, grid.CellW, 1e-3);
  }
  for (const TStripPiece& piece : pieces) EXPECT_LE(piece.Width, TStripPages::MaxPieceWidth());

  // Narrower than a group: between ports; narrower than a port: the port cut to the width.
  const std::vector<TStripPiece> narrow = PanelStrips(*panel, {}, 3.5 * grid.CellW);
  ASSERT_EQ(narrow.size(), 8u);
  EXPECT_EQ(narrow[1].Caption, "PP-A1-01 · Port 4–6");
  // 5 mm is less than one cell: each port gets a piece of its own, cut to that width.
  const std::vector<TStripPiece> tiny = PanelStrips(*panel, {}, 5);
  ASSERT_EQ(tiny.size(), 24u);
  EXPECT_DOUBLE_EQ(tiny[0].Width, 5);
}

TEST(PanelStrips, RowsOfSwitchesAndTenInchPanelsAndChosenPorts) {
  std::unique_ptr<TSite> site = BuildSampleSite();
  const std::vector<TStripPiece> all = PanelStrips(*site, {}, TStripPages::MaxPieceWidth());
  std::vector<QString> captions;
  for (const TStripPiece& p : all) captions.push_back(p.Caption);
  EXPECT_NE(std::find(captions.begin(), captions.end(), "PP-OG1-01 · Port 1–12"), captions.end());
  EXPECT_TRUE(std::any_of(captions.begin(), captions.end(),
                          [](const QString& c) { return c.startsWith("SW-Core-01 · Reihe 2 · "); }));
  int fields = 0;
  for (const TStripPiece& p : all) fields += static_cast<int>(p.Fields.size());
  // Panel, switch and small panel have 24, 54 and 12 ports. The sum shows that no port is lost or
  // doubled where a strip is divided.
  EXPECT_EQ(fields, 24 + 54 + 12);
  TLabelChoice choice;
  choice.Ports = {14};
  const std::vector<TStripPiece> one = PanelStrips(*Device(*site, "PP-A1-01"), choice, TStripPages::MaxPieceWidth());
  ASSERT_EQ(one.size(), 1u);
  // Choosing one port selects the piece it belongs to, and that piece keeps its full range.
  EXPECT_EQ(one[0].Caption, "PP-A1-01 · Port 13–24");
}

// ---- Fitting ------------------------------------------------------------------------------------

TEST(FitLabel, EveryLineStaysInsideItsLabelAndLongTextsAreCutShort) {
  // 23 characters twelve times make 276, too long for the widest built-in label even at the
  // smallest text size.
  const QString longText = QString("Verteiler-Gebäude-Nord-").repeated(12);
  struct TCase {
    TLabel Label;
    bool Shortened;
  };
  // The last case has a short text and an overlong line below it: shortening a line counts as much
  // as shortening the text.
  const TCase cases[] = {
      {{"PP-A1-01/5", {"→ SW-Core-01/5", "Cat6A · Blau"}, "HS/PP-A1-01/5>HS/SW-Core-01/5"}, false},
      {{"E.10-1", {}, {}}, false},
      {{"", {}, {}}, false},
      {{longText, {}, {}}, true},
      {{"A", {longText}, "Q"}, true},
  };
  for (const TLabelSheet& sheet : BuiltInSheets())
    for (const TCase& c : cases) {
      const QSizeF size(sheet.Width, sheet.Height);
      const TLabelFit fit = FitLabel(c.Label, size);
      // FitLabel works in the label's own coordinates, with the origin at its top left corner.
      const QRectF label(QPointF(), size);
      EXPECT_EQ(fit.Shortened, c.Shortened)
          << c.Label.Text.left(20).toStdString() << " on " << SheetKey(sheet).toStdString();
      EXPECT_EQ(fit.Qr.isEmpty(), c.Label.Qr.isEmpty());
      EXPECT_TRUE(fit.Qr.isEmpty() || Inside(fit.Qr, label));
      for (const TLabelLine& line : fit.Lines) {
        EXPECT_TRUE(Inside(line.Box, label)) << line.Text.toStdString();
        // Text must stay clear of the code. Without a code the rectangle is empty and intersects
        // nothing, so the check holds for those labels too.
        EXPECT_FALSE(line.Box.intersects(fit.Qr)) << line.Text.toStdString();
        // A point is 1/72 inch and an inch 25.4 mm, hence the factor; the tiny allowance is for
        // rounding.
        EXPECT_GE(line.SizeMM, MinLabelTextPt * 25.4 / 72 - 1e-9);
      }
      // A label is cut when its last line ends in an ellipsis or when lines are missing. A text
      // with two lines below it should give 1 + 2 = 3. back() needs at least one fitted line, also
      // for the label with the empty text.
      const bool cut =
          fit.Lines.back().Text.endsWith(QChar(0x2026)) || int(fit.Lines.size()) < 1 + c.Label.Lines.size();
      EXPECT_EQ(cut, c.Shortened);
    }
}

// ---- PDF, rendering and CSV ---------------------------------------------------------------------

class LabelOutputTest : public ::testing::Test {
 protected:
  // A new fixture is built for each test, so each has an empty folder of its own, deleted with the
  // fixture. The CSV test relies on that when it lists the folder.
  QTemporaryDir FDir;
  TPatchedSample FSample;

  QString Path(const QString& name) const { return FDir.filePath(name); }
};

TEST_F(LabelOutputTest, EveryWordOfTheLabelsPdfLiesInsideItsLabelFromTheStartPositionOn) {
  const TLabelSheet sheet = *SheetByKey("38.1x21.2");
  std::vector<TLabel> labels = CollectLabels(*FSample.Site, {});  // 24 + 54 + 12 ports, 8 connections
  labels.push_back({QString("Sehr-langer-Name-").repeated(10), {"→ ebenso"}, "X"});
  // 4500 characters are more than the largest QR code can hold (4296 of this character set), so
  // this label has to print without its full content and be counted as shortened.
  labels.push_back({"Zu viel für einen Code", {}, QString("HS/").repeated(1500)});
  const int start = 60;
  const TLabelSheetPages pages(labels, sheet, start);
  // Adding 64 before dividing by 65 rounds up, and the skipped slots count as well: 60 slots and
  // 92 labels would make 152, which is 216 / 65 = 3 sheets.
  ASSERT_EQ(pages.Count(), (start + int(labels.size()) + 64) / 65);
  EXPECT_EQ(pages.Shortened(), 2);
  const QString pdf = Path("Etiketten.pdf");
  ASSERT_EQ(WritePagesPdf(pages, pdf), pages.Count());
  EXPECT_EQ(PdfPageCount(pdf), pages.Count());
  EXPECT_EQ(PdfInfo(pdf, "Page size"), "595 x 842 pts (A4)");

  std::set<int> labelled;
  // Goes from the words poppler finds back to the labels, so text that strays out of its label
  // matches none and fails. Sheets and word pages are both counted from 0; the message adds 1.
  for (const TPdfWord& word : PdfWords(pdf)) {
    int found = -1;
    for (int i = 0; i < int(labels.size()) && found < 0; ++i)
      if (pages.SheetOf(i) == word.Page && Inside(word.BoxMM, pages.LabelRect(i))) found = i;
    ASSERT_GE(found, 0) << word.Text.toStdString() << " on sheet " << word.Page + 1 << " at " << word.BoxMM.left()
                        << ", " << word.BoxMM.top() << " – " << word.BoxMM.right() << ", " << word.BoxMM.bottom();
    labelled.insert(found);
  }
  EXPECT_EQ(labelled.size(), labels.size());  // every label printed, none in a slot before the start
  EXPECT_EQ(*labelled.begin(), 0);
  // The start position counts from 0 as well: with 60, the first 60 slots stay empty and the first
  // label takes the slot with index 60.
  EXPECT_EQ(pages.LabelRect(0), sheet.LabelRect(start));
}

TEST_F(LabelOutputTest, QrCodesReadBackWithZbarGiveBothEnds) {
  // The umlaut in the name sends a character outside ASCII through the code and back.
  TPatchPanel* extra = AddPanel(*FSample.Panel->Parent(), 30, 1, pkCopper, 2, "Büro-Verteiler");
  Connect(*FSample.Site, lsTrunk, PortOf(extra, 1), PortOf(FSample.Panel, 20), nullptr);
  TLabelChoice choice;
  choice.OnlyUsed = true;
  const std::vector<TLabel> labels = CollectLabels(*FSample.Site, choice);
  const TLabelSheetPages pages(labels, *SheetByKey("48.5x25.4"), 0);
  // The loop cuts its labels out of sheet 0 only, so they all have to be on it.
  ASSERT_EQ(pages.Count(), 1);
  // Each label cut out of the rendered sheet, as a scanner sees one label: its code gives its text.
  const QImage sheet = RenderSheet(pages, 0, ExportWidthPx);
  // Pixels per millimetre, with ExportWidthPx lying along the 297 mm edge. With another scale the
  // cuts would miss their labels.
  const double pxPerMM = ExportWidthPx / A4HeightMM;
  QStringList decoded, expected;
  for (int i = 0; i < int(labels.size()); ++i) {
    const QRectF mm = pages.LabelRect(i);
    const QString png = Path(QString("etikett%1.png").arg(i));
    ASSERT_TRUE(sheet.copy(QRectF(mm.topLeft() * pxPerMM, mm.size() * pxPerMM).toRect()).save(png));
    // Switching off all symbologies has to come before enabling QR, as zbar applies the settings
    // in order. --raw leaves out the type prefix, and trimmed() removes the line end zbar adds.
    decoded << RunProgram("zbarimg", {"--raw", "-q", "-Sdisable", "-Sqrcode.enable", png}).trimmed();
    expected << labels[i].Qr;
  }
  EXPECT_EQ(decoded, expected);
  EXPECT_TRUE(expected.contains("HS/Büro-Verteiler/1>HS/PP-A1-01/20"));
}

TEST_F(LabelOutputTest, StripPagesPutEveryFieldTextInsideItsFieldOnLandscapePages) {
  const std::vector<TStripPiece> pieces = PanelStrips(*FSample.Site, {}, TStripPages::MaxPieceWidth());
  const TStripPages pages(pieces);
  const QString pdf = Path("Streifen.pdf");
  ASSERT_EQ(WritePagesPdf(pages, pdf), pages.Count());
  EXPECT_EQ(PdfInfo(pdf, "Page size"), "842 x 595 pts (A4)");
  int fieldWords = 0;
  for (const TPdfWord& word : PdfWords(pdf)) {
    bool inField = false, inCaption = false;
    for (int i = 0; i < int(pieces.size()); ++i) {
      // Rectangles are relative to their own page, so a piece on another page could match a word
      // by chance.
      if (pages.PageOf(i) != word.Page) continue;
      const QRectF piece = pages.PieceRect(i);
      // On a landscape page A4HeightMM is the width: 297 mm less a margin of 10 mm.
      EXPECT_LE(piece.right(), A4HeightMM - 10 + 0.01);
      // The caption stands in the 6 mm above its piece. The band is as wide as the page because a
      // caption can be longer than a narrow piece.
      inCaption |= Inside(word.BoxMM, QRectF(piece.left(), piece.top() - 6, 297, 6));
      for (int f = 0; f < int(pieces[i].Fields.size()); ++f) inField |= Inside(word.BoxMM, pages.FieldRect(i, f));
    }
    EXPECT_TRUE(inField || inCaption) << word.Text.toStdString() << " on page " << word.Page + 1 << " at "
                                      << word.BoxMM.left() << ", " << word.BoxMM.top();
    fieldWords += inField;
  }
  // One word for each of the 90 ports, which works because the sample's field texts contain no
  // blanks.
  EXPECT_EQ(fieldWords, 24 + 54 + 12);
}

TEST_F(LabelOutputTest, CsvRowsHoldTheTextsAndQrTextsAsPythonReadsThem) {
  TLabelChoice choice;
  choice.OnlyUsed = true;
  std::vector<TLabel> labels = CollectLabels(*FSample.Site, choice);
  // One row with everything that can break a CSV: a text that looks like a formula, the separator
  // and quotes.
  labels.push_back({"=SUMME(A1)", {"Zeile; mit \"Zeichen\""}, {}});
  const QString csv = Path("Etiketten.csv");
  WriteLabelCsv(labels, csv);
  // utf-8-sig takes off the byte order mark, which would otherwise stick to "Nr."; newline=''
  // leaves the line ends to the csv module.
  const QString rows = RunPython(
      "import csv,sys\n"
      "rows=list(csv.reader(open(sys.argv[1],encoding='utf-8-sig',newline=''),delimiter=';'))\n"
      "print(len(rows)); print('|'.join(rows[0])); print('|'.join(rows[1])); print('|'.join(rows[-1]))\n",
      {csv});
  // 18 rows are the heading, 16 cable labels and the added one, which is number 17. The apostrophe
  // before "=" keeps a spreadsheet from calculating the text; missing lines and codes become empty
  // cells.
  EXPECT_EQ(rows, QString("18\nNr.|Text|Zeile 2|Zeile 3|QR-Code\n"
                          "1|PP-A1-01/1|→ SW-Core-01/1|Cat6A · Blau|HS/PP-A1-01/1>HS/SW-Core-01/1\n"
                          "17|'=SUMME(A1)|Zeile; mit \"Zeichen\"||\n"));
  // A folder in the way: the error names the file, nothing is left behind.
  ASSERT_TRUE(QDir(FDir.path()).mkdir("Ordner.csv"));
  // A folder already has the target's name, so the file cannot be put in its place and writing has
  // to fail.
  const QString error = RackoraErrorOf([&] { WriteLabelCsv(labels, Path("Ordner.csv")); });
  EXPECT_TRUE(error.contains("Ordner.csv")) << error.toStdString();
  EXPECT_EQ(FolderEntries(FDir.path()), QStringList({"Etiketten.csv"}));  // files only: no temporary one left
}
