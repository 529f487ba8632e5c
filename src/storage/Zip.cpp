#include "Zip.h"
#include "FileErrorText.h"

#include "StorageText.h"
#include "uModel.h"

#include <QFile>
#include <QFileInfo>

#include <libdeflate.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace {
struct TZipErrorText {
  int Code;
  const char* German;
};

// libzip's kinds of error that a user meets; the others are programming errors.
constexpr TZipErrorText ZipErrorTexts[] = {
    {ZIP_ER_CRC, QT_TRANSLATE_NOOP("TStorageText", "Die Daten sind beschädigt (Prüfsumme falsch)")},
    {ZIP_ER_ZLIB, QT_TRANSLATE_NOOP("TStorageText", "Die Daten sind beschädigt")},
    {ZIP_ER_COMPRESSED_DATA, QT_TRANSLATE_NOOP("TStorageText", "Die Daten sind beschädigt")},
    {ZIP_ER_INCONS, QT_TRANSLATE_NOOP("TStorageText", "Das ZIP-Archiv ist beschädigt")},
    {ZIP_ER_NOZIP, QT_TRANSLATE_NOOP("TStorageText", "Die Datei ist kein ZIP-Archiv")},
    {ZIP_ER_EOF, QT_TRANSLATE_NOOP("TStorageText", "Die Datei endet zu früh")},
    {ZIP_ER_MEMORY, QT_TRANSLATE_NOOP("TStorageText", "Nicht genug Arbeitsspeicher")},
    {ZIP_ER_COMPNOTSUPP, QT_TRANSLATE_NOOP("TStorageText", "Das Komprimierungsverfahren wird nicht unterstützt")},
    {ZIP_ER_ENCRNOTSUPP, QT_TRANSLATE_NOOP("TStorageText", "Die Datei ist verschlüsselt")},
    {ZIP_ER_NOPASSWD, QT_TRANSLATE_NOOP("TStorageText", "Die Datei ist verschlüsselt")},
    {ZIP_ER_WRONGPASSWD, QT_TRANSLATE_NOOP("TStorageText", "Die Datei ist verschlüsselt")},
    {ZIP_ER_MULTIDISK, QT_TRANSLATE_NOOP("TStorageText", "Mehrteilige ZIP-Archive werden nicht unterstützt")},
    {ZIP_ER_READ, QT_TRANSLATE_NOOP("TStorageText", "Lesefehler")},
    {ZIP_ER_WRITE, QT_TRANSLATE_NOOP("TStorageText", "Schreibfehler")},
    {ZIP_ER_SEEK, QT_TRANSLATE_NOOP("TStorageText", "Lesefehler")},
    {ZIP_ER_TMPOPEN, QT_TRANSLATE_NOOP("TStorageText", "Die temporäre Datei kann nicht angelegt werden")},
    {ZIP_ER_RENAME, QT_TRANSLATE_NOOP("TStorageText", "Die temporäre Datei kann nicht umbenannt werden")},
    {ZIP_ER_CLOSE, QT_TRANSLATE_NOOP("TStorageText", "Die Datei kann nicht abgeschlossen werden")},
    {ZIP_ER_OPEN, QT_TRANSLATE_NOOP("TStorageText", "Die Datei kann nicht geöffnet werden")},
};

// The reason of a libzip error, in the program's language: the system's reason when it is one we name (no space,
// read-only, …), else libzip's kind of error; libzip's English text only as a detail of a kind we
// do not name.
QString ZipErrorText(zip_error_t* error) {
  if (zip_error_system_type(error) == ZIP_ET_SYS) {
    const QString system = GermanErrnoText(zip_error_code_system(error));
    if (!system.isEmpty()) return system;
  }
  const int code = zip_error_code_zip(error);
  for (const TZipErrorText& t : ZipErrorTexts)
    if (t.Code == code) return TStorageText::tr(t.German);
  return TStorageText::tr("Fehler beim Verarbeiten des ZIP-Archivs (%1)")
      .arg(QString::fromLocal8Bit(zip_error_strerror(error)));
}

// The most bytes an entry's compressed data can expand to when its method bounds that: stored
// data as it is, deflate at most about 1032:1. Other methods expand further; they start smaller.
zip_int64_t PlausibleSize(const zip_stat_t& st) {
  constexpr zip_int64_t start = 4 * 1024 * 1024;
  if (!(st.valid & ZIP_STAT_COMP_SIZE) || !(st.valid & ZIP_STAT_COMP_METHOD)) return start;
  const auto packed = static_cast<zip_int64_t>(std::min<zip_uint64_t>(st.comp_size, MaxArchiveReadBytes));
  if (st.comp_method == ZIP_CM_STORE) return std::max<zip_int64_t>(packed, 1);
  if (st.comp_method == ZIP_CM_DEFLATE) return std::max(packed * 1032 + 1024, start);
  return start;
}

