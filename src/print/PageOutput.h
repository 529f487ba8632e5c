#pragma once
// Saving a page list as files: one PNG image per page, or the whole list as one PDF document.
// Every file goes to a temporary name first, so a failure or a cancel never leaves a half file
// under a target name; pages written before stay.

#include "uPrint.h"

#include <QString>

#include <functional>

// Asked before each page with the pages done so far and the total; false stops the saving there.
using TPageProgress = std::function<bool(int done, int count)>;

// "<base>.png" for the only page, else "<base>_01.png", "<base>_02.png", … (index 1-based).
QString NumberedPngName(const QString& base, int index, int count);

// Writes one page bitmap as PNG. Throws ERackoraError naming the file.
void WritePagePng(const QImage& image, const QString& path);

// Renders the pages at widthPx and writes page i (0-based) to pathOf(i), in page order, encoding
// several pages at once on the machine's cores. Returns the number of files written; fewer than the pages when the
// progress stopped it. Throws ERackoraError on the first file that cannot be written.
int WritePagesPng(const TPageList& pages, int widthPx, const std::function<QString(int)>& pathOf,
                  const TPageProgress& progress = {});

// The whole list as one A4 landscape PDF, one page per sheet, drawn as vectors (text stays
// text). Returns the page count, or 0 when the progress stopped it or there are no pages (then
// no file is written).
// Throws ERackoraError naming the file when it cannot be written.
int WritePagesPdf(const TPageList& pages, const QString& path, const TPageProgress& progress = {});
