// The print preview and printing from the main window, driven through the scripted dialogs; the
// files they write are checked with independent tools.
#include "PdfTools.h"
#include "TestFiles.h"
#include "UiFixture.h"
#include "uPreview.h"

#include <QImageReader>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Each test queues the answers it expects in Dialogs first and then presses the button that raises
// them. A preview blocks inside the tool bar click, so whatever is to be done in it goes into a
// step, and files are checked after the click has returned.
class PreviewTest : public UiTest {
 protected:
  // Opens the preview of the element through the tool bar and runs `step` on it while it is shown.
  void Preview(const QString& element, const std::function<void(TPreviewForm&)>& step) {
    Window->SelectNode(Node(element));
    // Registered before the click below, which does not return until the preview is closed. The
    // lambda holds `step` by reference, so it has to run within this call.
    Dialogs.ExpectModal(
        [&](QDialog& window) {
          // Any other kind of dialog gives nullptr here. The ASSERT then leaves just this lambda,
          // not the whole test.
          auto* form = dynamic_cast<TPreviewForm*>(&window);
          ASSERT_NE(form, nullptr);
          step(*form);
          // A step may have closed the window itself, by Escape for instance. Otherwise it is
          // closed here, so that the modal loop ends and the tool bar click returns.
          if (form->isVisible()) Button(*form, "Schließen")->click();
        },
        "Druckvorschau – A4 quer");
    BarButton("Druckvorschau")->click();
  }
  static QPushButton* Button(const TPreviewForm& form, const QString& text) {
    // The whole text has to match, including arrows and the "…" character. A missing button is
    // recorded as a failure under its text, which a bare nullptr would not tell.
    for (QPushButton* b : form.findChildren<QPushButton*>())
      if (b->text() == text) return b;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }
  static QString PageLabel(const TPreviewForm& form) { return form.findChild<QLabel*>("PageLabel")->text(); }
  QString Out(const QString& name) const { return Home() + "/" + name; }
};

// A single page is first and last at once, so neither direction is enabled, and its PNG gets no
// page number.
TEST_F(PreviewTest, OnePageBothButtonsOffAndPngKeepsTheChosenName) {
  Open();
  Preview("PP-A1-01", [&](TPreviewForm& form) {
    EXPECT_EQ(PageLabel(form), "Seite 1 von 1");
    EXPECT_FALSE(Button(form, "◀ Zurück")->isEnabled());
    EXPECT_FALSE(Button(form, "Weiter ▶")->isEnabled());
    // The image on screen has half the width and height of the saved one: 3508 / 2 = 1754 and 2480
    // / 2 = 1240.
    EXPECT_EQ(form.Page()->Image().size(), QSize(1754, 1240));
    Dialogs.ExpectSaveFile(Out("Schrank.png"), "PNG");
    Dialogs.ExpectMessage("1 Seite(n) gespeichert.");
    Button(form, "Als PNG speichern…")->click();
  });
  // Comparing the whole list also rules out an additional Schrank_01.png.
  EXPECT_EQ(FolderEntries(Home()).filter(".png"), QStringList{"Schrank.png"});
  EXPECT_EQ(QImageReader(Out("Schrank.png")).size(), QSize(3508, 2480));
}

TEST_F(PreviewTest, ThreePagesAsNumberedPngsAndAsOnePdf) {
  Open();
  Preview("Rack A1", [&](TPreviewForm& form) {
    EXPECT_EQ(PageLabel(form), "Seite 1 von 3");
    Dialogs.ExpectSaveFile(Out("Schrank.png"), "PNG");
    Dialogs.ExpectMessage("3 Seite(n) gespeichert.");
    Button(form, "Als PNG speichern…")->click();
    Dialogs.ExpectSaveFile(Out("Schrank.pdf"), "PDF");
    Dialogs.ExpectMessage("3 Seite(n) als PDF gespeichert.");
    Button(form, "Als PDF speichern…")->click();
    EXPECT_EQ(form.Index(), 0);  // saving does not turn the page
  });
  // The comparison depends on order: '.' sorts before '_', so the PDF comes ahead of the numbered
  // images. The filter leaves out other files in the folder.
  EXPECT_EQ(FolderEntries(Home()).filter(QRegularExpression(R"(\.(png|pdf)$)")),
            QStringList({"Schrank.pdf", "Schrank_01.png", "Schrank_02.png", "Schrank_03.png"}));
  for (const char* name : {"Schrank_01.png", "Schrank_02.png", "Schrank_03.png"})
    EXPECT_EQ(QImageReader(Out(name)).size(), QSize(3508, 2480)) << name;
  EXPECT_EQ(PdfPageCount(Out("Schrank.pdf")), 3);
  // Looking for a device on page 3 shows that the last page has its own content, which the page
  // count alone would not.
  EXPECT_TRUE(PdfText(Out("Schrank.pdf"), 3).contains("SW-Core-01"));
}

