#pragma once
// Writing a file safely: everything goes to "<name>.tmp" first, which replaces the target in one
// atomic rename only when complete and flushed to disk.

#include <QString>

// Creates the target's folder when missing, removes a stale "<target>.tmp" and returns that name.
QString BeginSafeWrite(const QString& target);
// Flushes the finished temporary file to disk and renames it over the target.
void CommitSafeWrite(const QString& tmp, const QString& target);
// Atomic rename that replaces an existing target; raises ERackoraError on failure.
void ReplaceFile(const QString& from, const QString& to);
// True when both paths name the same existing file (on a case-insensitive file system
// Hauptsitz.kbsite and hauptsitz.kbsite do).
bool SameFile(const QString& a, const QString& b);