// A deflated entry whose sizes and checksum are known, unencrypted, and not claiming more than its
// compressed bytes can hold.
bool IsWholeDeflate(const zip_stat_t& st) {
  constexpr zip_uint64_t needed =
      ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC | ZIP_STAT_ENCRYPTION_METHOD;
  return (st.valid & needed) == needed && st.comp_method == ZIP_CM_DEFLATE && st.encryption_method == ZIP_EM_NONE &&
         st.comp_size <= MaxArchiveReadBytes && static_cast<zip_int64_t>(st.size) <= PlausibleSize(st);
}

using TZipFile = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

// What a TZipKeeper keeps on its thread for the next read there.
struct TKeptBuffers {
  QByteArray Inflated;
  std::vector<char> Packed;
};
thread_local TKeptBuffers* Kept = nullptr;

// Exactly `size` bytes from the file, and then its end; false when it ends early or goes on.
bool ReadExactly(zip_file_t* file, char* into, zip_int64_t size) {
  zip_int64_t got = 0;
  while (got < size) {
    const zip_int64_t n = zip_fread(file, into + got, size - got);
    if (n <= 0) return false;
    got += n;
  }
  char extra;
  return zip_fread(file, &extra, 1) == 0;
}

// Reads the compressed bytes and inflates them in one go into a buffer of the declared size,
// checking the CRC over it: libdeflate does both several times faster than zlib's stream, and
// this is most of the work of opening a large site.
template <typename Damaged>
QByteArray InflateWhole(zip_t* archive, zip_uint64_t index, const zip_stat_t& st, const Damaged& damaged) {
  const TZipFile file(zip_fopen_index(archive, index, ZIP_FL_COMPRESSED), zip_fclose);
  if (!file) throw damaged(ZipErrorText(zip_get_error(archive)));
  std::vector<char> ownPacked;
  std::vector<char>& packed = Kept ? Kept->Packed : ownPacked;
  packed.resize(static_cast<std::size_t>(st.comp_size));
  if (!ReadExactly(file.get(), packed.data(), static_cast<zip_int64_t>(packed.size()))) {
    const bool libzipFailed = zip_error_code_zip(zip_file_get_error(file.get())) != ZIP_ER_OK;
    throw damaged(libzipFailed ? ZipErrorText(zip_file_get_error(file.get())) : TStorageText::tr("Größe stimmt nicht"));
  }
  const auto declared = static_cast<qsizetype>(st.size);
  QByteArray data;
  if (Kept && Kept->Inflated.capacity() >= declared + ReadPadding) data = std::exchange(Kept->Inflated, QByteArray());
  data.reserve(declared + ReadPadding);
  data.resize(declared);
  const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
  if (!inflater) throw std::bad_alloc();
  std::size_t got = 0;
  switch (libdeflate_deflate_decompress(inflater.get(), packed.data(), packed.size(), data.data(),
                                        static_cast<std::size_t>(declared), &got)) {
    case LIBDEFLATE_SUCCESS:
      if (got != static_cast<std::size_t>(declared)) throw damaged(TStorageText::tr("Größe stimmt nicht"));
      break;
    case LIBDEFLATE_INSUFFICIENT_SPACE: throw damaged(TStorageText::tr("Größe stimmt nicht"));
    default: throw damaged(TStorageText::tr("Die Daten sind beschädigt"));
  }
  if (libdeflate_crc32(0, data.constData(), data.size()) != st.crc)
    throw damaged(TStorageText::tr("Die Daten sind beschädigt (Prüfsumme falsch)"));
  return data;
}
}  // namespace

TZipKeeper::TZipKeeper() : FOwner(Kept == nullptr) {
  if (FOwner) Kept = new TKeptBuffers;
}

TZipKeeper::~TZipKeeper() {
  if (!FOwner) return;
  delete Kept;
  Kept = nullptr;
}

void KeepForNextRead(QByteArray&& bytes) {
  QByteArray given = std::move(bytes);  // freed here unless kept, not when the caller's copy goes
  if (Kept && given.isDetached()) Kept->Inflated = std::move(given);
}

TZipReader::TZipReader(const QString& path) : FPath(path) {
  // libzip treats an empty file as an empty archive; it is no archive of ours.
  if (QFileInfo(path).size() == 0) return;
  int code = 0;
  FZip = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
}

TZipReader::~TZipReader() {
  if (FZip) zip_discard(FZip);
}

bool TZipReader::Has(const QString& entry) const {
  return FZip && zip_name_locate(FZip, entry.toUtf8().constData(), ZIP_FL_NOCASE) >= 0;
}

