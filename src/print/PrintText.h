#pragma once
// The text context of the page output's texts: page numbers, file names and the messages of
// writing pages; written in German, shown through the installed translation.

#include <QCoreApplication>

struct TPrintText {
  Q_DECLARE_TR_FUNCTIONS(TPrintText)
};
