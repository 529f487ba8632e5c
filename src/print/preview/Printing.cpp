// Printing a page list on paper through Qt's printer.
#include "uPreview.h"

#include "uDialogs.h"

#include <QPainter>
#include <QPrinter>

// Sends a page source to a Qt printer, or opens it in the preview. PrintCommand turns an
// ERackoraError into a message and calls PrintPages, which sets up the printer and lets PrintOnto
// draw the sheets. The overloads for a page list wrap it in TPrintPages and take the same path.
void SetupA4(QPrinter& printer, QPageLayout::Orientation orientation) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(orientation);
}

namespace {

QString NoPagesText() { return TPreviewForm::tr("Es gibt keine druckbaren Seiten für die aktuelle Auswahl."); }

void PrintOnto(QPrinter& printer, const TPageSource& sheets) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    const QString file = printer.outputFileName();
    throw ERackoraError(file.isEmpty() ? TPreviewForm::tr("Der Druckauftrag konnte nicht begonnen werden.")
                                       : TPreviewForm::tr("Die Datei \"%1\" konnte nicht angelegt werden.").arg(file));
  }
  for (int i = 0; i < sheets.Count(); ++i) {
    // Beginning the painter has already opened the first page, so three sheets need only two
    // newPage calls; one before sheet 0 would put out a blank page.
    if (i > 0 && !printer.newPage())
      throw ERackoraError(TPreviewForm::tr("Der Drucker hat keine neue Seite angenommen."));
    PrepareCanvas(painter);
    // The printer's width and height cover the printable area, or the whole paper after
    // setFullPage(true), so PrintPages sets that first.
    sheets.Draw(painter, {0, 0, float(printer.width()), float(printer.height())}, i);
  }
  // Ended explicitly, as the painter's destructor could not report a failure.
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    throw ERackoraError(TPreviewForm::tr("Der Drucker meldet einen Fehler."));
}

}  // namespace

void PrintPages(const TPageSource& sheets, bool showDialog, TDialogs& dialogs) {
  if (sheets.Count() == 0) {
    dialogs.ShowMessage(NoPagesText());
    return;
  }
  if (dialogs.PrinterNames().isEmpty()) {
    dialogs.ShowMessage(TPreviewForm::tr("Es ist kein Drucker installiert."));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Rackora"));
  // Set before the dialog too, so that it opens with A4 in the sheets' orientation.
  SetupA4(printer, sheets.Orientation());
  if (showDialog && !dialogs.PrintDialog(printer)) return;
  // The dialog may have taken another printer's defaults: the sheets are A4 in their orientation.
  SetupA4(printer, sheets.Orientation());
  printer.setFullPage(sheets.FullPage());
  printer.setDocName(QStringLiteral("Rackora"));
  try {
    PrintOnto(printer, sheets);
  } catch (...) {
    printer.abort();
    throw;
  }
}

void PrintCommand(const TPageSource& sheets, TDialogs& dialogs) {
  try {
    PrintPages(sheets, true, dialogs);
  } catch (const ERackoraError& e) {
    dialogs.ShowMessage(TPreviewForm::tr("Fehler beim Drucken: ") + e.Message());
  }
}

void PrintCommand(const TPageList& pages, TDialogs& dialogs) { PrintCommand(TPrintPages(pages), dialogs); }

void ShowPreview(std::shared_ptr<const TPageSource> sheets, TDialogs& dialogs) {
  // Checked before the form is built, because its constructor already renders sheet 0.
  if (sheets->Count() == 0) {
    dialogs.ShowMessage(NoPagesText());
    return;
  }
  TPreviewForm preview(nullptr, std::move(sheets), dialogs);
  dialogs.ShowModal(preview);
}

void ShowPreview(const TPageList& pages, TDialogs& dialogs) {
  ShowPreview(std::make_shared<TPrintPages>(pages), dialogs);
}
