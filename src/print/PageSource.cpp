// The print set as a page source, and sheets of any source as bitmaps.
#include "PageSource.h"

#include "PagePalette.h"
#include "PrintText.h"

#include <QImage>
#include <QPainter>

#include <cmath>

QString TPrintPages::Title() const { return FPages.empty() ? QString() : PageTitle(FPages[0]); }

QString TPrintPages::FileStem() const { return TPrintText::tr("Patchpanel", "file name"); }

void TPrintPages::Draw(QPainter& canvas, const TRectF& r, int index) const {
  DrawPage(canvas, r, FPages[index], index + 1, Count());
}

QSize SheetSizePx(QPageLayout::Orientation orientation, int longSidePx) {
  const int shortSidePx = PageHeightPx(longSidePx);
  return orientation == QPageLayout::Landscape ? QSize(longSidePx, shortSidePx) : QSize(shortSidePx, longSidePx);
}

namespace {

// A white bitmap of the size with the A4 resolution of its longer side, made anew only when the
// size differs; `draw` paints onto the whole of it.
template <typename TDraw>
void PaintSheet(QImage& bitmap, const QSize& size, int longSidePx, TDraw draw) {
  if (bitmap.size() != size) {
    bitmap = QImage();  // the old one goes first, so two large bitmaps never live at once
    if (!size.isEmpty()) bitmap = QImage(size, QImage::Format_RGB32);
    bitmap.setDotsPerMeterX(PageDotsPerMeter(longSidePx));
    bitmap.setDotsPerMeterY(PageDotsPerMeter(longSidePx));
  }
  if (bitmap.isNull())
    throw ERackoraError(TPrintText::tr("Ein Seitenbild von %1 × %2 Pixeln konnte nicht angelegt werden.")
                            .arg(QString::number(size.width()), QString::number(size.height())));
  bitmap.fill(PagePalette::Paper);
  QPainter painter;
  if (painter.begin(&bitmap)) {
    PrepareCanvas(painter);
    draw(painter, TRectF{0, 0, float(size.width()), float(size.height())});
    painter.end();
  }
}

}  // namespace

void RenderSheetInto(QImage& bitmap, const TPageSource& source, int index, int longSidePx, bool preview) {
  PaintSheet(bitmap, SheetSizePx(source.Orientation(), longSidePx), longSidePx,
             [&](QPainter& painter, const TRectF& r) {
               if (preview)
                 source.DrawPreview(painter, r, index);
               else
                 source.Draw(painter, r, index);
             });
}

QImage RenderSheet(const TPageSource& source, int index, int longSidePx, bool preview) {
  QImage bitmap;
  RenderSheetInto(bitmap, source, index, longSidePx, preview);
  return bitmap;
}

void RenderPageInto(QImage& bitmap, const TPageDef& page, int pageNo, int pageCount, int widthPx) {
  PaintSheet(bitmap, QSize(widthPx, PageHeightPx(widthPx)), widthPx,
             [&](QPainter& painter, const TRectF& r) { DrawPage(painter, r, page, pageNo, pageCount); });
}

QImage RenderPage(const TPageDef& page, int pageNo, int pageCount, int widthPx) {
  QImage bitmap;
  RenderPageInto(bitmap, page, pageNo, pageCount, widthPx);
  return bitmap;
}
