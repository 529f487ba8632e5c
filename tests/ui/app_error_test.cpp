// Errors that escape an event handler: shown once as a German message through the dialogs, and
// the program goes on as before.
#include "UiFixture.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <new>
#include <stdexcept>
#include <system_error>

// Throws different kinds of exceptions out of event handlers and checks that each ends in one
// message and that the event loop goes on. Every kind runs along two paths: directly in a button's
// click and in queued timer work. The expected message is registered before the event is sent,
// because it is shown while that event is still being handled.
struct EscapeCase {
  const char* Name;
  std::function<void()> Throw;
  QString Message;  // exactly as shown
};

class EscapedErrorTest : public UiTest, public ::testing::WithParamInterface<EscapeCase> {};

TEST_P(EscapedErrorTest, ClickShowsOneMessageAndTheNextClickWorks) {
  const EscapeCase& c = GetParam();
  QPushButton button(QStringLiteral("Los"));
  int clicks = 0;
  QObject::connect(&button, &QPushButton::clicked, [&] {
    // Counted before the throw, so the failed click is included and only the second one runs
    // through.
    if (++clicks == 1) c.Throw();
  });
  button.show();
  Dialogs.ExpectMessage(c.Message);
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(Dialogs.Shown(), QStringList{c.Message});
  QTest::mouseClick(&button, Qt::LeftButton);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(Dialogs.Shown().size(), 1);
  // The exception leaves the handler in the middle of the mouse release; the button must not stay
  // pressed.
  EXPECT_FALSE(button.isDown());
}

TEST_P(EscapedErrorTest, QueuedWorkShowsOneMessageAndLaterWorkRuns) {
  const EscapeCase& c = GetParam();
  bool laterRan = false;
  // Both timers are due in the same processEvents() call, so the second shows that the exception
  // did not end the event processing.
  QTimer::singleShot(0, c.Throw);
  QTimer::singleShot(0, [&] { laterRan = true; });
  Dialogs.ExpectMessage(c.Message);
  QApplication::processEvents();
  EXPECT_EQ(Dialogs.Shown(), QStringList{c.Message});
  EXPECT_TRUE(laterRan);
}

// The program's own error is shown word for word, and other std exceptions get a prefix. The
// thrown 42 has no text to show.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EscapedErrorTest,
    ::testing::Values(EscapeCase{"ProgramError",
                                 [] { throw ERackoraError(QStringLiteral("Die Datei \"a.kbsite\" ist beschädigt.")); },
                                 QStringLiteral("Die Datei \"a.kbsite\" ist beschädigt.")},
                      EscapeCase{"StandardError", [] { throw std::runtime_error("Index 7 out of range"); },
                                 QStringLiteral("Unerwarteter Fehler: Index 7 out of range")},
                      EscapeCase{
                          "SystemReason",
                          [] { throw std::system_error(std::make_error_code(std::errc::no_space_on_device), "write"); },
                          QStringLiteral("Unerwarteter Fehler: write: Kein Speicherplatz mehr auf dem Datenträger")},
                      EscapeCase{"OutOfMemory", [] { throw std::bad_alloc(); },
                                 QStringLiteral("Nicht genügend Arbeitsspeicher für diesen Vorgang.")},
                      EscapeCase{"AnythingElse", [] { throw 42; }, QStringLiteral("Unerwarteter Fehler.")}),
    CaseName());
