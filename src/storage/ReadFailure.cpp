/*
 * Picks the German message by the exception's dynamic type.
 */
#include "ReadFailure.h"

#include "StorageText.h"

QString ReadFailureText(const std::exception& e) {
  // The cast also matches derived classes such as std::bad_array_new_length.
  if (dynamic_cast<const std::bad_alloc*>(&e))
    return TStorageText::tr("Nicht genug Arbeitsspeicher, um die Datei zu lesen.");
  return TStorageText::tr("Die Datei kann nicht gelesen werden (%1).")
      .arg(ElideMiddle(QString::fromLocal8Bit(e.what())));
}
