#pragma once
// Printing on paper and the print preview: the widget side of printing, kept apart from the page
// list and rendering in uPrint.h so that rackora-export needs no widgets.

#include "PageSource.h"
#include "uPrint.h"

#include <QCoreApplication>
#include <QDialog>
#include <QImage>

#include <memory>

class QHBoxLayout;
class QLabel;
class QPrinter;
class QPushButton;
class TDialogs;

// Asks the printer for A4 paper in the orientation.
void SetupA4(QPrinter& printer, QPageLayout::Orientation orientation);

// Prints the sheets as one job "Rackora", one page per sheet scaled onto the printable area. Shows
// its own message for no sheets or no printer; a cancelled print dialog prints nothing.
// Throws ERackoraError when printing fails, after aborting the job.
void PrintPages(const TPageSource& sheets, bool showDialog, TDialogs& dialogs);

// The print command: PrintPages with the dialog, a failure shown as "Fehler beim Drucken: …".
void PrintCommand(const TPageSource& sheets, TDialogs& dialogs);
void PrintCommand(const TPageList& pages, TDialogs& dialogs);

// Shows the sheets in the modal preview; no sheets get the message instead.
void ShowPreview(std::shared_ptr<const TPageSource> sheets, TDialogs& dialogs);
void ShowPreview(const TPageList& pages, TDialogs& dialogs);

// The page shown on a grey surround, scaled to fit with its aspect ratio kept.
class TPreviewPage : public QWidget {
 public:
  explicit TPreviewPage(QWidget* parent) : QWidget(parent) {}
  void SetImage(QImage image);
  const QImage& Image() const { return FImage; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage FImage;
};

class TPreviewForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TPreviewForm)

 public:
  TPreviewForm(QWidget* owner, std::shared_ptr<const TPageSource> sheets, TDialogs& dialogs);

  int Index() const { return FIndex; }
  TPreviewPage* Page() const { return FImage; }

  void PrevPage();
  void NextPage();
  void PrintClick();
  void SavePngClick();
  void SavePdfClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Turns the page for PageUp/PageDown and the arrow keys; false for any other key.
  bool PageKey(const QKeyEvent& event);
  QPushButton* AddButton(QHBoxLayout& row, const QString& text, int width, void (TPreviewForm::*click)());
  void ShowPage();

  std::shared_ptr<const TPageSource> FSheets;
  TDialogs& FDialogs;
  int FIndex = 0;
  TPreviewPage* FImage = nullptr;
  QLabel* FLblPage = nullptr;
  QPushButton* FBtnPrev = nullptr;
  QPushButton* FBtnNext = nullptr;
};