std::optional<QByteArray> TZipReader::Read(const QString& entry, qint64 limit) {
  if (!FZip) return std::nullopt;
  const zip_int64_t index = zip_name_locate(FZip, entry.toUtf8().constData(), ZIP_FL_NOCASE);
  if (index < 0) return std::nullopt;

  const auto damaged = [&](const QString& reason) {
    return ERackoraError(TStorageText::tr("\"%1\" ist beschädigt: Eintrag \"%2\" kann nicht gelesen werden (%3).")
                             .arg(FileNameOf(FPath), entry, reason));
  };
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(FZip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
    throw damaged(ZipErrorText(zip_get_error(FZip)));
  if (st.size > static_cast<zip_uint64_t>(limit) || FBytesRead + static_cast<qint64>(st.size) > MaxArchiveReadBytes)
    throw ERackoraError(
        TStorageText::tr("\"%1\" ist beschädigt: Eintrag \"%2\" ist zu groß.").arg(FileNameOf(FPath), entry));

  if (IsWholeDeflate(st)) {
    QByteArray data = InflateWhole(FZip, index, st, damaged);
    FBytesRead += data.size();
    return data;
  }

  // Closed on every way out, including an allocation that fails.
  const TZipFile file(zip_fopen_index(FZip, index, 0), zip_fclose);
  if (!file) throw damaged(ZipErrorText(zip_get_error(FZip)));
  // One allocation of the final size for what the header declares, checked above against the
  // limits. A lying header must not make us reserve far more than the data can hold, so the start
  // is also bounded by what the compressed bytes can expand to; beyond that the buffer doubles.
  const zip_int64_t declared = static_cast<zip_int64_t>(st.size);
  zip_int64_t capacity = std::min(declared, PlausibleSize(st));
  QByteArray data;
  data.reserve(capacity + ReadPadding);
  zip_int64_t got = 0;
  while (got < declared) {
    if (got == capacity) {
      capacity = std::min(declared, 2 * capacity);
      data.reserve(capacity + ReadPadding);
    }
    data.resize(capacity);
    const zip_int64_t n = zip_fread(file.get(), data.data() + got, capacity - got);
    if (n <= 0) break;
    got += n;
  }
  data.resize(got);
  // Reading one byte past the declared size must give end of data; libzip checks the CRC there.
  char extra;
  const zip_int64_t tail = got == declared ? zip_fread(file.get(), &extra, 1) : -1;
  // Data that ends early without a libzip error means the header claimed more than there is.
  const bool libzipFailed = zip_error_code_zip(zip_file_get_error(file.get())) != ZIP_ER_OK;
  const QString reason =
      libzipFailed ? ZipErrorText(zip_file_get_error(file.get())) : TStorageText::tr("Größe stimmt nicht");
  if (got != declared || tail != 0) throw damaged(tail > 0 ? TStorageText::tr("Größe stimmt nicht") : reason);
  FBytesRead += got;
  return data;
}

TZipWriter::TZipWriter(const QString& path, const QString& shownName)
    : FPath(path), FShownName(shownName.isEmpty() ? FileNameOf(path) : shownName) {
  int code = 0;
  FZip = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!FZip) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = ZipErrorText(&error);
    zip_error_fini(&error);
    throw ERackoraError(TStorageText::tr("\"%1\" kann nicht gespeichert werden: %2").arg(FShownName, text));
  }
}

TZipWriter::~TZipWriter() {
  if (FZip) zip_discard(FZip);
}

void TZipWriter::Fail() {
  const QString text = ZipErrorText(zip_get_error(FZip));
  throw ERackoraError(TStorageText::tr("\"%1\" kann nicht gespeichert werden: %2").arg(FShownName, text));
}

void TZipWriter::Add(const QString& entry, const QByteArray& data, TMethod method) {
  // The reader's limits, so no archive is written that would be refused when read back.
  FBytesAdded += data.size();
  if (data.size() > MaxEntryBytes || FBytesAdded > MaxArchiveReadBytes)
    throw ERackoraError(
        TStorageText::tr("\"%1\" kann nicht gespeichert werden: Die Daten wären größer als die %2 MB, die "
                         "eine Datei höchstens enthalten darf (ein einzelnes Bild höchstens %3 MB). Tipp: "
                         "Grundrisse und Frontbilder mit weniger Pixeln oder als JPG laden.")
            .arg(FShownName, ShownCount(MaxArchiveReadBytes / (1024 * 1024)),
                 ShownCount(MaxEntryBytes / (1024 * 1024))));
  const QByteArray& kept = FBuffers.emplace_back(data);
  zip_source_t* source = zip_source_buffer(FZip, kept.constData(), kept.size(), 0);
  if (!source) Fail();
  const zip_int64_t index = zip_file_add(FZip, entry.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
  if (index < 0) {
    zip_source_free(source);
    Fail();
  }
  if (zip_set_file_compression(FZip, index, method == Stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0) != 0) Fail();
}

void TZipWriter::Close() {
  if (zip_close(FZip) != 0) Fail();
  FZip = nullptr;
  FBuffers.clear();
}
