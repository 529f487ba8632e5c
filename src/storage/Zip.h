#pragma once
// Thin RAII wrappers over libzip: reading entries with size limits and writing entries in order.

#include <QByteArray>
#include <QString>

#include <deque>
#include <optional>

struct zip;

// Entries larger than this are refused: nothing this program writes comes near it, and it keeps
// a hostile archive from exhausting memory.
constexpr qint64 MaxEntryBytes = 512LL * 1024 * 1024;
// All entries read from one archive together.
constexpr qint64 MaxArchiveReadBytes = 1024LL * 1024 * 1024;
// Spare capacity behind the bytes of every entry read: a parser that reads ahead in wide steps
// (SIMD JSON parsers want 64 bytes) can then take the array without a padded copy.
constexpr qint64 ReadPadding = 64;

class TZipReader {
 public:
  explicit TZipReader(const QString& path);
  ~TZipReader();
  TZipReader(const TZipReader&) = delete;
  TZipReader& operator=(const TZipReader&) = delete;

  // False when the file is missing, empty, unreadable or not a consistent ZIP archive.
  bool IsOpen() const { return FZip != nullptr; }
  // Looks the name up without regard to the case of a to z (the first match counts).
  bool Has(const QString& entry) const;
  // The entry's bytes, with ReadPadding bytes of spare capacity; none when it is absent. Raises
  // ERackoraError for damaged or oversized entries.
  std::optional<QByteArray> Read(const QString& entry, qint64 limit = MaxEntryBytes);

 private:
  QString FPath;
  zip* FZip = nullptr;
  qint64 FBytesRead = 0;
};

// While one lives on a thread, the buffers a TZipReader there reads deflated entries into are kept
// for the next read on the thread, so a worker that reads many files does not take and touch fresh
// memory for each. Meant for worker threads, which free the buffers when they end.
class TZipKeeper {
 public:
  TZipKeeper();
  ~TZipKeeper();
  TZipKeeper(const TZipKeeper&) = delete;
  TZipKeeper& operator=(const TZipKeeper&) = delete;

 private:
  bool FOwner;  // false for one made while another lives on the thread
};

// Gives bytes a TZipReader returned, no longer needed, to this thread's keeper for the next read;
// frees them when no keeper lives here.
void KeepForNextRead(QByteArray&& bytes);

class TZipWriter {
 public:
  // Creates a new archive at path (an existing file of that name is replaced when Close succeeds).
  // Messages name shownName (default: path's file name): the file the user saves, not the
  // temporary one written.
  explicit TZipWriter(const QString& path, const QString& shownName = QString());
  ~TZipWriter();
  TZipWriter(const TZipWriter&) = delete;
  TZipWriter& operator=(const TZipWriter&) = delete;

  enum TMethod { Stored, Deflated };
  // Entries are written in the order they are added. Raises ERackoraError when the entry or all
  // entries together pass what TZipReader reads.
  void Add(const QString& entry, const QByteArray& data, TMethod method);
  void Close();

 private:
  [[noreturn]] void Fail();
  QString FPath;
  QString FShownName;
  zip* FZip = nullptr;
  std::deque<QByteArray> FBuffers;  // libzip reads the data only when the archive is closed
  qint64 FBytesAdded = 0;
};
