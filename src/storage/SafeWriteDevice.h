#pragma once
// A device over TSafeWrite's temporary file for writers that do not report failed writes
// themselves (QPdfWriter, whose painter ends "successfully" on a full disk): every failure is
// kept with its reason until Commit, which raises it.

#include "SafeWrite.h"

#include <QByteArray>
#include <QIODevice>

class TSafeWriteDevice : public QIODevice {
 public:
  // Creates "<target>.tmp" and opens the device for writing; raises ERackoraError naming the file.
  explicit TSafeWriteDevice(const QString& target);
  ~TSafeWriteDevice() override;

  // Writes what is buffered, flushes it to disk, closes the file and puts it in place. Raises
  // ERackoraError naming the file with the first failure's reason; then the target is unchanged.
  void Commit();
  bool isSequential() const override { return true; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override;

 private:
  // Writes the buffer to the file; false (with the reason kept) when it cannot.
  bool WriteBuffer();
  void Fail(int error);

  TSafeWrite FTarget;
  int FFd = -1;
  QByteArray FBuffer;  // small writes collected into larger ones
  QString FError;      // the first failure's German reason; once set, every write fails
};
