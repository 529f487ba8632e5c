// PNG files and PDF documents of a page list.
#include "PageOutput.h"

#include "FileErrorText.h"
#include "SafeWrite.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>

namespace {

ERackoraError CannotWrite(const QString& path, const QString& germanReason) {
  return ERackoraError(QStringLiteral("\"%1\" konnte nicht geschrieben werden: %2")
                           .arg(QDir::toNativeSeparators(path), germanReason));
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

QString NumberedPngName(const QString& base, int index, int count) {
  if (count == 1) return base + QStringLiteral(".png");
  return base + QStringLiteral("_") + ZeroPad(index, 2) + QStringLiteral(".png");
}

void WritePagePng(const QImage& image, const QString& path) {
  NamingFile(path, [&] {
    TSafeWrite file(path);
    QImageWriter writer(file.TmpPath(), "png");
    if (!writer.write(image)) throw CannotWrite(path, GermanFileError(writer.errorString()));
    file.Commit();
  });
}

int WritePagesPng(const TPageList& pages, int widthPx, const std::function<QString(int)>& pathOf,
                  const TPageProgress& progress) {
  const int count = static_cast<int>(pages.size());
  QImage bitmap;
  for (int i = 0; i < count; ++i) {
    if (!GoOn(progress, i, count)) return i;
    RenderPageInto(bitmap, pages[i], i + 1, count, widthPx);
    WritePagePng(bitmap, pathOf(i));
  }
  GoOn(progress, count, count);
  return count;
}

int WritePagesPdf(const TPageList& pages, const QString& path, const TPageProgress& progress) {
  const int count = static_cast<int>(pages.size());
  if (count == 0) return 0;
  const bool complete = NamingFile(path, [&] {
    TSafeWrite target(path);
    QFile file(target.TmpPath());
    if (!file.open(QIODevice::WriteOnly)) throw CannotWrite(path, GermanFileError(file));
    {
      QPdfWriter pdf(&file);
      pdf.setCreator(QStringLiteral("Rackora"));
      pdf.setTitle(PageTitle(pages[0]));
      pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
      QPainter painter;
      if (!painter.begin(&pdf)) throw CannotWrite(path, GermanFileError(file));
      for (int i = 0; i < count; ++i) {
        if (!GoOn(progress, i, count)) return false;  // the temporary file goes with `target`
        if (i > 0 && !pdf.newPage()) throw CannotWrite(path, GermanFileError(file));
        PrepareCanvas(painter);
        DrawPage(painter, {0, 0, float(pdf.width()), float(pdf.height())}, pages[i], i + 1, count);
      }
      painter.end();
    }
    if (!file.flush() || file.error() != QFileDevice::NoError) throw CannotWrite(path, GermanFileError(file));
    file.close();
    target.Commit();
    return true;
  });
  if (!complete) return 0;
  GoOn(progress, count, count);
  return count;
}
