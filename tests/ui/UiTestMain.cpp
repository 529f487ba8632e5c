// The main of the widget tests: the program's own application object (German texts, errors of
// event handlers shown through the dialogs) on the offscreen platform, with standard paths in test
// mode so that nothing touches the real user's files.
#include "AppTheme.h"
#include "Application.h"
#include "DarkStyle.h"
#include "ResetStateListener.h"
#include "uDraw.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {
// The offscreen platform reports what it cannot do on every shown window; nothing to act on.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains("propagateSizeHints")) return;
  qt_message_output(type, context, text);
}

// Every test starts from the light theme and the stored dark style, whatever the one before chose.
class TResetThemeListener : public ::testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const ::testing::TestInfo&) override {
    SetDarkStyleSource(StoredDarkStyle);
    ApplyTheme(0);
  }
  const QString StoredDarkStyle = DarkStyleSource();
};
}  // namespace

int main(int argc, char** argv) {
  // A full-HD screen, so the window opens at its own size as on a usual desktop.
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" RACKORA_FIXTURES "/offscreen-screen.json");
  QStandardPaths::setTestModeEnabled(true);
  qInstallMessageHandler(QuietMessages);
  TApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // tests close windows with no event loop running
  InstallFontSubstitutes();
  ::testing::InitGoogleTest(&argc, argv);
  TResetStateListener::Install();
  ::testing::UnitTest::GetInstance()->listeners().Append(new TResetThemeListener);
  return RUN_ALL_TESTS();
}