TEST_F(PreviewTest, PngNamesReplaceAKnownExtensionAndKeepOtherDots) {
  // Left the name typed, right the base expected before the number. "Schrank.PDF" loses its
  // extension despite the capitals and although PNGs are saved, while the ".2" of "Rack 1.2" is no
  // extension and stays, giving "Rack 1.2_01.png".
  const std::pair<const char*, const char*> cases[] = {
      {"Schrank.jpg", "Schrank"}, {"Schrank.PDF", "Schrank"}, {"Rack 1.2", "Rack 1.2"}};
  Open();
  for (const auto& c : cases) {
    const char* chosen = c.first;  // plain variables: the lambda below captures them
    const char* base = c.second;
    Preview("Rack A1", [&](TPreviewForm& form) {
      Dialogs.ExpectSaveFile(Out(chosen), "PNG");
      Dialogs.ExpectMessage("3 Seite(n) gespeichert.");
      Button(form, "Als PNG speichern…")->click();
    });
    QStringList expected;
    for (int i = 1; i <= 3; ++i) expected << QStringLiteral("%1_0%2.png").arg(base).arg(i);
    EXPECT_EQ(FolderEntries(Home()).filter(".png"), expected) << chosen;
    // The first two cases produce the same names, so files left from one could make the next pass
    // without saving anything. They would also spoil the exact list of the third.
    for (const QString& name : expected) QFile::remove(Out(name));
  }
}

TEST_F(PreviewTest, CancelledSaveDialogsWriteNothing) {
  Open();
  Preview("Rack A1", [&](TPreviewForm& form) {
    // An empty path plays the user cancelling the file dialog. No message is queued after it.
    Dialogs.ExpectSaveFile({}, "PNG");
    Button(form, "Als PNG speichern…")->click();
    Dialogs.ExpectSaveFile({}, "PDF");
    Button(form, "Als PDF speichern…")->click();
  });
  EXPECT_TRUE(FolderEntries(Home()).filter(QRegularExpression(R"(\.(png|pdf)$)")).isEmpty());
}

// Cancels the progress window of a save once it has reached `pages`.
class TCancelAt {
 public:
  TCancelAt(QWidget& owner, int pages) {
    // Runs from the event loop while the save is still busy inside its click, so it depends on the
    // save processing events. Until the progress window exists and has reached `pages`, each tick
    // just returns. The timer is a member, so no tick can come after this object is gone.
    QObject::connect(&FTimer, &QTimer::timeout, [&owner, pages, this] {
      auto* progress = owner.findChild<QProgressDialog*>();
      if (!progress || progress->value() < pages) return;
      // Read before cancel(), which hides the window.
      Seen = progress->isVisible();
      progress->cancel();
      FTimer.stop();
    });
    // An interval of 0 fires whenever the pending events are done, so the check comes round as
    // often as the save lets events through.
    FTimer.start(0);
  }
  // Stays false if no progress window reached the wanted page.
  bool Seen = false;

 private:
  QTimer FTimer;
};

