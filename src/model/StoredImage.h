#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QImage;

// An image kept as the bytes of its file with the file's extension, and the decoded picture the
// drawing code caches for it, dropped whenever the bytes change.
class TStoredImage {
 public:
  const QByteArray& Data() const { return FData; }
  const QString& Ext() const { return FExt; }  // lower case with its ".", empty without an image
  bool IsEmpty() const { return FData.isEmpty(); }
  // An empty extension is taken as ".png".
  void Set(const QByteArray& data, const QString& ext) {
    FCache.reset();
    FData = data;
    FExt = ext.isEmpty() ? QStringLiteral(".png") : ext.toLower();
  }
  // The extension alone, as a file names it before its bytes are read.
  void SetExt(const QString& ext) { FExt = ext; }
  void Clear() {
    FCache.reset();
    FData.clear();
    FExt.clear();
  }

  const std::shared_ptr<QImage>& Cache() const { return FCache; }
  void SetCache(std::shared_ptr<QImage> image) const { FCache = std::move(image); }

 private:
  QByteArray FData;
  QString FExt;
  mutable std::shared_ptr<QImage> FCache;
};
