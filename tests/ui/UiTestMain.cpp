// The main of the widget tests: a QApplication (widgets need one) on the offscreen platform, with
// standard paths in test mode so that nothing touches the real user's files.
#include "uDraw.h"

#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {
// The offscreen platform reports what it cannot do on every shown window; nothing to act on.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.contains("propagateSizeHints")) return;
  qt_message_output(type, context, text);
}
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  qInstallMessageHandler(QuietMessages);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);  // tests close windows with no event loop running
  InstallFontSubstitutes();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
