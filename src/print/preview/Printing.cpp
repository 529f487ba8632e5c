// Printing a page list on paper through Qt's printer.
#include "uPreview.h"

#include "uDialogs.h"

#include <QPainter>
#include <QPrinter>

void SetupA4Landscape(QPrinter& printer) {
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Landscape);
}

namespace {

const QString NoPagesText = QStringLiteral("Es gibt keine druckbaren Seiten für die aktuelle Auswahl.");

// Draws the whole list in one painter session, since ending the painter would end the job. Errors
// leave by exception, and PrintPages does the clean-up.
void PrintOnto(QPrinter& printer, const TPageList& pages) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    // The output file name is empty when the job goes to a real printer and set when it prints to
    // a file, so it picks the fitting message.
    const QString file = printer.outputFileName();
    throw ERackoraError(file.isEmpty() ? QStringLiteral("Der Druckauftrag konnte nicht begonnen werden.")
                                       : QStringLiteral("Die Datei \"%1\" konnte nicht angelegt werden.").arg(file));
  }
  const int count = static_cast<int>(pages.size());
  for (int i = 0; i < count; ++i) {
    // Beginning the painter already opened the first sheet; asking for a new one at i = 0 would
    // put a blank sheet in front.
    if (i > 0 && !printer.newPage())
      throw ERackoraError(QStringLiteral("Der Drucker hat keine neue Seite angenommen."));
    PrepareCanvas(painter);
    DrawPage(painter, {0, 0, float(printer.width()), float(printer.height())}, pages[i], i + 1, count);
  }
  // Ending the painter closes the job, so a late failure can show up only here, after the last
  // page was drawn.
  if (!painter.end() || printer.printerState() == QPrinter::Error)
    throw ERackoraError(QStringLiteral("Der Drucker meldet einen Fehler."));
}

}  // namespace

void PrintPages(const TPageList& pages, bool showDialog, TDialogs& dialogs) {
  if (pages.empty()) {
    dialogs.ShowMessage(NoPagesText);
    return;
  }
  if (dialogs.PrinterNames().isEmpty()) {
    dialogs.ShowMessage(QStringLiteral("Es ist kein Drucker installiert."));
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Rackora"));
  // Set before the dialog as well, so that it opens with A4 landscape.
  SetupA4Landscape(printer);
  if (showDialog && !dialogs.PrintDialog(printer)) return;
  // The dialog may have taken another printer's defaults: the sheets are A4 landscape.
  SetupA4Landscape(printer);
  printer.setDocName(QStringLiteral("Rackora"));
  try {
    PrintOnto(printer, pages);
  } catch (...) {
    // Reached for every exception type; the bare throw then passes the same exception on to the
    // caller.
    printer.abort();
    throw;
  }
}

void PrintCommand(const TPageList& pages, TDialogs& dialogs) {
  try {
    PrintPages(pages, true, dialogs);
  } catch (const ERackoraError& e) {
    dialogs.ShowMessage(QStringLiteral("Fehler beim Drucken: ") + e.Message());
  }
}

void ShowPreview(const TPageList& pages, TDialogs& dialogs) {
  if (pages.empty()) {
    dialogs.ShowMessage(NoPagesText);
    return;
  }
  // The form copies the list, but the entries still point into the tree, so the nodes must outlive
  // the preview.
  TPreviewForm preview(nullptr, pages, dialogs);
  dialogs.ShowModal(preview);
}
