// Saving a page list as PNG files and as one PDF document, checked with tools other than Qt.
#include "CaseName.h"
#include "PageOutput.h"
#include "PdfTools.h"
#include "SmallDisk.h"
#include "TestFiles.h"
#include "uSample.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The sample site: floor plan, rack A1 with patch panel and switch, wall rack with its panel.
class PageOutputTest : public ::testing::Test {
 protected:
  // Must stay declared before FPages: members are initialised in this order, and each page holds a
  // plain pointer to a node of this site. Destruction runs in reverse, so the list goes before the
  // tree it points into.
  std::unique_ptr<TSite> FSite = BuildSampleSite();
  TPageList FPages = BuildPages(FSite.get(), true);
  QTemporaryDir FDir;

  QString Path(const QString& name) const { return FDir.filePath(name); }
  const TDocNode* Named(const QString& name) const {
    const TPageDef* found = nullptr;
    for (const TPageDef& p : FPages)
      if (p.Node->Name == name) found = &p;
    return found ? found->Node : nullptr;
  }
};

// The number is as wide as the page count, with at least two digits, so the names sort in page
// order. The width comes from Count and not from Index: page 1 of 100 becomes S_001 and page 42 of
// 1000 S_0042, while page 1 of 2 is padded to S_01.
TEST(NumberedPngName, OnlyPageKeepsTheNameElseTwoDigitNumbers) {
  struct TCase {
    int Index, Count;
    const char* Name;
  };
  const TCase cases[] = {{1, 1, "S.png"},       {1, 2, "S_01.png"},      {3, 3, "S_03.png"},
                         {10, 12, "S_10.png"},  {99, 99, "S_99.png"},    {100, 100, "S_100.png"},
                         {1, 100, "S_001.png"}, {42, 1000, "S_0042.png"}};
  for (const TCase& c : cases) EXPECT_EQ(NumberedPngName("S", c.Index, c.Count), c.Name) << c.Index << " / " << c.Count;
}

// The suffix is matched without regard to case and taken off once, from the end of the file name:
// Rack.v2.png becomes Rack.v2. The .2 of "Rack 1.2" is part of the name and stays, and so does a
// dot in a folder name such as /d.png.
TEST(PngBaseName, DropsAKnownImageOrDocumentExtensionOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"/d/Schrank.png", "/d/Schrank"},  {"/d/Schrank.PNG", "/d/Schrank"},     {"/d/Schrank.jpg", "/d/Schrank"},
      {"/d/Schrank.JPEG", "/d/Schrank"}, {"/d/Schrank.bmp", "/d/Schrank"},     {"/d/Schrank.Gif", "/d/Schrank"},
      {"/d/Schrank.tif", "/d/Schrank"},  {"/d/Schrank.tiff", "/d/Schrank"},    {"/d/Schrank.webp", "/d/Schrank"},
      {"/d/Schrank.pdf", "/d/Schrank"},  {"/d/Rack 1.2", "/d/Rack 1.2"},       {"/d/Rack.v2.png", "/d/Rack.v2"},
      {"/d/Schrank", "/d/Schrank"},      {"/d.png/Schrank", "/d.png/Schrank"}, {"/d/Schrank.txt", "/d/Schrank.txt"}};
  for (const auto& [chosen, base] : cases) EXPECT_EQ(PngBaseName(chosen), base) << chosen;
}

TEST_F(PageOutputTest, PngPagesAreOpaqueA4BitmapsWithTheirResolution) {
  // A4 landscape is 297 mm wide, so 594 pixels make 2 pixels per millimetre. The callback gets the
  // page index from 0, but NumberedPngName counts from 1, hence i + 1.
  const int written = WritePagesPng(FPages, 594, [&](int i) { return Path(NumberedPngName("Seite", i + 1, 6)); });
  EXPECT_EQ(written, 6);
  EXPECT_EQ(FolderEntries(FDir.path()), QStringList({"Seite_01.png", "Seite_02.png", "Seite_03.png", "Seite_04.png",
                                                     "Seite_05.png", "Seite_06.png"}));
  // Colour type 2 (RGB without alpha) and the pHYs chunk, read independently of Qt.
  const QString header = RunPython(
      "import struct, sys\n"
      "data = open(sys.argv[1], 'rb').read()\n"
      "w, h, depth, colour = struct.unpack('>IIBB', data[16:26])\n"
      "i = data.index(b'pHYs')\n"
      "print(w, h, depth, colour, *struct.unpack('>IIB', data[i + 4:i + 13]))\n",
      {Path("Seite_02.png")});
  // Width, height, bit depth and colour type start at offset 16, behind the 8-byte signature and
  // the length and type of IHDR. The rest is pHYs: 2 pixels per millimetre are 2000 per metre on
  // both axes, and unit 1 means metre.
  EXPECT_EQ(header.trimmed(), "594 420 8 2 2000 2000 1");
}

