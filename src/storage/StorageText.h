#pragma once
// The text context of the storage's texts: the reasons a file cannot be read or written, the names
// the program gives, the notes of loading a data folder; written in German, shown through the
// installed translation.

#include <QCoreApplication>

struct TStorageText {
  Q_DECLARE_TR_FUNCTIONS(TStorageText)
};
