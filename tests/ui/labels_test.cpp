// "Etiketten drucken…" as a user works it: from the menu with ports marked in the table, the
// kind and sheet chosen with the mouse, put out as PDF, on the printer and in the preview; the
// choices come back from the settings file, and a sheet that cannot print says why.
#include "Connections.h"
#include "LabelDialog.h"
#include "LabelSheet.h"
#include "PdfTools.h"
#include "UiFixture.h"
#include "uPreview.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

// Drives the label dialog through its real menu item and mouse clicks, then judges it by its
// status line, the PDF it writes and the settings file. SetUp cables four ports of a patch panel
// to a switch, which gives the cable labels something to print. InDialog wraps each visit: it
// queues a step, triggers the menu item and closes the dialog. Inside a step, the expected
// message, file choice or further window has to be queued before the click that causes it.
class LabelsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Open();
    TPatchPanel* panel = Panel("PP-A1-01");
    TPatchPanel* sw = Panel("SW-Core-01");
    for (int n = 1; n <= 4; ++n) Connect(*Site(), lsPatch, PortOf(panel, n), PortOf(sw, n), nullptr);
  }
  TPatchPanel* Panel(const QString& name) const { return static_cast<TPatchPanel*>(Node(name)); }
  // Port numbers count from 1 and the list from 0, so port 3 is entry 2. The panel keeps
  // ownership; the reference holds plain pointers.
  static TPortRef PortOf(TPatchPanel* p, int n) { return {p, p->Ports()[n - 1].get()}; }
  QString Out(const QString& name) const { return Home() + "/" + name; }

  // Opens the dialog from the "Datei" menu and runs `step` in it; the dialog is closed after.
  void InDialog(const std::function<void(TLabelDialog&)>& step) {
    // Has to come before the trigger below: the dialog is modal, so trigger() returns only after
    // this callback has run and rejected it.
    Dialogs.ExpectModal(
        [&](QDialog& window) {
          // A cast to a reference throws if another kind of window opened, so a step never works
          // on the wrong one.
          auto& dialog = dynamic_cast<TLabelDialog&>(window);
          step(dialog);
          dialog.reject();
        },
        "Etiketten drucken");
    for (QAction* a : Window->menuBar()->findChildren<QAction*>())
      if (a->text() == "E&tiketten drucken…") return a->trigger();
    ADD_FAILURE() << "no menu item";
  }
  // Compares with the "&" removed and only from the start, so a caller can leave out the access
  // key and the ending: "Drucken" also finds "&Drucken…". The text is a copy, so the button keeps
  // its own. The first match wins.
  static QAbstractButton* Button(QDialog& dialog, const QString& text) {
    for (QAbstractButton* b : dialog.findChildren<QAbstractButton*>())
      if (b->text().remove('&').startsWith(text)) return b;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
  }
  // Clicks near the top left corner because a radio button or check box reacts only over its
  // indicator and text; the centre of a wide one can miss both.
  static void Click(QDialog& dialog, const QString& text) {
    QTest::mouseClick(Button(dialog, text), Qt::LeftButton, {}, QPoint(4, 4));
  }
  static QString Status(QDialog& dialog) { return dialog.findChild<QLabel*>("LabelStatus")->text(); }
  // Reads the file anew at each call. If it cannot be opened the result is empty, so a check for
  // an entry fails with a plain message.
  QString Settings() const {
    QFile file(SettingsFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
};

TEST_F(LabelsTest, MarkedPortsGiveCableLabelsAsPdfAndTheChoicesAreKept) {
  Window->SelectNode(Node("PP-A1-01"));
  auto* grid = Control<QTableWidget>("PortGrid");
  grid->setFocus();
  // Rows count from 0, so row 1 is port 2; Shift+Down then extends the marking to row 2, port 3.
  grid->setCurrentCell(1, 1);
  QTest::keyClick(grid, Qt::Key_Down, Qt::ShiftModifier);  // ports 2 and 3
  InDialog([&](TLabelDialog& dialog) {
    EXPECT_TRUE(Button(dialog, "Nur die markierten Ports (2)")->isChecked());
    Click(dialog, "Kabel-Etiketten");
    auto* sheet = dialog.findChild<QComboBox*>("LabelSheet");
    sheet->setCurrentIndex(2);  // 38.1 × 21.2 mm (5 × 13)
    // Two marked ports with a cable each give a label for both ends, 2 × 2 = 4, well within the 65
    // labels of one sheet.
    EXPECT_EQ(Status(dialog), "4 Etiketten auf 1 Bogen");
    Dialogs.ExpectSaveFile(Out("Kabel.pdf"), "PDF");
    Dialogs.ExpectMessage("1 Seite(n) als PDF gespeichert.");
    Click(dialog, "Als PDF speichern");
  });
  const QString text = PdfText(Out("Kabel.pdf"));
  for (const char* label : {"PP-A1-01/2", "→ SW-Core-01/2", "SW-Core-01/3", "→ PP-A1-01/3"})
    EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label;
  // Port 1 is cabled too but was not marked, so its label must be missing.
  EXPECT_FALSE(text.contains("PP-A1-01/1"));
  EXPECT_TRUE(Settings().contains("[Etiketten]")) << Settings().toStdString();
  EXPECT_TRUE(Settings().contains("Art=kabel"));
  EXPECT_TRUE(Settings().contains("Bogen=38.1x21.2"));

  // The next time the dialog shows what was chosen; without marked ports, all of the selection.
  Window->SelectNode(Node("Rack A1"));
  InDialog([&](TLabelDialog& dialog) {
    EXPECT_TRUE(Button(dialog, "Kabel-Etiketten")->isChecked());
    EXPECT_FALSE(Button(dialog, "Nur die markierten Ports")->isEnabled());
    // A sheet holds 5 × 13 = 65 labels, so the 78 below fill one and put 13 on a second.
    EXPECT_EQ(dialog.Settings().Sheet, 2);
    EXPECT_EQ(Status(dialog), "78 Etiketten auf 2 Bögen");  // 24 + 54 ports: a connection's two ends are two ports
  });
}

TEST_F(LabelsTest, TheStartPositionSkipsLabelsOnThePrintedSheet) {
  Window->SelectNode(Node("PP-A1-01"));
  Dialogs.SetPrinterNames({"PDF"});
  InDialog([&](TLabelDialog& dialog) {
    Click(dialog, "Dosen-Etiketten");
    dialog.findChild<QComboBox*>("LabelSheet")->setCurrentIndex(0);  // 70 × 37 mm (3 × 8)
    auto* start = dialog.findChild<QSpinBox*>("LabelStart");
    // The start position can be any label of one sheet, 3 × 8 = 24. A failed ASSERT leaves only
    // this lambda, and InDialog still closes the dialog.
    ASSERT_EQ(start->maximum(), 24);
    start->setValue(5);
    // Starting at label 5 leaves four places empty: 4 + 24 = 28 places, four more than one sheet
    // has.
    EXPECT_EQ(Status(dialog), "24 Etiketten auf 2 Bögen");
    Dialogs.ExpectPrint(Out("Dosen.pdf"));
    Click(dialog, "Drucken");
  });
  const QString pdf = Out("Dosen.pdf");
  EXPECT_EQ(PdfPageCount(pdf), 2);
  EXPECT_EQ(PdfInfo(pdf, "Page size"), "595 x 842 pts (A4)");
  // On paper the first outlet's caption sits in the fifth label, where the sheet has it.
  const QRectF fifth = BuiltInSheets()[0].LabelRect(4);
  const std::vector<TPdfWord> words = PdfWords(pdf);
  ASSERT_FALSE(words.empty());
  EXPECT_EQ(words[0].Text, "E.10-1");
  // LabelRect counts from 0, so index 4 is the fifth label. The whole word must lie inside it,
  // with 0.2 mm allowed for rounding.
  EXPECT_TRUE(fifth.adjusted(-0.2, -0.2, 0.2, 0.2).contains(words[0].BoxMM))
      << words[0].BoxMM.left() << ", " << words[0].BoxMM.top();
}

TEST_F(LabelsTest, StripsShowInTheLandscapePreview) {
  Window->SelectNode(Node("Rack A1"));
  InDialog([&](TLabelDialog& dialog) {
    Click(dialog, "Patchpanel-Streifen");
    EXPECT_FALSE(dialog.findChild<QComboBox*>("LabelSheet")->isEnabled());  // strips go on plain paper
    // The preview opens from within the click on "Vorschau" and blocks it, so its callback is
    // queued first and must close it.
    Dialogs.ExpectModal(
        [](QDialog& preview) {
          auto& form = dynamic_cast<TPreviewForm&>(preview);
          EXPECT_GT(form.Page()->Image().width(), form.Page()->Image().height());
          preview.reject();
        },
        "Druckvorschau – A4 quer");
    Click(dialog, "Vorschau");
  });
}

TEST_F(LabelsTest, ASheetThatCannotPrintAndTextsTooLongSayWhy) {
  // 23 characters eight times over make 184, too long for a label; the other ports keep their
  // captions, hence the count of 1 in the question below.
  Panel("PP-A1-01")->Ports()[0]->SetCaption(QString("Verteiler-Nord-Gebäude-").repeated(8));
  Window->SelectNode(Node("PP-A1-01"));
  InDialog([&](TLabelDialog& dialog) {
    Click(dialog, "Dosen-Etiketten");
    auto* sheet = dialog.findChild<QComboBox*>("LabelSheet");
    sheet->setCurrentIndex(sheet->count() - 1);  // "Eigenes Format"
    auto* columns = dialog.findChild<QSpinBox*>("LabelColumns");
    ASSERT_TRUE(columns->isEnabled());
    columns->setValue(4);  // four labels of 70 mm across
    // 4 × 70 mm = 280 mm, while A4 is 210 mm wide. The status line says so at once, and "Vorschau"
    // repeats it as a message.
    EXPECT_TRUE(Status(dialog).contains("passen nicht auf einen A4-Bogen")) << Status(dialog).toStdString();
    Dialogs.ExpectMessage("passen nicht auf einen A4-Bogen");
    Click(dialog, "Vorschau");

    sheet->setCurrentIndex(3);  // 105 × 48 mm
    // The answer is no, so no preview window is expected after it.
    Dialogs.ExpectConfirm(false, "Der Text von 1 Etikett(en) ist zu lang für das Etikett und wird gekürzt");
    Click(dialog, "Vorschau");
  });
}

TEST_F(LabelsTest, ValuesOutOfRangeInTheSettingsFileAreTakenAsFarAsTheFieldsGo) {
  QFile file(SettingsFile());
  // The window is already open here, so these values count only because the dialog reads the file
  // when it is opened.
  ASSERT_TRUE(file.open(QIODevice::Append));
  file.write(
      "\n[Etiketten]\nArt=dosen\nBogen=eigen\nSpalten=1000000000\nZeilen=x\nBreite=-3\nHoehe=nan\n"
      "AbstandX=1e308\nStart=999\n");
  // Closing writes out what is still buffered, so the dialog finds the complete section.
  file.close();
  Window->SelectNode(Node("PP-A1-01"));
  InDialog([&](TLabelDialog& dialog) {
    EXPECT_TRUE(Button(dialog, "Dosen-Etiketten")->isChecked());
    const TLabelSheet sheet = dialog.Settings().Custom;
    // Too large a number is cut to the upper limit, and the negative width below is raised to 0.
    EXPECT_EQ(sheet.Columns, MaxSheetLines);
    EXPECT_EQ(sheet.Rows, 8);  // not a number: the default
    EXPECT_EQ(sheet.Width, 0);
    EXPECT_TRUE(Status(dialog).contains("höchstens") || Status(dialog).contains("mindestens"))
        << Status(dialog).toStdString();
    Dialogs.ExpectMessage();
    Click(dialog, "Vorschau");
  });
}

}  // namespace
