#pragma once
// The text context of the steps' own texts that belong to no command class; written in German,
// shown through the installed translation.

#include <QCoreApplication>

struct TCommandText {
  Q_DECLARE_TR_FUNCTIONS(TCommandText)
};