TEST_F(PreviewTest, ManyPagesShowProgressAndCancelKeepsWhatIsWritten) {
  Open();
  Window->SelectNode(nullptr);  // the whole project: six pages
  Dialogs.ExpectModal([&](QDialog& window) {
    // The cast to a reference throws if another dialog appears, so no null check is needed.
    auto& form = dynamic_cast<TPreviewForm&>(window);
    {
      // The block ends this object and its timer before the next save starts its own.
      TCancelAt cancel(form, 2);
      Dialogs.ExpectSaveFile(Out("Alles.png"), "PNG");
      Dialogs.ExpectMessage("Abgebrochen: 2 von 6 Seite(n) gespeichert.");
      Button(form, "Als PNG speichern…")->click();
      EXPECT_TRUE(cancel.Seen);
    }
    {
      // A PDF is one document, so cancelling at page 3 leaves nothing, whereas the PNGs finished
      // before a cancel remain.
      TCancelAt cancel(form, 3);
      Dialogs.ExpectSaveFile(Out("Alles.pdf"), "PDF");
      Dialogs.ExpectMessage("Abgebrochen: Es wurde kein PDF gespeichert.");
      Button(form, "Als PDF speichern…")->click();
    }
    // Ends the modal loop so that the tool bar click below can return.
    window.reject();
  });
  BarButton("Druckvorschau")->click();
  // The pattern names no extension, so a PDF or a partial file beginning with "Alles" would fail
  // the comparison too.
  EXPECT_EQ(FolderEntries(Home()).filter(QRegularExpression(R"(^Alles)")),
            QStringList({"Alles_01.png", "Alles_02.png"}));
}

TEST_F(PreviewTest, FinishedProgressWindowIsClosedBeforeTheMessage) {
  Open();
  Window->SelectNode(nullptr);  // the whole project: six pages
  Dialogs.ExpectModal([&](QDialog& window) {
    auto& form = dynamic_cast<TPreviewForm&>(window);
    // Handed to ExpectMessage to be checked at the message. It tests visibility, not existence,
    // since a finished progress window may still be a child of the form.
    const auto noProgressShown = [&] {
      for (const QProgressDialog* progress : form.findChildren<QProgressDialog*>())
        EXPECT_FALSE(progress->isVisible()) << "progress window behind the message";
    };
    const struct {
      const char *Button, *File, *Message;
    } saves[] = {{"Als PNG speichern…", "Alles.png", "6 Seite(n) gespeichert."},
                 {"Als PDF speichern…", "Alles.pdf", "6 Seite(n) als PDF gespeichert."}};
    for (const auto& save : saves) {
      Dialogs.ExpectSaveFile(Out(save.File));
      Dialogs.ExpectMessage(save.Message, noProgressShown);
      Button(form, save.Button)->click();
    }
    window.reject();
  });
  BarButton("Druckvorschau")->click();
}

TEST_F(PreviewTest, AFileThatCannotBeWrittenIsNamedAndLeavesNoHalfFile) {
  Open();
  // A path below a regular file cannot be created, whatever rights the user running the test has.
  WriteText(Out("datei"), "x");  // where the chosen folder should be
  Preview("Rack A1", [&](TPreviewForm& form) {
    for (const auto& [button, name] :
         {std::pair{"Als PNG speichern…", "Schrank.png"}, {"Als PDF speichern…", "Schrank.pdf"}}) {
      Dialogs.ExpectSaveFile(Out("datei/") + name);
      Dialogs.ExpectMessage("konnte nicht geschrieben werden");
      // The mouse events are delivered through the application, while click() would call the
      // handler straight from the test.
      QTest::mouseClick(Button(form, button), Qt::LeftButton);  // through the general error display
      // For images the failing file is the first page, so "Schrank.png" becomes "Schrank_01.png".
      // "Schrank.pdf" contains no ".png" and stays as it is.
      EXPECT_TRUE(Dialogs.Shown().last().contains(QString(name).replace(".png", "_01.png")))
          << Dialogs.Shown().last().toStdString();
    }
  });
  // Includes .tmp, so a partial file under a temporary name counts as a leftover as well.
  EXPECT_EQ(FolderEntries(Home()).filter(QRegularExpression(R"(\.(png|pdf|tmp)$)")), QStringList());
}

// The keys are pressed in order, starting on the first page. Index counts from 0 and Label from 1,
// so Index 1 belongs to "Seite 2 von 3".
struct PreviewKeyCase {
  const char* Name;
  QList<Qt::Key> Keys;
  int Index;  // the page shown afterwards, 0-based
  QString Label;
  bool PrevOn, NextOn;
};

class PreviewKeyTest : public PreviewTest, public ::testing::WithParamInterface<PreviewKeyCase> {};

