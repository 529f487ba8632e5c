// Decoded-image caches of device types and floors, and the intake of front image files.
#include "uDraw.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Large enough for a 8000 × 8000 scan in 32 bits per pixel; refuses decompression bombs.
constexpr int ImageAllocationLimitMB = 256;

QString ReaderErrorText(const QImageReader& reader) {
  switch (reader.error()) {
    case QImageReader::UnsupportedFormatError: return QStringLiteral("Das Dateiformat wird nicht unterstützt.");
    case QImageReader::InvalidDataError: return QStringLiteral("Die Bilddaten sind ungültig oder zu groß.");
    case QImageReader::DeviceError: return QStringLiteral("Die Bilddaten konnten nicht gelesen werden.");
    default: return reader.errorString();
  }
}

// Reads bytes into image; on failure returns false and leaves the reader's error for the caller.
// `size` shrunk so that its longer side is `maxSize`: halves to even, at least one pixel so a very
// thin image does not vanish.
QSize ScaledToFit(const QSize& size, int maxSize) {
  const double k = double(maxSize) / std::max(size.width(), size.height());
  return {std::max(1, static_cast<int>(std::nearbyint(size.width() * k))),
          std::max(1, static_cast<int>(std::nearbyint(size.height() * k)))};
}

bool ReadImage(QImageReader& reader, QImage& image) {
  reader.setAllocationLimit(ImageAllocationLimitMB);
  return reader.read(&image);
}

// One decode per change of the bytes: the model drops the cache whenever they change, so an
// empty cached image means "tried, not decodable".
const QImage* CachedImage(bool hasBytes, const QByteArray& bytes, const std::shared_ptr<QImage>& cache,
                          const std::function<void(std::shared_ptr<QImage>)>& store) {
  if (!hasBytes) return nullptr;
  if (!cache) {
    store(std::make_shared<QImage>(DecodeImage(bytes)));
    return cache && !cache->isNull() ? cache.get() : nullptr;
  }
  return cache->isNull() ? nullptr : cache.get();
}

}  // namespace

QImage DecodeImage(const QByteArray& data) {
  if (data.isEmpty()) return {};
  QBuffer buffer;
  buffer.setData(data);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&buffer);
  QImage image;
  if (!ReadImage(reader, image) || image.width() <= 0 || image.height() <= 0) return {};
  return image;
}

const QImage* TypeImage(const TDeviceType* type) {
  if (!type) return nullptr;
  return CachedImage(type->HasImage(), type->ImageData(), type->ImageCache(),
                     [type](std::shared_ptr<QImage> image) { type->SetImageCache(std::move(image)); });
}

const QImage* PanelImage(const TPatchPanel& panel) {
  if (panel.TypeId.isEmpty()) return nullptr;
  return TypeImage(panel.DeviceType());
}

const QImage* PlanImage(const TFloor& floor) {
  return CachedImage(floor.HasPlan(), floor.PlanData(), floor.PlanCache(),
                     [&floor](std::shared_ptr<QImage> image) { floor.SetPlanCache(std::move(image)); });
}

QString LoadImageFile(const QString& fileName, int maxSize, QByteArray& data, QString& ext) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    throw ERackoraError(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden: %2")
                            .arg(QFileInfo(fileName).fileName(), file.errorString()));
  data = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw ERackoraError(QStringLiteral("Die Datei \"%1\" konnte nicht gelesen werden: %2")
                            .arg(QFileInfo(fileName).fileName(), file.errorString()));
  file.close();
  ext = LowerExtension(QFileInfo(fileName).fileName());

  QImage image;
  bool scaledWhileDecoding = false;
  if (!data.isEmpty()) {  // an empty file is an empty image, not a decoding error
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // A decoder that can scale while decoding (JPEG) reads a huge photo straight at the size
    // that is kept, so it stays within the memory limit; the others are scaled after reading.
    const QSize full = reader.size();
    if (maxSize > 0 && full.isValid() && std::max(full.width(), full.height()) > maxSize &&
        reader.supportsOption(QImageIOHandler::ScaledSize)) {
      reader.setScaledSize(ScaledToFit(full, maxSize));
      scaledWhileDecoding = true;
    }
    if (!ReadImage(reader, image))
      return QStringLiteral("Das Bild konnte nicht gelesen werden: ") + ReaderErrorText(reader) +
             QStringLiteral("\r\nTipp: PDF-Dateien bitte vorher als PNG oder JPG exportieren.");
  }
  if (image.isNull() || image.width() <= 0 || image.height() <= 0)
    return QStringLiteral("Das Bild ist leer oder wird nicht unterstützt.");

  if (scaledWhileDecoding) ext.clear();  // not the file's bytes any more
  if (maxSize > 0 && std::max(image.width(), image.height()) > maxSize) {
    image = image.scaled(ScaledToFit(image.size(), maxSize), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    ext.clear();
  } else if (!ext.isEmpty()) {
    static const QStringList stored = {QStringLiteral(".png"), QStringLiteral(".jpg"), QStringLiteral(".jpeg"),
                                       QStringLiteral(".bmp")};
    if (!stored.contains(ext)) ext.clear();
  }

  if (ext.isEmpty()) {
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "png");
    if (!writer.write(image))
      throw ERackoraError(QStringLiteral("Das Bild konnte nicht als PNG gespeichert werden: ") + writer.errorString());
    out.close();
    data = png;
    ext = QStringLiteral(".png");
  }
  return QString();
}
