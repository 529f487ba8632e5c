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
#include <list>
#include <memory>
#include <mutex>
#include <set>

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

// The decoded images the floors and types keep, least recently used first. An image dropped to
// stay within MaxCachedImageBytes is emptied in place (its owner and any pointer to it stay valid)
// and remembered as dropped, so the next use decodes it again instead of taking it for undecodable.
class TImageBudget {
 public:
  // Counts a freshly decoded image and drops the oldest others while the total is too large.
  void Add(const std::shared_ptr<QImage>& image) {
    const std::lock_guard lock(FMutex);
    ForgetFreed();
    FRecent.push_back({image, image->sizeInBytes()});
    FTotal += image->sizeInBytes();
    while (FTotal > MaxCachedImageBytes && FRecent.size() > 1) {
      const TEntry oldest = FRecent.front();
      FRecent.pop_front();
      FTotal -= oldest.Bytes;
      if (const auto alive = oldest.Image.lock()) {
        *alive = QImage();
        FDropped.insert(oldest.Image);
      }
    }
  }
  // Marks the image as just used.
  void Touch(const std::shared_ptr<QImage>& image) {
    const std::lock_guard lock(FMutex);
    const auto it = std::find_if(FRecent.begin(), FRecent.end(), [&](const TEntry& e) { return Same(e.Image, image); });
    if (it != FRecent.end()) FRecent.splice(FRecent.end(), FRecent, it);
  }
  // True (once) when the image was dropped and must be decoded again.
  bool TakeDropped(const std::shared_ptr<QImage>& image) {
    const std::lock_guard lock(FMutex);
    return FDropped.erase(std::weak_ptr<QImage>(image)) > 0;
  }
  qint64 Total() {
    const std::lock_guard lock(FMutex);
    ForgetFreed();
    return FTotal;
  }

 private:
  struct TEntry {
    std::weak_ptr<QImage> Image;
    qint64 Bytes;
  };
  static bool Same(const std::weak_ptr<QImage>& a, const std::shared_ptr<QImage>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
  }
  // Images whose owner let go of them (bytes changed, element deleted) count no longer.
  void ForgetFreed() {
    for (auto it = FRecent.begin(); it != FRecent.end();)
      if (it->Image.expired()) {
        FTotal -= it->Bytes;
        it = FRecent.erase(it);
      } else {
        ++it;
      }
    std::erase_if(FDropped, [](const std::weak_ptr<QImage>& w) { return w.expired(); });
  }

  std::mutex FMutex;
  std::list<TEntry> FRecent;
  std::set<std::weak_ptr<QImage>, std::owner_less<>> FDropped;
  qint64 FTotal = 0;
};

TImageBudget& ImageBudget() {
  static TImageBudget budget;
  return budget;
}

// One decode per change of the bytes: the model drops the cache whenever they change, so an
// empty cached image means "tried, not decodable" unless the budget dropped it.
const QImage* CachedImage(bool hasBytes, const QByteArray& bytes, int maxSide, const std::shared_ptr<QImage>& cache,
                          const std::function<void(std::shared_ptr<QImage>)>& store) {
  if (!hasBytes) return nullptr;
  if (!cache) {
    store(std::make_shared<QImage>(DecodeImage(bytes, maxSide)));
  } else if (ImageBudget().TakeDropped(cache)) {
    *cache = DecodeImage(bytes, maxSide);
  } else {
    if (cache->isNull()) return nullptr;
    ImageBudget().Touch(cache);
    return cache.get();
  }
  if (cache->isNull()) return nullptr;
  ImageBudget().Add(cache);
  return cache.get();
}

}  // namespace

QImage DecodeImage(const QByteArray& data, int maxSide) {
  if (data.isEmpty()) return {};
  QBuffer buffer;
  buffer.setData(data);
  if (!buffer.open(QIODevice::ReadOnly)) return {};
  QImageReader reader(&buffer);
  // Decoders that can (JPEG) decode straight at the smaller size; for the others the reader
  // scales after decoding, so only the kept image is small.
  const QSize full = reader.size();
  if (full.isValid() && std::max(full.width(), full.height()) > maxSide) reader.setScaledSize(ScaledToFit(full, maxSide));
  QImage image;
  if (!ReadImage(reader, image) || image.width() <= 0 || image.height() <= 0) return {};
  if (std::max(image.width(), image.height()) > maxSide)
    image = image.scaled(ScaledToFit(image.size(), maxSide), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return image;
}

qint64 CachedImageBytes() { return ImageBudget().Total(); }

const QImage* TypeImage(const TDeviceType* type) {
  if (!type) return nullptr;
  return CachedImage(type->HasImage(), type->ImageData(), MaxFrontImageSide, type->ImageCache(),
                     [type](std::shared_ptr<QImage> image) { type->SetImageCache(std::move(image)); });
}

const QImage* PanelImage(const TPatchPanel& panel) {
  if (panel.TypeId.isEmpty()) return nullptr;
  return TypeImage(panel.DeviceType());
}

const QImage* PlanImage(const TFloor& floor) {
  return CachedImage(floor.HasPlan(), floor.PlanData(), MaxPlanImageSide, floor.PlanCache(),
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
