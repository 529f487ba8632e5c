// The print preview: one page at a time, stepping, printing, and saving every page as PNG or all
// of them as one PDF.
#include "uPreview.h"

#include "PageOutput.h"
#include "uDialogs.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>

namespace {

constexpr QRgb SurroundColor = 0xFF808890;
constexpr int PageMargin = 16;
// Saving more pages than this shows a progress window with a cancel button.
constexpr int QuietPageCount = 3;

// Where the preview saved last.
TSaveFolder& SaveFolder() {
  static TSaveFolder folder;
  return folder;
}

// Progress of saving many pages, with "Abbrechen"; nothing is shown for a few pages.
class TSaveProgress {
 public:
  TSaveProgress(QWidget* owner, int count) {
    if (count <= QuietPageCount) return;
    FDialog = std::make_unique<QProgressDialog>(QString(), TPreviewForm::tr("Abbrechen"), 0, count, owner);
    FDialog->setWindowTitle(TPreviewForm::tr("Speichern"));
    FDialog->setWindowModality(Qt::WindowModal);
    FDialog->setMinimumDuration(0);
    FDialog->setAutoReset(false);
  }
  // The page progress callback: false once the user cancelled.
  bool operator()(int done, int count) {
    if (!FDialog) return true;
    FDialog->setLabelText(TPreviewForm::tr("Seite %1 von %2 wird gespeichert …")
                              .arg(QString::number(std::min(done + 1, count)), QString::number(count)));
    FDialog->setValue(done);
    return !FDialog->wasCanceled();
  }
  // Before the closing message, which would otherwise show over a finished window.
  void Close() { FDialog.reset(); }

 private:
  std::unique_ptr<QProgressDialog> FDialog;
};

}  // namespace

void TPreviewPage::SetImage(QImage image) {
  FImage = std::move(image);
  update();
}

void TPreviewPage::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor::fromRgba(SurroundColor));
  if (FImage.isNull()) return;
  const QRect area = rect().adjusted(PageMargin, PageMargin, -PageMargin, -PageMargin);
  if (area.width() <= 0 || area.height() <= 0) return;
  QRect target(QPoint(), FImage.size().scaled(area.size(), Qt::KeepAspectRatio));
  target.moveCenter(area.center());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, FImage);
}

TPreviewForm::TPreviewForm(QWidget* owner, std::shared_ptr<const TPageSource> sheets, TDialogs& dialogs)
    : QDialog(owner), FSheets(std::move(sheets)), FDialogs(dialogs) {
  setWindowTitle(FSheets->Orientation() == QPageLayout::Landscape ? tr("Druckvorschau – A4 quer")
                                                                  : tr("Druckvorschau – A4 hoch"));
  // 1200 × 900 in the middle of the screen, smaller where the screen is.
  QRect frame(0, 0, 1200, 900);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect free = screen->availableGeometry();
    frame.setSize(frame.size().boundedTo(free.size() - QSize(8, 40)));
    frame.moveCenter(free.center());
  }
  setGeometry(frame);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* bar = new QWidget(this);
  bar->setObjectName(QStringLiteral("PreviewBar"));
  bar->setFixedHeight(44);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(0, 6, 4, 6);
  row->setSpacing(4);
  layout->addWidget(bar);
  FImage = new TPreviewPage(this);
  FImage->setObjectName(QStringLiteral("PreviewPage"));
  FImage->setFocusPolicy(Qt::StrongFocus);
  layout->addWidget(FImage, 1);

  row->addSpacing(4);
  FBtnPrev = AddButton(*row, tr("◀ Zurück"), 90, &TPreviewForm::PrevPage);
  FBtnNext = AddButton(*row, tr("Weiter ▶"), 90, &TPreviewForm::NextPage);
  row->addSpacing(8);
  FLblPage = new QLabel(bar);
  FLblPage->setObjectName(QStringLiteral("PageLabel"));
  FLblPage->setFixedWidth(130);
  FLblPage->setAlignment(Qt::AlignCenter);
  row->addWidget(FLblPage);
  row->addSpacing(16);
  AddButton(*row, tr("Drucken…"), 100, &TPreviewForm::PrintClick);
  AddButton(*row, tr("Als PNG speichern…"), 140, &TPreviewForm::SavePngClick);
  AddButton(*row, tr("Als PDF speichern…"), 140, &TPreviewForm::SavePdfClick);
  row->addStretch(1);
  AddButton(*row, tr("Schließen"), 90, &QDialog::reject);
  // The page keys turn the pages, and a page button disabled under the focus would throw it elsewhere.
  FBtnPrev->setFocusPolicy(Qt::NoFocus);
  FBtnNext->setFocusPolicy(Qt::NoFocus);

  FImage->setFocus();
  ShowPage();
}

