#pragma once
// The text context of the exchange formats' texts: port-list headings, label texts, the reasons a
// table or definition file is refused; written in German, shown through the installed translation.

#include <QCoreApplication>

struct TExchangeText {
  Q_DECLARE_TR_FUNCTIONS(TExchangeText)
};
