// Applying the themes: the dark style as stored for blue, recoloured for green and orange into one
// cache folder per theme, and the light theme when the dark style cannot be loaded.
#include "AppTheme.h"
#include "CaseName.h"
#include "Contrast.h"
#include "DarkStyle.h"
#include "ThemeRecolour.h"
#include "UiFixture.h"

#include "TestFiles.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QListWidget>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {
// Switches themes and reads the result back from the application's style sheet, its palette, the
// image files and the pixels of shown widgets. Theme numbers are 0 for light, 1 for green, 2 for
// blue and 3 for orange. The helpers pull image paths and colours out of the sheet and sort
// colours by hue, which tells a recoloured theme from the stored blue one. The style sheet, the
// palette and the source folder belong to the whole application, so a test that replaces the
// source does so before it applies a theme.
QStringList SheetImages(const QString& sheet) {
  // Captures the path between the quotes of url("..."); a path without quotes is not found.
  static const QRegularExpression url(QStringLiteral(R"re(url\("([^"]+)"\))re"));
  QStringList paths;
  for (auto it = url.globalMatch(sheet); it.hasNext();) paths << it.next().captured(1);
  paths.removeDuplicates();
  return paths;
}

QList<std::uint32_t> SheetColours(const QString& sheet) {
  // Only colours of six hex digits count; the word boundary keeps longer runs of digits from
  // matching in part.
  static const QRegularExpression hex(QStringLiteral(R"(#([0-9A-Fa-f]{6})\b)"));
  QList<std::uint32_t> colours;
  for (auto it = hex.globalMatch(sheet); it.hasNext();)
    colours << (0xFF000000u | it.next().captured(1).toUInt(nullptr, 16));
  return colours;
}

// A saturated colour of the given hue, as the recolouring produces them.
bool HasHue(std::uint32_t argb, double hue) {
  // Greys have no meaningful hue, so the saturation must exceed 0.3, and fully transparent pixels
  // are left out. The blue 0xFF1A5E9E, for example, has a saturation of about 0.72 and a hue of
  // about 0.58, which lies within 0.03 of 0.574.
  const THsl hsl = ToHsl(argb);
  return (argb >> 24) != 0 && hsl.S > 0.3 && std::abs(hsl.H - hue) < 0.03;
}

int PixelsOfHue(const QString& path, double hue) {
  const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
  // An image that cannot be read is reported here and then counts 0 pixels, since its width and
  // height are 0.
  EXPECT_FALSE(image.isNull()) << path.toStdString();
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += HasHue(image.pixel(x, y), hue);
  return count;
}

// The sheet as built into the program's resources, to compare the applied one with.
QString StoredSheet() {
  QFile file(":/DARKSTYLE/dark.qss");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  return QString::fromUtf8(file.readAll());
}

// The accent hue the palette really carries, read from the highlight of the active window.
double HighlightHue() { return ToHsl(QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgba()).H; }
}  // namespace

// A temporary HOME, so the recoloured images go to its cache folder.
class DarkStyleTest : public UiTest {};

TEST_F(DarkStyleTest, OrangeAfterGreenIsReloadedNotAMixture) {
  ApplyTheme(1);
  ASSERT_EQ(CurrentTheme(), 1);
  const QStringList greenImages = SheetImages(qApp->styleSheet());
  ASSERT_FALSE(greenImages.isEmpty());
  // Looks for check.png beside the first image of the sheet, as the images of one theme share a
  // folder.
  EXPECT_GT(PixelsOfHue(QFileInfo(greenImages.first()).dir().filePath("check.png"), GreenHue), 0);
  EXPECT_NEAR(HighlightHue(), GreenHue, 0.01);

  ApplyTheme(3);
  ASSERT_EQ(CurrentTheme(), 3);
  const QString sheet = qApp->styleSheet();
  int orange = 0;
  for (std::uint32_t colour : SheetColours(sheet)) {
    // A green colour here would mean that orange was made from the already recoloured sheet and
    // not from the stored one.
    EXPECT_FALSE(HasHue(colour, GreenHue)) << std::hex << colour;
    EXPECT_FALSE(HasHue(colour, 0.574)) << std::hex << colour;  // no blue accent left either
    orange += HasHue(colour, OrangeHue);
  }
  EXPECT_GT(orange, 5);
  const QStringList images = SheetImages(sheet);
  ASSERT_EQ(images.size(), greenImages.size());
  int orangePixels = 0;
  for (const QString& path : images) {
    // Paths that start with ":/" lie in the resources, where the images are still blue.
    EXPECT_FALSE(path.startsWith(":/")) << "the stored image is used: " << path.toStdString();
    EXPECT_EQ(PixelsOfHue(path, GreenHue), 0) << path.toStdString();
    // Summed over the images, because a single one may hold no accent colour at all.
    orangePixels += PixelsOfHue(path, OrangeHue);
  }
  EXPECT_GT(orangePixels, 0);
  EXPECT_NEAR(HighlightHue(), OrangeHue, 0.01);

  ApplyTheme(0);
  EXPECT_EQ(CurrentTheme(), 0);
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
  EXPECT_EQ(QApplication::palette().color(QPalette::Window),
            QApplication::style()->standardPalette().color(QPalette::Window));
}

// Each recoloured theme has one folder in the user's cache, kept for the next start: loading the
// theme again (as every start does) adds no folder and rewrites only an image that differs.
TEST_F(DarkStyleTest, RecolouredImagesAreKeptInOneCacheFolderPerTheme) {
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/Rackora";
  // Stops the test before it writes anything if the cache lies outside the temporary home.
  ASSERT_TRUE(cache.startsWith(Home())) << cache.toStdString();
  // Blue is left out because it uses the stored images and needs no folder.
  for (const int theme : {1, 3}) {
    SCOPED_TRACE(theme);
    const QString folder = DarkStyleImageFolder(theme);
    EXPECT_EQ(QFileInfo(folder).absolutePath(), cache);
    ApplyTheme(theme);
    ASSERT_EQ(CurrentTheme(), theme);
    const QStringList images = SheetImages(qApp->styleSheet());
    ASSERT_FALSE(images.isEmpty());
    for (const QString& path : images) EXPECT_EQ(QFileInfo(path).absolutePath(), folder) << path.toStdString();
    const QString check = QDir(folder).filePath("check.png");
    const QByteArray good = ReadBytes(check);
    ASSERT_FALSE(good.isEmpty());
    // Marked as written long ago, to tell whether it is written again.
    const QDateTime old(QDate(2000, 1, 1), QTime(12, 0), Qt::UTC);
    {
      // The inner block closes the file before the theme is loaded again, so the set time is not
      // disturbed by a handle that is still open.
      QFile file(check);
      ASSERT_TRUE(file.open(QIODevice::ReadWrite) && file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const QString damaged = QDir(folder).filePath("radio-dot.png");
    WriteText(damaged, "kaputt");  // since the last run

    // Going through the light theme makes the second call load the style anew, as a start would.
    ApplyTheme(0);
    ApplyTheme(theme);
    EXPECT_EQ(SheetImages(qApp->styleSheet()), images);
    EXPECT_EQ(ReadBytes(check), good);
    EXPECT_EQ(QFileInfo(check).lastModified().toUTC(), old) << "an unchanged image is not written again";
    EXPECT_FALSE(QImage(damaged).isNull());
    for (const QString& path : images) EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
  }
  // entryList sorts by name, so the expected folders stand in that order. Two entries after four
  // loads show that loading again adds none.
  EXPECT_EQ(
      QDir(cache).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
      QStringList({QFileInfo(DarkStyleImageFolder(1)).fileName(), QFileInfo(DarkStyleImageFolder(3)).fileName()}));
}

// The images come in double size too, for screens that scale by two: Qt takes "name@2x.png"
// beside "name.png" there. The recoloured themes carry their twins as well.
TEST_F(DarkStyleTest, EveryImageOfTheSheetHasATwinOfDoubleSize) {
  for (const int theme : {2, 1, 3}) {  // as stored, green, orange
    SCOPED_TRACE(theme);
    ApplyTheme(theme);
    ASSERT_EQ(CurrentTheme(), theme);
    const QStringList images = SheetImages(qApp->styleSheet());
    ASSERT_GE(images.size(), 8);
    for (const QString& path : images) {
      const QImage single(path), twin(QString(path).replace(".png", "@2x.png"));
      ASSERT_FALSE(single.isNull()) << path.toStdString();
      ASSERT_FALSE(twin.isNull()) << "no double-size twin of " << path.toStdString();
      EXPECT_EQ(twin.size(), single.size() * 2) << path.toStdString();
    }
  }
}

TEST_F(DarkStyleTest, BlueIsTheStoredStyleUnchanged) {
  // Orange goes first, so that anything left over from recolouring would show up in the blue
  // sheet.
  ApplyTheme(3);
  ApplyTheme(2);
  ASSERT_EQ(CurrentTheme(), 2);
  EXPECT_EQ(qApp->styleSheet(), StoredSheet());
  const QStringList images = SheetImages(qApp->styleSheet());
  EXPECT_GE(images.size(), 5);
  for (const QString& path : images) {
    EXPECT_TRUE(path.startsWith(":/DARKSTYLE/")) << path.toStdString();
    EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
  }
  EXPECT_EQ(QApplication::palette().color(QPalette::Active, QPalette::Highlight).rgba(), 0xFF1A5E9Eu);
}

struct DarkStyleSourceCase {
  const char* Name;
  const char* Sheet;  // nullptr: the folder holds no style at all
};

class DarkStyleSourceTest : public ::testing::TestWithParam<DarkStyleSourceCase> {};

TEST_P(DarkStyleSourceTest, StyleThatCannotBeLoadedLeavesTheLightTheme) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  // A null sheet leaves the folder without dark.qss; otherwise the file is written with the given
  // text and closed at the end of the block, before the theme reads it.
  if (GetParam().Sheet) {
    QFile sheet(folder.filePath("dark.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::WriteOnly));
    sheet.write(GetParam().Sheet);
  }
  SetDarkStyleSource(folder.path());
  for (int theme : {1, 2, 3}) {
    ApplyTheme(theme);
    // The fallback has to be complete: the theme number reads as light and no part of a sheet
    // stays applied.
    EXPECT_EQ(CurrentTheme(), 0) << theme;
    EXPECT_TRUE(qApp->styleSheet().isEmpty()) << theme;
  }
}

INSTANTIATE_TEST_SUITE_P(Sources, DarkStyleSourceTest,
                         ::testing::Values(DarkStyleSourceCase{"Missing", nullptr},
                                           DarkStyleSourceCase{"EmptySheet", ""}),
                         CaseName());

TEST_F(DarkStyleTest, DamagedImageIsSkipped) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  QFile::copy(":/DARKSTYLE/dark.qss", folder.filePath("dark.qss"));
  QFile broken(folder.filePath("check.png"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  // The data begins with the PNG signature but holds no image, so the file passes for a PNG until
  // it is decoded.
  broken.write("\x89PNG\r\n\x1a\n not really");
  // Closing writes the buffered bytes to disk before the theme is loaded from the folder.
  broken.close();
  SetDarkStyleSource(folder.path());
  ApplyTheme(1);
  EXPECT_EQ(CurrentTheme(), 1);
  EXPECT_FALSE(qApp->styleSheet().isEmpty());
}

TEST_F(UiTest, MissingDarkStyleFallsBackToLightAndStoresIt) {
  QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  // Set before the window opens, so that the very first theme already meets the empty folder.
  SetDarkStyleSource(empty.path());
  Open();
  EXPECT_EQ(CurrentTheme(), 0);  // no setting: the green theme was asked for
  ThemeItem(3)->trigger();
  EXPECT_EQ(CurrentTheme(), 0);
  // The tick has to follow the theme in force, not the menu item that was clicked.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(ThemeItem(i)->isChecked(), i == 0) << i;
  // The setting stores the light theme too, so the next start does not ask for orange again.
  EXPECT_EQ(IniByPython().value("Darstellung/Skin"), "Hell");
  const QImage bar = Control<QFrame>("TitleBar")->grab().toImage();
  EXPECT_EQ(bar.pixel(bar.width() - 8, bar.height() / 2), 0xFF1F3B5Cu);
  EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

// Selected and current items in every theme, measured from the pixels of the shown widgets.
class ThemeSelectionContrastTest : public DarkStyleTest, public ::testing::WithParamInterface<int> {};

TEST_P(ThemeSelectionContrastTest, SelectedTextIsReadable) {
  ApplyTheme(GetParam());
  ASSERT_EQ(CurrentTheme(), GetParam());
  QWidget window;
  // The window on the stack owns list and table as their parent and deletes them at the end of the
  // test.
  auto* list = new QListWidget(&window);
  list->setGeometry(0, 0, 200, 100);
  list->addItems({"Erdgeschoss", "Obergeschoss"});
  list->setCurrentRow(0);
  auto* table = new QTableWidget(3, 2, &window);
  table->setGeometry(210, 0, 300, 150);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 2; ++column) table->setItem(row, column, new QTableWidgetItem("Patchpanel"));
  table->setCurrentCell(1, 0);
  window.resize(520, 160);
  window.show();
  // Selections can be drawn differently in an inactive window, so the window is made active and
  // each view gets the focus before it is measured.
  QApplication::setActiveWindow(&window);
  for (QAbstractItemView* view : std::initializer_list<QAbstractItemView*>{list, table}) {
    view->setFocus();
    QApplication::processEvents();
    const QImage image = view->viewport()->grab().toImage();
    // Leaves out one pixel on each side, so that a cell's border or focus line does not count as
    // text or background.
    const QRect cell = view->visualRect(view->currentIndex()).adjusted(1, 1, -1, -1);
    EXPECT_GE(MeasuredContrast(image, cell), 4.5) << view->metaObject()->className();
  }
}

namespace {
// Turns the parameter into the test's name; it is used as an index unchecked and must lie between
// 0 and 3.
std::string ThemeCaseName(const ::testing::TestParamInfo<int>& info) {
  const char* const themes[] = {"Light", "Green", "Blue", "Orange"};  // by index
  return themes[info.param];
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Themes, ThemeSelectionContrastTest, ::testing::Values(0, 1, 2, 3), ThemeCaseName);
