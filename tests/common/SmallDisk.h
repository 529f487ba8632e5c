#pragma once
// A small tmpfs on a folder of the test, as a disk that runs full. Only root may mount one; a
// test skips when it cannot.

#include <QString>

#include <cstdint>

class TSmallDisk {
 public:
  // Creates `folder` and mounts a tmpfs of `size` (as mount takes it: "600k") on it.
  TSmallDisk(const QString& folder, const char* size);
  ~TSmallDisk();
  TSmallDisk(const TSmallDisk&) = delete;
  TSmallDisk& operator=(const TSmallDisk&) = delete;

  bool Mounted() const { return FMounted; }
  QString Path(const QString& name) const;
  // Writes a filler file that leaves about `freeBytes` (0: nothing) of the disk free.
  void Fill(std::int64_t freeBytes = 0) const;
  // Remounts the disk read-only; false when that fails.
  bool MakeReadOnly() const;

 private:
  QString FFolder;
  bool FMounted = false;
};