TEST_F(PageOutputTest, ProgressSeesEveryPageAndCancelKeepsTheFilesWritten) {
  QList<int> seen;
  const int written = WritePagesPng(
      FPages, 297, [&](int i) { return Path(NumberedPngName("S", i + 1, 6)); },
      [&](int done, int count) {
        EXPECT_EQ(count, 6);
        seen << done;
        // Progress is asked before each page with the number already finished, and false stops
        // there. With done = 2 the answer is false, so pages 1 and 2 exist and page 3 is not
        // written.
        return done < 2;
      });
  EXPECT_EQ(written, 2);
  EXPECT_EQ(seen, QList<int>({0, 1, 2}));
  EXPECT_EQ(FolderEntries(FDir.path()), QStringList({"S_01.png", "S_02.png"}));
}

TEST_F(PageOutputTest, AFileThatCannotBeWrittenStopsWithItsNameAndKeepsEarlierPages) {
  WriteBytes(Path("datei"), "x");  // a file where the second page's folder should be
  const QString error = RackoraErrorOf(
      [&] { WritePagesPng(FPages, 297, [&](int i) { return i == 0 ? Path("S_01.png") : Path("datei/S_02.png"); }); });
  EXPECT_TRUE(error.contains("datei")) << error.toStdString();
  EXPECT_EQ(FolderEntries(FDir.path()), QStringList({"S_01.png", "datei"}));
}

TEST_F(PageOutputTest, PdfHasOneA4LandscapePagePerSheetWithSearchableText) {
  const QString pdf = Path("Hauptsitz.pdf");
  ASSERT_EQ(WritePagesPdf(FPages, pdf), 6);
  EXPECT_EQ(PdfPageCount(pdf), 6);
  // 297 × 210 mm at 72 points per inch are 841.9 × 595.3 points, shown here rounded.
  EXPECT_EQ(PdfInfo(pdf, "Page size"), "842 x 595 pts (A4)");
  for (int i = 1; i <= 6; ++i)
    EXPECT_TRUE(PdfText(pdf, i).contains(QStringLiteral("Seite %1 / 6").arg(i))) << "page " << i;
  const QString all = PdfText(pdf);
  for (const char* text : {"PP-A1-01", "SW-Core-01", "PP-OG1-01", "Büro E.010 Dose 1", "Rack A1"})
    EXPECT_TRUE(all.contains(QString::fromUtf8(text))) << text;

  const QStringList fonts = PdfFontRows(pdf);
  // Without this check an empty list would let the loop below pass with nothing tested.
  ASSERT_FALSE(fonts.isEmpty());
  for (const QString& row : fonts) EXPECT_TRUE(row.contains(" yes ")) << "not embedded: " << row.toStdString();
  EXPECT_EQ(FolderEntries(FDir.path()), QStringList({"Hauptsitz.pdf"}));
}

TEST_F(PageOutputTest, PdfTextEqualsTheNamesWithoutLigatures) {
  // The new names hold letter groups that fonts like to join: fl in Ostflügel, fi in Profil, ffi
  // in Auffindbar, ff in Effekt. A joined glyph stored as one character would make a text search
  // for the name fail.
  const std::pair<const char*, const char*> renamed[] = {
      {"Rack A1", "Ostflügel"}, {"SW-Core-01", "Schifffahrt-Profil"}, {"PP-A1-01", "Auffindbar-Effekt"}};
  ForEachNode<TDocNode>(*FSite, [&](TDocNode& n) {
    for (const auto& [from, to] : renamed)
      if (n.Name == QString::fromUtf8(from)) n.Name = QString::fromUtf8(to);
  });
  const QString pdf = Path("Namen.pdf");
  ASSERT_EQ(WritePagesPdf(BuildPages(FSite.get(), true), pdf), 6);
  const QString all = PdfText(pdf);
  for (const auto& [from, to] : renamed) EXPECT_TRUE(all.contains(QString::fromUtf8(to))) << to;
  for (const QChar ligature : {QChar(0xFB00), QChar(0xFB01), QChar(0xFB02), QChar(0xFB03), QChar(0xFB04)})
    EXPECT_FALSE(all.contains(ligature)) << std::hex << int(ligature.unicode());
}

