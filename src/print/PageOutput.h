#pragma once
// Saving a page list as files: one PNG image per page, or the whole list as one PDF document.
// Every file goes to a temporary name first, so a failure or a cancel never leaves a half file
// under a target name; pages written before stay.

#include "PageSource.h"
#include "uPrint.h"

#include <QString>

#include <functional>

// Asked before each page with the pages done so far and the total; false stops the saving there.
using TPageProgress = std::function<bool(int done, int count)>;

// "<base>_NN.png" for page `index` (1-based) of `count`: at least two digits, and as many as the
// page count has, so that the names of 100 and more pages still sort in page order.
QString PageFileName(const QString& base, int index, int count);

// "<base>.png" for the only page, else the numbered PageFileName.
QString NumberedPngName(const QString& base, int index, int count);

// The base of the page names from a file name the user chose: without a known image or document
// extension (".png", ".jpg", ".pdf", … in any case), which the page names replace; other dots stay.
QString PngBaseName(const QString& chosen);

// Writes one page bitmap as PNG. Throws ERackoraError naming the file.
void WritePagePng(const QImage& image, const QString& path);

// Renders the sheets with longSidePx pixels on their longer side and writes sheet i (0-based) to
// pathOf(i), in order, encoding several at once on the machine's cores. Returns the number of files
// written; fewer than the sheets when the progress stopped it. Throws ERackoraError on the first
// file that cannot be written.
int WritePagesPng(const TPageSource& sheets, int longSidePx, const std::function<QString(int)>& pathOf,
                  const TPageProgress& progress = {});
// The print set's pages, widthPx wide.
int WritePagesPng(const TPageList& pages, int widthPx, const std::function<QString(int)>& pathOf,
                  const TPageProgress& progress = {});

// Puts the bitmap of page i (0-based) into `bitmap`, which holds an earlier page's or nothing.
using TPageBitmap = std::function<void(QImage& bitmap, int i)>;

// WritePagesPng with the bitmaps made by `bitmapOf` on the calling thread: the same encoding on
// the same threads and the same file writes, whatever the bitmaps hold.
int WriteBitmapsPng(int count, const TPageBitmap& bitmapOf, const std::function<QString(int)>& pathOf,
                    const TPageProgress& progress = {});

// All sheets as one A4 PDF in the source's orientation, one page per sheet, drawn as vectors in
// exact millimetres (text stays text). Returns the page count, or 0 when the progress stopped it
// or there are no pages (then no file is written).
// Throws ERackoraError naming the file when it cannot be written.
int WritePagesPdf(const TPageSource& sheets, const QString& path, const TPageProgress& progress = {});
// The print set's pages, A4 landscape.
int WritePagesPdf(const TPageList& pages, const QString& path, const TPageProgress& progress = {});
