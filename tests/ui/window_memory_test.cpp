// The window opens again where and as large as it was closed, kept on the screen; the first
// start and values edited into nonsense give the usual start size.
#include "UiFixture.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QSplitter>

// ---- Clamping to the screen ---------------------------------------------------------------------

struct MemoryClampCase {
  const char* Name;
  // Saved and Expected leave out the window frame; the room it needs is added only in the check
  // against Available.
  QRect Saved;
  QRect Available;
  QRect Expected;
};

// Passes rectangles straight to RestoredGeometry, so these cases depend neither on a window nor on
// the real screen.
class MemoryClampTest : public ::testing::TestWithParam<MemoryClampCase> {};

TEST_P(MemoryClampTest, MovedAndShrunkOnlyAsFarAsNeeded) {
  const MemoryClampCase& c = GetParam();
  const QRect r = RestoredGeometry(c.Saved, c.Available);
  EXPECT_EQ(r, c.Expected);
  // Grows the result by the frame: half of FrameAllowanceX at the left, right and bottom, and the
  // rest of FrameAllowanceY at the top for the title bar. The expected values below correspond to
  // 4 pixels on three sides and 36 at the top.
  EXPECT_TRUE(c.Available.contains(r.adjusted(-FrameAllowanceX / 2, -(FrameAllowanceY - FrameAllowanceX / 2),
                                              FrameAllowanceX / 2, FrameAllowanceX / 2)))
      << "frame off screen";
}

// PartlyOffTheRight keeps its size and moves left to 1920 - 4 - 1200 = 716. SmallerScreenNow has
// to shrink as well, to 1366 - 8 = 1358 by 768 - 40 = 728. With a panel the top counts from the
// available area: 32 + 36 = 68.
INSTANTIATE_TEST_SUITE_P(
    Screens, MemoryClampTest,
    ::testing::Values(
        MemoryClampCase{"Fits", {100, 120, 1200, 700}, {0, 0, 1920, 1080}, {100, 120, 1200, 700}},
        MemoryClampCase{"TitleBarAboveTheScreen", {100, 0, 1200, 700}, {0, 0, 1920, 1080}, {100, 36, 1200, 700}},
        MemoryClampCase{"PartlyOffTheRight", {1000, 200, 1200, 700}, {0, 0, 1920, 1080}, {716, 200, 1200, 700}},
        MemoryClampCase{"SmallerScreenNow", {50, 60, 1800, 1000}, {0, 0, 1366, 768}, {4, 36, 1358, 728}},
        MemoryClampCase{"ScreenGone", {2500, 300, 1200, 700}, {0, 0, 1920, 1080}, {716, 300, 1200, 700}},
        MemoryClampCase{"ScreenWithPanel", {0, 0, 800, 600}, {0, 32, 1920, 1048}, {4, 68, 800, 600}}),
    CaseName());

// ---- The window -------------------------------------------------------------------------------

class WindowMemoryTest : public UiTest {
 protected:
  // Looked up on every call, so it can be used again after the window was closed and reopened.
  QSplitter* Splitter() const { return Control<QSplitter>("MainSplitter"); }
  QRect StartRect() const { return StartGeometry({1440, 880}, QGuiApplication::primaryScreen()->availableGeometry()); }
};

TEST_F(WindowMemoryTest, OpensAgainAsItWasClosed) {
  Open();
  SaveAllClean();
  Window->setGeometry(100, 120, 1200, 700);
  // The sizes and the handle add up to the window's 1200 pixels; otherwise QSplitter would spread
  // the difference over both panes and the 420 would shift.
  Splitter()->setSizes({420, 1200 - 420 - Splitter()->handleWidth()});
  QApplication::processEvents();
  ASSERT_TRUE(Window->close());
  const QMap<QString, QString> ini = IniByPython();
  EXPECT_EQ(ini.value("Fenster/Breite"), "1200");
  EXPECT_EQ(ini.value("Fenster/Baumbreite"), "420");
  EXPECT_EQ(ini.value("Allgemein/Datenordner"), DefaultFolder()) << "other sections stay";

  CloseWindow();
  Open();
  EXPECT_EQ(Window->geometry(), QRect(100, 120, 1200, 700));
  EXPECT_EQ(Splitter()->sizes().value(0), 420);
  EXPECT_FALSE(Window->isMaximized());
}

// The stored size must survive a close in the maximised state: writing the geometry shown at that
// moment would replace 1200 × 700 with the size of the screen.
TEST_F(WindowMemoryTest, MaximisedWindowComesBackMaximisedWithItsFormerSize) {
  WriteText(SettingsFile(), "[Fenster]\nLinks=100\nOben=120\nBreite=1200\nHoehe=700\nMaximiert=1\n");
  Open();
  EXPECT_TRUE(Window->isMaximized());
  SaveAllClean();
  ASSERT_TRUE(Window->close());
  const QMap<QString, QString> ini = IniByPython();
  EXPECT_EQ(ini.value("Fenster/Maximiert"), "1");
  EXPECT_EQ(ini.value("Fenster/Breite"), "1200");
  EXPECT_EQ(ini.value("Fenster/Hoehe"), "700");
}

struct MemoryIniCase {
  const char* Name;
  // Empty: no settings file is written before the window opens.
  QByteArray Ini;
  QRect Expected;  // empty: the start geometry of a first start
  int TreeWidth;
};

// Takes WithParamInterface rather than TestWithParam, which would bring in a second
// ::testing::Test base beside the fixture's own.
class WindowMemoryIniTest : public WindowMemoryTest, public ::testing::WithParamInterface<MemoryIniCase> {};

TEST_P(WindowMemoryIniTest, StoredValuesAreClampedOrIgnored) {
  const MemoryIniCase& c = GetParam();
  if (!c.Ini.isEmpty()) WriteText(SettingsFile(), c.Ini);
  Open();
  EXPECT_EQ(Window->geometry(), c.Expected.isEmpty() ? StartRect() : c.Expected);
  EXPECT_EQ(Splitter()->sizes().value(0), c.TreeWidth);
}

// The fixed rectangles presume a primary screen with 1920 × 1080 available: 4000 × 3000 shrinks to
// 1920 - 8 by 1080 - 40. In NotNumbers the readable Oben and Hoehe are dropped along with the
// unreadable values, and a missing or unreadable Baumbreite gives 346.
INSTANTIATE_TEST_SUITE_P(
    Files, WindowMemoryIniTest,
    ::testing::Values(MemoryIniCase{"FirstStart", {}, {}, 346},
                      MemoryIniCase{"OtherSectionsOnly", "[Darstellung]\nSkin=Hell\n", {}, 346},
                      MemoryIniCase{"NotNumbers",
                                    "[Fenster]\nLinks=links\nOben=10\nBreite=breit\nHoehe=700\nBaumbreite=x\n",
                                    {},
                                    346},
                      MemoryIniCase{"ZeroSize", "[Fenster]\nLinks=10\nOben=40\nBreite=0\nHoehe=0\n", {}, 346},
                      MemoryIniCase{"LargerThanTheScreen",
                                    "[Fenster]\nLinks=-50\nOben=-20\nBreite=4000\nHoehe=3000\nBaumbreite=500\n",
                                    {4, 36, 1912, 1040},
                                    500},
                      MemoryIniCase{"OnAScreenThatIsGone",
                                    "[Fenster]\nLinks=2500\nOben=300\nBreite=1200\nHoehe=700\n",
                                    {716, 300, 1200, 700},
                                    346}),
    CaseName());
