#pragma once
// A lock file in the data folder while a program has it open, so a second program (another
// instance, or a colleague on a shared folder) can warn that saves may collide.

#include <QString>

#include <memory>

class QLockFile;

class TFolderLock {
 public:
  static const QString FileName;  // ".rackora.lock"; no site file pattern matches it

  TFolderLock();
  ~TFolderLock();  // releases the lock
  TFolderLock(const TFolderLock&) = delete;
  TFolderLock& operator=(const TFolderLock&) = delete;

  // Takes the lock of `folder`, giving up one held before. A lock left by a program that no
  // longer runs on this computer is taken over. False when another program holds it (Holder()
  // names it) or when no lock file can be written there (Holder() is then empty). Something other
  // than a small regular file at the lock's path (a FIFO, a link, a device) counts as the lock of an
  // unknown program and is not opened.
  bool Acquire(const QString& folder);
  void Release();
  bool IsHeld() const;
  // Who holds the lock that the last Acquire could not take, e.g.
  // "Benutzer anna auf Rechner pc-07 (Prozess 4711)".
  const QString& Holder() const { return FHolder; }

 private:
  std::unique_ptr<QLockFile> FLock;
  QString FHolder;
};
