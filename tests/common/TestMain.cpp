// The main of every test executable: the offscreen platform, standard paths in test mode so that
// nothing touches the real user's files, the program's font substitutes, and listeners that reset
// process-wide state after every test. The application object comes from the executable.
#include "TestMain.h"
#include "ResetStateListener.h"
#include "uDraw.h"

#include <QStandardPaths>

namespace {
// The offscreen platform reports what it cannot do on every shown window; nothing to act on.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains("propagateSizeHints")) return;
  qt_message_output(type, context, text);
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", TestPlatform);
  QStandardPaths::setTestModeEnabled(true);
  qInstallMessageHandler(QuietMessages);
  const std::unique_ptr<QCoreApplication> app = StartTestApplication(argc, argv);
  InstallFontSubstitutes();
  ::testing::InitGoogleTest(&argc, argv);
  TResetStateListener::Install();
  AddTestListeners(::testing::UnitTest::GetInstance()->listeners());
  return RUN_ALL_TESTS();
}
