#pragma once
// The text context of the drawing's texts: the printed pages' titles, boxes, table headings and
// footers, and the messages of reading images; written in German, shown through the installed
// translation.

#include <QCoreApplication>

struct TDrawText {
  Q_DECLARE_TR_FUNCTIONS(TDrawText)
};