TEST_P(PreviewKeyTest, KeysTurnThePagesWithinTheList) {
  const PreviewKeyCase& c = GetParam();
  Open();
  Preview("Rack A1", [&](TPreviewForm& form) {
    // The focus is looked up again for each key, because a key may have moved it. Without a
    // focused child the form itself gets the key.
    for (Qt::Key key : c.Keys) QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, key);
    EXPECT_EQ(form.Index(), c.Index);
    EXPECT_EQ(PageLabel(form), c.Label);
    EXPECT_EQ(Button(form, "◀ Zurück")->isEnabled(), c.PrevOn);
    EXPECT_EQ(Button(form, "Weiter ▶")->isEnabled(), c.NextOn);
  });
}

// Pages stop at both ends instead of wrapping. "RightOnLast" goes 0, 1, 2, 2 and "PageUpToFirst"
// goes 0, 1, 0, 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, PreviewKeyTest,
    ::testing::Values(
        PreviewKeyCase{"LeftOnFirst", {Qt::Key_Left}, 0, "Seite 1 von 3", false, true},
        PreviewKeyCase{"PageUpOnFirst", {Qt::Key_PageUp}, 0, "Seite 1 von 3", false, true},
        PreviewKeyCase{"Right", {Qt::Key_Right}, 1, "Seite 2 von 3", true, true},
        PreviewKeyCase{"PageDownTwice", {Qt::Key_PageDown, Qt::Key_PageDown}, 2, "Seite 3 von 3", true, false},
        PreviewKeyCase{"RightOnLast", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, 2, "Seite 3 von 3", true, false},
        PreviewKeyCase{"PageDownOnLast",
                       {Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown},
                       2,
                       "Seite 3 von 3",
                       true,
                       false},
        PreviewKeyCase{"BackAgain", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}, 1, "Seite 2 von 3", true, true},
        PreviewKeyCase{
            "PageUpToFirst", {Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageUp}, 0, "Seite 1 von 3", false, true}),
    CaseName());

TEST_F(PreviewTest, ButtonsTurnThePagesAndEscapeCloses) {
  Open();
  Preview("Rack A1", [&](TPreviewForm& form) {
    Button(form, "Weiter ▶")->click();
    EXPECT_EQ(PageLabel(form), "Seite 2 von 3");
    Button(form, "◀ Zurück")->click();
    EXPECT_EQ(PageLabel(form), "Seite 1 von 3");
    QTest::keyClick(form.focusWidget() ? form.focusWidget() : &form, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
  });
}

// The focus as the user sees it: a button's text, otherwise the widget's object name.
QString FocusName(const TPreviewForm& form) {
  QWidget* focus = form.focusWidget();
  // Without focus the name is empty, which differs from all the names the tests compare with.
  if (!focus) return {};
  if (auto* button = qobject_cast<QPushButton*>(focus)) return button->text();
  return focus->objectName();
}

TEST_F(PreviewTest, TabReachesTheCommandsAndThePageKeysStillTurnPages) {
  Open();
  Preview("Rack A1", [&](TPreviewForm& form) {
    ASSERT_EQ(FocusName(form), "PreviewPage");
    // A dialog opened by the Return key below would raise this count.
    const std::size_t calls = Dialogs.Calls().size();
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);  // no button has the focus: nothing is pressed
    EXPECT_EQ(Dialogs.Calls().size(), calls);
    EXPECT_TRUE(form.isVisible());
    QStringList order;
    // Four buttons and the page make a ring of five. "◀ Zurück" and "Weiter ▶" are not stops in
    // it.
    for (int i = 0; i < 5; ++i) {
      QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
      order << FocusName(form);
    }
    EXPECT_EQ(order, QStringList({"Drucken…", "Als PNG speichern…", "Als PDF speichern…", "Schließen", "PreviewPage"}));

    QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(FocusName(form), "Als PNG speichern…");
    // From index 0 the keys lead to 1, 2 and back to 1, hence page 2. Qt buttons normally use
    // arrow keys to move the focus, so the focus is checked as well.
    for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Left}) QTest::keyClick(form.focusWidget(), key);
    EXPECT_EQ(PageLabel(form), "Seite 2 von 3");
    EXPECT_EQ(FocusName(form), "Als PNG speichern…");

    Dialogs.ExpectSaveFile({}, "PNG");  // Enter presses the focused button
    QTest::keyClick(form.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Dialogs.Calls().back().Kind, TDialogKind::SaveFileName);
    // From the PNG button, one Tab reaches the PDF button and the second "Schließen".
    QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(FocusName(form), "Schließen");
    QTest::keyClick(form.focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(form.isVisible());
  });
}

