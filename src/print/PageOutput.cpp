// PNG files and PDF documents of a page list.
#include "PageOutput.h"

#include "FileErrorText.h"
#include "PngEncode.h"
#include "PrintText.h"
#include "SafeWriteDevice.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <deque>
#include <utility>

namespace {

ERackoraError CannotWrite(const QString& path, const QString& reason) {
  return ERackoraError(
      TPrintText::tr("\"%1\" konnte nicht geschrieben werden: %2").arg(QDir::toNativeSeparators(path), reason));
}

// Runs `write`; an error that does not name the file yet gets its path in front.
template <typename TWrite>
auto NamingFile(const QString& path, TWrite write) {
  try {
    return write();
  } catch (const ERackoraError& e) {
    if (e.Message().contains(QFileInfo(path).fileName())) throw;
    throw CannotWrite(path, e.Message());
  }
}

bool GoOn(const TPageProgress& progress, int done, int count) { return !progress || progress(done, count); }

}  // namespace

QString PageFileName(const QString& base, int index, int count) {
  const int digits = std::max(2, static_cast<int>(QString::number(count).size()));
  return base + QStringLiteral("_") + ZeroPad(index, digits) + QStringLiteral(".png");
}

QString NumberedPngName(const QString& base, int index, int count) {
  if (count == 1) return base + QStringLiteral(".png");
  return PageFileName(base, index, count);
}

QString PngBaseName(const QString& chosen) {
  static const QStringList known{"png", "jpg", "jpeg", "bmp", "gif", "tif", "tiff", "webp", "pdf"};
  const QString suffix = QFileInfo(chosen).suffix();
  return !suffix.isEmpty() && known.contains(suffix, Qt::CaseInsensitive) ? chosen.chopped(suffix.size() + 1) : chosen;
}

namespace {

struct TEncoded {
  QByteArray Bytes;
  QString Error;  // the reason when Bytes is empty
};

TEncoded EncodePng(const QImage& image) {
  TEncoded encoded;
  encoded.Bytes = EncodePagePng(image, &encoded.Error);
  return encoded;
}

void WriteEncoded(const TEncoded& png, const QString& path) {
  NamingFile(path, [&] {
    if (png.Bytes.isEmpty()) throw CannotWrite(path, GermanFileError(png.Error));
    TSafeWriteDevice file(path);
    file.write(png.Bytes);
    file.Commit();
  });
}

}  // namespace

void WritePagePng(const QImage& image, const QString& path) { WriteEncoded(EncodePng(image), path); }

namespace {
// Pages being encoded on the pool, oldest first. Each job reads its bitmap in place, so a bitmap
// whose file is written can be drawn into again: a fresh 35 MB bitmap per page costs more in
// page faults than drawing it. Waits for every running job before it goes, also on an exception.
class TEncodingQueue {
 public:
  ~TEncodingQueue() {
    for (TJob& job : FJobs) job.Png.waitForFinished();
  }
  int Size() const { return static_cast<int>(FJobs.size()); }

  // A bitmap to draw the next page into, then handed to Encode.
  QImage& NextBitmap() {
    TJob& job = FJobs.emplace_back();  // a deque keeps the other jobs' bitmaps in place
    job.Bitmap = std::exchange(FSpare, QImage());
    return job.Bitmap;
  }
  void Encode() {
    const QImage* bitmap = &FJobs.back().Bitmap;
    FJobs.back().Png = QtConcurrent::run([bitmap] { return EncodePng(*bitmap); });
  }
  TEncoded TakeOldest() {
    TEncoded png = FJobs.front().Png.result();
    FSpare = std::move(FJobs.front().Bitmap);
    FJobs.pop_front();
    return png;
  }

 private:
  struct TJob {
    QImage Bitmap;
    QFuture<TEncoded> Png;
  };
  std::deque<TJob> FJobs;
  QImage FSpare;  // one is enough: each page taken makes room for the next
};
}  // namespace

int WritePagesPng(const TPageSource& sheets, int longSidePx, const std::function<QString(int)>& pathOf,
                  const TPageProgress& progress) {
  // Drawing stays on this thread: the drawing code shares caches.
  return WriteBitmapsPng(
      sheets.Count(), [&](QImage& bitmap, int i) { RenderSheetInto(bitmap, sheets, i, longSidePx); }, pathOf, progress);
}

int WritePagesPng(const TPageList& pages, int widthPx, const std::function<QString(int)>& pathOf,
                  const TPageProgress& progress) {
  return WritePagesPng(TPrintPages(pages), widthPx, pathOf, progress);
}

int WriteBitmapsPng(int count, const TPageBitmap& bitmapOf, const std::function<QString(int)>& pathOf,
                    const TPageProgress& progress) {
  // The encoding, which is most of the work, runs on all cores. Files are written here, in page
  // order, so that a failure or a cancel leaves exactly the pages before it.
  const int parallel = std::max(1, QThread::idealThreadCount());
  TEncodingQueue encoding;
  int drawn = 0;
  for (int written = 0; written < count; ++written) {
    if (!GoOn(progress, written, count)) return written;
    while (drawn < count && encoding.Size() < parallel) {
      bitmapOf(encoding.NextBitmap(), drawn);
      encoding.Encode();
      ++drawn;
    }
    WriteEncoded(encoding.TakeOldest(), pathOf(written));
  }
  GoOn(progress, count, count);
  return count;
}

int WritePagesPdf(const TPageList& pages, const QString& path, const TPageProgress& progress) {
  return WritePagesPdf(TPrintPages(pages), path, progress);
}

int WritePagesPdf(const TPageSource& sheets, const QString& path, const TPageProgress& progress) {
  const int count = sheets.Count();
  if (count == 0) return 0;
  const bool complete = NamingFile(path, [&] {
    TSafeWriteDevice file(path);
    {
      QPdfWriter pdf(&file);
      pdf.setCreator(QStringLiteral("Rackora"));
      pdf.setTitle(sheets.Title());
      pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), sheets.Orientation(), QMarginsF()));
      QPainter painter;
      if (!painter.begin(&pdf)) throw CannotWrite(path, TPrintText::tr("Das PDF-Dokument kann nicht angelegt werden."));
      for (int i = 0; i < count; ++i) {
        if (!GoOn(progress, i, count)) return false;  // the temporary file goes with `file`
        if (i > 0) pdf.newPage();                     // a failed write shows at the device's Commit
        PrepareCanvas(painter);
        sheets.Draw(painter, {0, 0, float(pdf.width()), float(pdf.height())}, i);
      }
      painter.end();
    }
    file.Commit();
    return true;
  });
  if (!complete) return 0;
  GoOn(progress, count, count);
  return count;
}
