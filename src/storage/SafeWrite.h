#pragma once
// Writing a file safely: everything goes to "<name>.tmp" first, which replaces the target in one
// atomic rename only when complete and flushed to disk. A name so long that libzip's own
// temporary name ("<name>.tmp.XXXXXX") would pass the file system's limit gets a shorter one.

#include <QString>

// A target that is a symbolic link is written through: the file it names is replaced, the link
// stays. The replacing file takes the replaced one's permissions and group.
//
// Owns "<target>.tmp" from construction to Commit: the caller writes the file TmpPath() names,
// then calls Commit(). Leaving the scope without Commit (an error, an exception) removes the
// temporary file, so the target stays exactly as it was.
class TSafeWrite {
 public:
  // Creates the target's folder when missing and removes a stale "<target>.tmp" (raises
  // ERackoraError when either fails) and libzip's leftovers "<target>.tmp.XXXXXX" of a save that
  // was killed.
  explicit TSafeWrite(const QString& target);
  ~TSafeWrite();
  TSafeWrite(const TSafeWrite&) = delete;
  TSafeWrite& operator=(const TSafeWrite&) = delete;

  const QString& TmpPath() const { return FTmp; }
  const QString& Target() const { return FTarget; }
  // Flushes the finished temporary file to disk and renames it over the target.
  void Commit();

 private:
  QString FTarget;
  QString FTmp;
  bool FCommitted = false;
};

// Atomic rename that replaces an existing target; raises ERackoraError on failure.
void ReplaceFile(const QString& from, const QString& to);
// The longest file name, in bytes, that the folder's file system takes (255 where it cannot tell).
int FileNameMaxBytes(const QString& folder);
// "<file><ending>" beside the file, its name cut between characters where both together would
// pass the file system's limit.
QString NameBeside(const QString& path, const QString& ending);
// The same, or with "-2", "-3", … after the ending when that is taken.
QString FreeNameBeside(const QString& path, const QString& ending);
// True when both paths name the same existing file (on a case-insensitive file system
// Hauptsitz.kbsite and hauptsitz.kbsite do).
bool SameFile(const QString& a, const QString& b);
