// Decoded-image caches of device types and floors, and the intake of front image files.
#include "uDraw.h"

#include "DrawText.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <list>
#include <memory>
#include <mutex>
#include <set>

namespace {

// Bounds what a decoder that cannot scale while decoding (all but JPEG and colour PNG) takes for
// the whole picture: the largest picture taken, in 32 bits per pixel, still fits, so a grey or
// black-and-white scan of an A0 plan is scaled after decoding rather than refused.
constexpr int ImageAllocationLimitMB = static_cast<int>(MaxImagePixels * 4 / (1024 * 1024)) + 1;

QString UnsupportedFormatText() {
  return TDrawText::tr("Das Dateiformat wird nicht unterstützt; möglich sind PNG, JPEG, BMP, GIF, TIFF und WebP.");
}
QString EmptyImageText() { return TDrawText::tr("Das Bild ist leer oder wird nicht unterstützt."); }

QString ReaderErrorText(const QImageReader& reader) {
  switch (reader.error()) {
    case QImageReader::UnsupportedFormatError: return UnsupportedFormatText();
    case QImageReader::InvalidDataError: return TDrawText::tr("Die Bilddaten sind ungültig oder zu groß.");
    case QImageReader::DeviceError: return TDrawText::tr("Die Bilddaten konnten nicht gelesen werden.");
    default: return reader.errorString();
  }
}

// The Qt name of the picture format the first bytes announce, empty for any format the program
// does not take. The reader then asks that format's decoder only: whatever else is installed
// (MNG, ICO, …) never sees the bytes.
QByteArray PictureFormat(const QByteArray& bytes) {
  const auto has = [&](qsizetype offset, QByteArrayView magic) {
    return bytes.size() >= offset && QByteArrayView(bytes).sliced(offset).startsWith(magic);
  };
  if (has(0, "\x89PNG\r\n\x1a\n")) return "png";
  if (has(0, "\xFF\xD8\xFF")) return "jpeg";
  if (has(0, "BM")) return "bmp";
  if (has(0, "GIF87a") || has(0, "GIF89a")) return "gif";
  if (has(0, QByteArrayView("II*\0", 4)) || has(0, QByteArrayView("MM\0*", 4))) return "tiff";
  if (has(0, "RIFF") && has(8, "WEBP")) return "webp";
  return {};
}

// `size` shrunk so that its longer side is `maxSize`: halves to even, at least one pixel so a very
// thin image does not vanish.
QSize ScaledToFit(const QSize& size, int maxSize) {
  const double k = double(maxSize) / std::max(size.width(), size.height());
  return {std::max(1, static_cast<int>(std::nearbyint(size.width() * k))),
          std::max(1, static_cast<int>(std::nearbyint(size.height() * k)))};
}

// A GIF's decoder paints its frames onto a canvas of the "logical screen" its first bytes claim,
// which may be far larger than the frame the reader reports as the picture's size.
QSize GifScreenSize(const QByteArray& format, const QByteArray& bytes) {
  if (format != "gif" || bytes.size() < 10) return {};
  const auto le16 = [&](int at) { return uchar(bytes[at]) | uchar(bytes[at + 1]) << 8; };
  return {le16(6), le16(8)};
}

// GIF is a format for small pictures, never for scans, and its decoder can take 0.1 µs per pixel
// of its canvas (ten seconds for a canvas the general limit would allow), so it gets less: a
// canvas of 8000 × 8000.
constexpr qint64 MaxGifPixels = 64'000'000;

QSize LargerArea(const QSize& a, const QSize& b) {
  if (b.isEmpty() || a.isEmpty()) return a;
  return qint64(b.width()) * b.height() > qint64(a.width()) * a.height() ? b : a;
}

// The size a picture's header claims, checked before any pixel is decoded; empty with `refusal`
// set when the picture is not taken.
QSize CheckedClaim(QImageReader& reader, const QByteArray& format, const QByteArray& bytes, QString& refusal) {
  const QSize claimed = LargerArea(reader.size(), GifScreenSize(format, bytes));  // from the header
  if (claimed.isEmpty()) {
    refusal = reader.error() == QImageReader::UnsupportedFormatError
                  ? UnsupportedFormatText()
                  : TDrawText::tr("Der Bildkopf ist ungültig oder unvollständig.");
    return {};
  }
  const qint64 maxPixels = format == "gif" ? MaxGifPixels : MaxImagePixels;
  if (qint64(claimed.width()) * claimed.height() > maxPixels) {
    refusal = TDrawText::tr("Das Bild ist mit %1 × %2 Pixeln zu groß; möglich sind höchstens %3 Millionen Pixel.")
                  .arg(QString::number(claimed.width()), QString::number(claimed.height()),
                       QString::number(maxPixels / 1'000'000));
    return {};
  }
  return claimed;
}

// The size DecodeImage gives the bytes, read from the header alone; empty for bytes it refuses.
QSize HeaderSize(const QByteArray& bytes, int maxSide) {
  const QByteArray format = PictureFormat(bytes);
  if (format.isEmpty()) return {};
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  reader.setAutoDetectImageFormat(false);
  QString refusal;
  const QSize claimed = CheckedClaim(reader, format, bytes, refusal);
  if (claimed.isEmpty() || std::max(claimed.width(), claimed.height()) <= maxSide) return claimed;
  return ScaledToFit(claimed, maxSide);
}

struct TPicture {
  QImage Image;
  QByteArray Format;    // the Qt format name ("png", "jpeg", …)
  bool Scaled = false;  // smaller than the picture's own pixels
  QString Refusal;      // why it was not decoded; empty on success
};

// Decodes a picture, scaled down to at most maxSide pixels on its longer side. The size its header
// claims is checked before any pixel is decoded: the memory a decoder takes for itself (libjpeg's
// buffers of a progressive JPEG) grows with it and is not bounded by the reader's allocation
// limit, which sees only the image handed back, the scaled one when scaling while decoding.
TPicture ReadPicture(const QByteArray& bytes, int maxSide) {
  TPicture picture;
  picture.Format = PictureFormat(bytes);
  if (picture.Format.isEmpty()) {
    picture.Refusal = UnsupportedFormatText();
    return picture;
  }
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, picture.Format);
  reader.setAutoDetectImageFormat(false);  // that format's decoder or none
  const QSize claimed = CheckedClaim(reader, picture.Format, bytes, picture.Refusal);
  if (claimed.isEmpty()) return picture;
  // Decoders that can (JPEG, colour PNG) decode straight at the smaller size; for the others the reader
  // scales after decoding, so only the kept image is small.
  if (std::max(claimed.width(), claimed.height()) > maxSide) {
    reader.setScaledSize(ScaledToFit(claimed, maxSide));
    picture.Scaled = true;
  }
  // Set once: pictures are decoded on several threads, and the limit is one process-wide value.
  static const bool limitSet = (QImageReader::setAllocationLimit(ImageAllocationLimitMB), true);
  Q_UNUSED(limitSet);
  if (!reader.read(&picture.Image)) {
    picture.Refusal = ReaderErrorText(reader);
    picture.Image = QImage();
    return picture;
  }
  if (std::max(picture.Image.width(), picture.Image.height()) > maxSide) {
    picture.Image = picture.Image.scaled(ScaledToFit(picture.Image.size(), maxSide), Qt::IgnoreAspectRatio,
                                         Qt::SmoothTransformation);
    picture.Scaled = true;
  }
  return picture;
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
  // True when the image was dropped and not decoded again since.
  bool WasDropped(const std::shared_ptr<QImage>& image) {
    const std::lock_guard lock(FMutex);
    return FDropped.count(std::weak_ptr<QImage>(image)) > 0;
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

QImage DecodeImage(const QByteArray& data, int maxSide) { return ReadPicture(data, maxSide).Image; }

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

const QImage* DecodedPlanImage(const TFloor& floor) {
  const std::shared_ptr<QImage>& cache = floor.PlanCache();
  if (!floor.HasPlan() || !cache || cache->isNull()) return nullptr;
  ImageBudget().Touch(cache);
  return cache.get();
}

QSize PlanImageSize(const TFloor& floor) {
  if (!floor.HasPlan()) return {};
  const std::shared_ptr<QImage>& cache = floor.PlanCache();
  if (cache && !cache->isNull()) return cache->size();
  if (cache && !ImageBudget().WasDropped(cache)) return {};  // tried: the bytes do not decode
  return HeaderSize(floor.PlanData(), MaxPlanImageSide);
}

void AdoptPlanImage(const TFloor& floor, const QByteArray& bytes, QImage image) {
  const QByteArray& own = floor.PlanData();
  if (!floor.HasPlan() || !(own.constData() == bytes.constData() || own == bytes)) return;  // bytes changed since
  const std::shared_ptr<QImage>& cache = floor.PlanCache();
  if (!cache) {
    floor.SetPlanCache(std::make_shared<QImage>(std::move(image)));
  } else if (ImageBudget().TakeDropped(cache)) {
    *cache = std::move(image);
  } else {
    return;  // decoded here meanwhile, or known not to decode
  }
  if (!floor.PlanCache()->isNull()) ImageBudget().Add(floor.PlanCache());
}

QString ImageFileFilterText() {
  return TDrawText::tr("Bilder (*.png *.jpg *.jpeg *.bmp *.gif *.tif *.tiff *.webp);;Alle Dateien (*)");
}

QString LoadImageFile(const QString& fileName, int maxSize, QByteArray& data, QString& ext, TImageSubject subject) {
  QFile file(fileName);
  const auto unreadable = [&] {
    return ERackoraError(TDrawText::tr("Die Datei \"%1\" konnte nicht gelesen werden: %2")
                             .arg(QFileInfo(fileName).fileName(), file.errorString()));
  };
  if (!file.open(QIODevice::ReadOnly)) throw unreadable();
  data = file.readAll();
  if (file.error() != QFileDevice::NoError) throw unreadable();
  file.close();
  ext = LowerExtension(QFileInfo(fileName).fileName());
  if (data.isEmpty()) return EmptyImageText();  // an empty file is an empty image, not a decoding error

  const TPicture picture = ReadPicture(data, maxSize > 0 ? maxSize : std::numeric_limits<int>::max());
  if (!picture.Refusal.isEmpty())
    return (subject == TImageSubject::Plan
                ? TDrawText::tr("Das Bild konnte nicht gelesen werden: %1\r\n"
                                "Tipp: PDF-Pläne bitte vorher als PNG oder JPG exportieren.")
                : TDrawText::tr("Das Bild konnte nicht gelesen werden: %1\r\n"
                                "Tipp: PDF-Dateien bitte vorher als PNG oder JPG exportieren."))
        .arg(picture.Refusal);
  if (picture.Image.isNull()) return EmptyImageText();

  // PNG and JPEG files are kept byte for byte when their name says what they hold; everything else
  // (BMP scans included, which are large uncompressed) is stored as PNG.
  const bool ownBytes =
      !picture.Scaled &&
      ((picture.Format == "png" && ext == QStringLiteral(".png")) ||
       (picture.Format == "jpeg" && (ext == QStringLiteral(".jpg") || ext == QStringLiteral(".jpeg"))));
  if (!ownBytes) {
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    QImageWriter writer(&out, "png");
    if (!writer.write(picture.Image))
      throw ERackoraError(
          TDrawText::tr("Das Bild konnte nicht als PNG gespeichert werden: %1").arg(writer.errorString()));
    out.close();
    data = png;
    ext = QStringLiteral(".png");
  }
  return QString();
}