TEST_F(PreviewTest, PrintingFromThePreview) {
  Open();
  Preview("Rack A1", [&](TPreviewForm& form) {
    // No printer names are set yet, so a message is expected in place of the print dialog.
    Dialogs.ExpectMessage("Es ist kein Drucker installiert.");
    Button(form, "Drucken…")->click();
    // Set while the preview is open, so the printers have to be looked up at each press of the
    // button.
    Dialogs.SetPrinterNames({"Büro"});
    Dialogs.ExpectPrintCancel();
    Button(form, "Drucken…")->click();
    // Has to come before the successful print, which writes a PDF of its own.
    EXPECT_TRUE(FolderEntries(Home()).filter(".pdf").isEmpty());
    Dialogs.ExpectPrint(Out("Druck.pdf"));
    Button(form, "Drucken…")->click();
    EXPECT_TRUE(form.isVisible());  // the preview stays open
  });
  // The preview stood on its first page, yet all three were printed.
  EXPECT_EQ(PdfPageCount(Out("Druck.pdf")), 3);
}

TEST_F(PreviewTest, PrintCommandSendsEverySheetAsA4Landscape) {
  Open();
  Window->SelectNode(Node("Rack A1"));
  Dialogs.SetPrinterNames({"PDF"});
  Dialogs.ExpectPrint(Out("Rack.pdf"));
  BarButton("Drucken (A4 quer)…")->click();
  const QString pdf = Out("Rack.pdf");
  ASSERT_EQ(PdfPageCount(pdf), 3);
  // In points of 1/72 inch, 297 mm is about 842 and 210 mm about 595; the width coming first shows
  // landscape.
  EXPECT_EQ(PdfInfo(pdf, "Page size"), "842 x 595 pts (A4)");
  // The printed sheets write "Seite 1 / 3", unlike the "Seite 1 von 3" of the preview's label.
  for (int i = 1; i <= 3; ++i) EXPECT_TRUE(PdfText(pdf, i).contains(QStringLiteral("Seite %1 / 3").arg(i))) << i;
  EXPECT_EQ(Dialogs.Calls().back().Text, "Rackora");  // the job's title
}

TEST_F(PreviewTest, NothingSelectedPrintsTheWholeProject) {
  Open();
  Window->SelectNode(nullptr);
  Dialogs.SetPrinterNames({"PDF"});
  Dialogs.ExpectPrint(Out("Alles.pdf"));
  BarButton("Drucken (A4 quer)…")->click();
  EXPECT_EQ(PdfPageCount(Out("Alles.pdf")), 6);
}

TEST_F(PreviewTest, PrintFailureIsShownWithItsReason) {
  Open();
  Window->SelectNode(Node("Rack A1"));
  WriteText(Out("datei"), "x");
  Dialogs.SetPrinterNames({"PDF"});
  Dialogs.ExpectPrint(Out("datei/Rack.pdf"));  // a folder that is a file
  // The fixed beginning is expected here; the reason following it is checked below through the
  // file name.
  Dialogs.ExpectMessage("Fehler beim Drucken: ");
  BarButton("Drucken (A4 quer)…")->click();
  EXPECT_TRUE(Dialogs.Shown().last().contains("Rack.pdf")) << Dialogs.Shown().last().toStdString();
}

TEST_F(PreviewTest, NoPagesGiveTheMessageInsteadOfAWindow) {
  Open();
  Window->SelectNode(Node("Technik"));
  // Nothing is selected afterwards, so the test relies on the new floor becoming the current
  // element.
  BarButton("+ Etage")->click();  // a floor without plan and rooms
  for (const char* command : {"Druckvorschau", "Drucken (A4 quer)…"}) {
    Dialogs.ExpectMessage("Es gibt keine druckbaren Seiten für die aktuelle Auswahl.");
    BarButton(command)->click();
  }
}

}  // namespace
