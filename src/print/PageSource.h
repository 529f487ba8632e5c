#pragma once
// What the page output, the preview and the printer take: a number of A4 sheets of one
// orientation, each drawn onto a canvas that covers the whole sheet. The print set is one such
// source; label sheets are another.

#include "uPrint.h"

#include <QPageLayout>
#include <QSize>
#include <QString>

class QImage;
class QPainter;

class TPageSource {
 public:
  virtual ~TPageSource() = default;

  virtual int Count() const = 0;
  virtual QPageLayout::Orientation Orientation() const = 0;
  // The PDF document's title.
  virtual QString Title() const = 0;
  // The file name the save dialogs suggest, without extension.
  virtual QString FileStem() const = 0;
  // Whether the sheets are drawn onto the whole paper rather than the printer's printable area:
  // label sheets are, as their labels have fixed places on the paper.
  virtual bool FullPage() const { return false; }
  // Sheet `index` (0-based) into r, the whole sheet in canvas units.
  virtual void Draw(QPainter& canvas, const TRectF& r, int index) const = 0;
  // The same for the preview, which may show what paper does not need (such as label outlines).
  virtual void DrawPreview(QPainter& canvas, const TRectF& r, int index) const { Draw(canvas, r, index); }
};

// The print set: the pages of BuildPages on A4 landscape, numbered "Seite i / n".
class TPrintPages : public TPageSource {
 public:
  explicit TPrintPages(TPageList pages) : FPages(std::move(pages)) {}

  int Count() const override { return static_cast<int>(FPages.size()); }
  QPageLayout::Orientation Orientation() const override { return QPageLayout::Landscape; }
  QString Title() const override;
  QString FileStem() const override;
  void Draw(QPainter& canvas, const TRectF& r, int index) const override;

 private:
  TPageList FPages;
};

// Pixels of an A4 sheet whose longer side has longSidePx pixels, the shorter rounded halves to even.
QSize SheetSizePx(QPageLayout::Orientation orientation, int longSidePx);

// Sheet `index` of the source into `bitmap`, reused when it has the size already, white and opaque,
// carrying its A4 resolution; the preview's drawing when `preview`. Throws ERackoraError when the
// bitmap cannot be made.
void RenderSheetInto(QImage& bitmap, const TPageSource& source, int index, int longSidePx, bool preview = false);
QImage RenderSheet(const TPageSource& source, int index, int longSidePx, bool preview = false);

// A new white bitmap with the page drawn on it, carrying its A4 resolution. Throws ERackoraError when the bitmap cannot
// be made.
QImage RenderPage(const TPageDef& page, int pageNo, int pageCount, int widthPx);
// The same into `bitmap`, which is reused when it already has the size: saving many pages then
// needs one bitmap instead of a fresh one per page. The page is opaque (no alpha channel).
void RenderPageInto(QImage& bitmap, const TPageDef& page, int pageNo, int pageCount, int widthPx);
