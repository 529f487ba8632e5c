/*
 * Puts a caught exception into German: exhausted memory gets a fixed sentence, others quote a
 * shortened what().
 */
#include "ReadFailure.h"

QString ReadFailureText(const std::exception& e) {
  if (dynamic_cast<const std::bad_alloc*>(&e))
    return QStringLiteral("Nicht genug Arbeitsspeicher, um die Datei zu lesen.");
  return QStringLiteral("Die Datei kann nicht gelesen werden (%1).").arg(ElideMiddle(QString::fromLocal8Bit(e.what())));
}