QPushButton* TPreviewForm::AddButton(QHBoxLayout& row, const QString& text, int width, void (TPreviewForm::*click)()) {
  auto* button = new QPushButton(text);
  button->setFixedWidth(width);
  // Reached by Tab, not by a click, so the page keeps the keys after a mouse click. No button is the
  // default: Enter presses only the button that has the focus (see eventFilter).
  button->setFocusPolicy(Qt::TabFocus);
  button->setAutoDefault(false);
  button->installEventFilter(this);
  row.addWidget(button);
  connect(button, &QPushButton::clicked, this, click);
  return button;
}

void TPreviewForm::ShowPage() {
  const int count = FSheets->Count();
  FImage->SetImage(RenderSheet(*FSheets, FIndex, PreviewWidthPx, true));
  FLblPage->setText(tr("Seite %1 von %2").arg(QString::number(FIndex + 1), QString::number(count)));
  FBtnPrev->setEnabled(FIndex > 0);
  FBtnNext->setEnabled(FIndex < count - 1);
}

void TPreviewForm::PrevPage() {
  if (FIndex <= 0) return;
  --FIndex;
  ShowPage();
}

void TPreviewForm::NextPage() {
  if (FIndex >= FSheets->Count() - 1) return;
  ++FIndex;
  ShowPage();
}

bool TPreviewForm::PageKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_PageUp:
    case Qt::Key_Left: PrevPage(); return true;
    case Qt::Key_PageDown:
    case Qt::Key_Right: NextPage(); return true;
    default: return false;
  }
}

void TPreviewForm::keyPressEvent(QKeyEvent* event) {
  if (PageKey(*event))
    event->accept();
  else
    QDialog::keyPressEvent(event);  // Escape closes
}

// On a focused button the page keys still turn the pages (a button would move the focus on the
// arrow keys), and Enter presses that button as Space does.
bool TPreviewForm::eventFilter(QObject* watched, QEvent* event) {
  auto* button = qobject_cast<QPushButton*>(watched);
  if (button && event->type() == QEvent::KeyPress) {
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (PageKey(key)) return true;
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
      button->click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TPreviewForm::PrintClick() { PrintCommand(*FSheets, FDialogs); }

void TPreviewForm::SavePngClick() {
  const QString chosen = SaveFolder().AskFileName(FDialogs, tr("Als PNG speichern"), tr("PNG-Bild (*.png)"),
                                                  FSheets->FileStem() + QStringLiteral(".png"));
  if (chosen.isEmpty()) return;
  const QString base = PngBaseName(chosen);
  const int count = FSheets->Count();
  TSaveProgress progress(this, count);
  const int written = WritePagesPng(
      *FSheets, ExportWidthPx, [&](int i) { return NumberedPngName(base, i + 1, count); }, std::ref(progress));
  progress.Close();
  if (written < count)
    FDialogs.ShowMessage(
        tr("Abgebrochen: %1 von %2 Seite(n) gespeichert.").arg(QString::number(written), QString::number(count)));
  else
    FDialogs.ShowMessage(tr("%1 Seite(n) gespeichert.").arg(count));
}

void TPreviewForm::SavePdfClick() {
  const QString chosen = SaveFolder().AskFileName(FDialogs, tr("Als PDF speichern"), tr("PDF-Dokument (*.pdf)"),
                                                  FSheets->FileStem() + QStringLiteral(".pdf"));
  if (chosen.isEmpty()) return;
  const int count = FSheets->Count();
  TSaveProgress progress(this, count);
  const int written = WritePagesPdf(*FSheets, chosen, std::ref(progress));
  progress.Close();
  if (written == 0)
    FDialogs.ShowMessage(tr("Abgebrochen: Es wurde kein PDF gespeichert."));
  else
    FDialogs.ShowMessage(tr("%1 Seite(n) als PDF gespeichert.").arg(count));
}
