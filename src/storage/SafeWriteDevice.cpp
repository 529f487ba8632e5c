/*
 * Gathers a writer's output in memory and passes it to the temporary file in larger blocks. Small
 * writes only grow the buffer; once it reaches the threshold it goes out, and Commit sends the
 * rest. The first error stays in FError and makes later writes return -1, so even a writer that
 * ignores results cannot get an incomplete file put in place.
 */
#include "SafeWriteDevice.h"

#include "FileErrorText.h"
#include "StorageText.h"
#include "uModel.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {
constexpr qsizetype BufferBytes = 256 * 1024;

ERackoraError CannotSave(const QString& target, const QString& reason) {
  return ERackoraError(TStorageText::tr("\"%1\" kann nicht gespeichert werden: %2").arg(FileNameOf(target), reason));
}
}  // namespace

TSafeWriteDevice::TSafeWriteDevice(const QString& target) : FTarget(target) {
  FFd = ::open(QFile::encodeName(FTarget.TmpPath()).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (FFd < 0) throw CannotSave(target, GermanErrnoReason(errno));
  FBuffer.reserve(BufferBytes);
  open(QIODevice::WriteOnly);
}

TSafeWriteDevice::~TSafeWriteDevice() {
  if (FFd >= 0) ::close(FFd);
}

void TSafeWriteDevice::Fail(int error) {
  if (FError.isEmpty()) FError = GermanErrnoReason(error);
}

bool TSafeWriteDevice::WriteBuffer() {
  const char* data = FBuffer.constData();
  qsizetype left = FBuffer.size();
  // A write to a nearly full disk stores what fits and says why only at the next try.
  while (left > 0 && FError.isEmpty()) {
    const ssize_t written = ::write(FFd, data, static_cast<size_t>(left));
    if (written < 0 && errno == EINTR) continue;
    // A return of 0 sets no errno, so it is reported as a full disk instead of being retried
    // forever.
    if (written <= 0) {
      Fail(written < 0 ? errno : ENOSPC);
      break;
    }
    data += written;
    left -= written;
  }
  FBuffer.resize(0);  // keeps the capacity
  return FError.isEmpty();
}

qint64 TSafeWriteDevice::writeData(const char* data, qint64 size) {
  if (!FError.isEmpty()) return -1;
  FBuffer.append(data, static_cast<qsizetype>(size));
  // One large write is appended whole, so the buffer can grow well past 256 KiB before it is
  // emptied.
  if (FBuffer.size() >= BufferBytes && !WriteBuffer()) return -1;
  return size;
}

void TSafeWriteDevice::Commit() {
  close();  // the device only: a writer's close() leaves the file open as well
  if (WriteBuffer() && ::fsync(FFd) != 0) Fail(errno);
  // Closed after a failed write or flush too; the -1 then keeps the destructor from closing the
  // descriptor a second time.
  const int closed = ::close(FFd);
  FFd = -1;
  if (closed != 0) Fail(errno);
  if (!FError.isEmpty()) throw CannotSave(FTarget.Target(), FError);
  FTarget.Commit();
}