TEST_F(PageOutputTest, CancelledPdfLeavesTheOldFileAsItWas) {
  const QString pdf = Path("alt.pdf");
  WriteBytes(pdf, "alter Inhalt");
  // Cancelling when done reaches 3 gives 0, not 3: a PDF counts as a whole or not at all, unlike
  // the PNG export, which returns the number of pages it has kept.
  EXPECT_EQ(WritePagesPdf(FPages, pdf, [](int done, int) { return done < 3; }), 0);
  EXPECT_EQ(ReadBytes(pdf), "alter Inhalt");
  EXPECT_EQ(FolderEntries(FDir.path()), QStringList({"alt.pdf"}));
}

TEST_F(PageOutputTest, PdfThatCannotBeWrittenNamesTheFileAndLeavesNothing) {
  WriteBytes(Path("datei"), "x");
  const QString error = RackoraErrorOf([&] { WritePagesPdf(FPages, Path("datei/Seiten.pdf")); });
  EXPECT_TRUE(error.contains("Seiten.pdf")) << error.toStdString();
  EXPECT_EQ(FolderEntries(FDir.path()), QStringList({"datei"}));
}

// A 300 KB disk with about 45 KB free: the pages need more. The first file that does not fit is
// refused with the German reason, nothing half written stays, the pages before it do.
struct TFullDiskCase {
  const char* Name;
  std::function<int(const TPageList&, const TSmallDisk&)> Write;
  QStringList Kept;
};

// WithParamInterface adds the parameter without a second ::testing::Test base, which TestWithParam
// would bring in next to the one from PageOutputTest.
class PageOutputFullDiskTest : public PageOutputTest, public ::testing::WithParamInterface<TFullDiskCase> {};

TEST_P(PageOutputFullDiskTest, RefusedWithTheGermanReasonAndNothingHalfWritten) {
  // The disk is a local of the test body, so it is destroyed before the fixture's FDir, in which
  // its folder lies.
  const TSmallDisk disk(Path("klein"), "300k");
  if (!disk.Mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
  disk.Fill(45 * 1024);
  const QString error = RackoraErrorOf([&] { GetParam().Write(FPages, disk); });
  EXPECT_TRUE(error.contains("Kein Speicherplatz mehr auf dem Datenträger")) << error.toStdString();
  QStringList kept = FolderEntries(disk.Path("."));
  kept.removeAll("Füller");
  EXPECT_EQ(kept, GetParam().Kept);
}

INSTANTIATE_TEST_SUITE_P(Formats, PageOutputFullDiskTest,
                         ::testing::Values(TFullDiskCase{"Pdf",
                                                         [](const TPageList& pages, const TSmallDisk& d) {
                                                           // All pages go into one file, so when it does not
                                                           // fit nothing is kept and the expected list is
                                                           // empty.
                                                           return WritePagesPdf(pages, d.Path("S.pdf"));
                                                         },
                                                         {}},
                                           // The first page alone (about 34 KB at this width) still fits.
                                           TFullDiskCase{"Png",
                                                         [](const TPageList& pages, const TSmallDisk& d) {
                                                           // After the first page about 11 KB of the 45 KB are
                                                           // left, so the second page is refused while S_01.png
                                                           // stays.
                                                           return WritePagesPng(pages, 600, [&](int i) {
                                                             return d.Path(NumberedPngName("S", i + 1, 6));
                                                           });
                                                         },
                                                         {"S_01.png"}}),
                         CaseName());

TEST_F(PageOutputTest, AnUndecodablePlanStillGivesEveryPage) {
  auto* floor = static_cast<TFloor*>(FSite->Children()[0]->Children()[0].get());
  // FPages was built earlier but points to this same floor, so the export meets the new plan
  // without a new list.
  floor->SetPlan(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000075300000753008060000"), ".png");
  const QString pdf = Path("kaputt.pdf");
  EXPECT_EQ(WritePagesPdf(FPages, pdf), 6);
  EXPECT_EQ(PdfPageCount(pdf), 6);
  EXPECT_TRUE(PdfText(pdf, 1).contains("Erdgeschoss"));
}

}  // namespace
