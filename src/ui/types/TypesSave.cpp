/*
 * Merges, asks, saves and reports, in that order. TakeOtherTypes runs first, so a conflict is
 * known before SaveTypes writes anything; refusing the question ends the function with nothing
 * saved.
 */
#include "TypesSave.h"

#include "uDialogs.h"
#include "uWorkspace.h"

#include <QCoreApplication>
#include <QFileInfo>

// The context of the texts about saving the device types.
struct TTypesSaveText {
  Q_DECLARE_TR_FUNCTIONS(TTypesSaveText)
};

namespace {
constexpr int MaxNamesShown = 10;

// Quotes at most MaxNamesShown names: 12 names give ten in quotes and "und 2 weitere".
QString NameList(const QStringList& names) {
  QStringList quoted;
  for (const QString& name : names.mid(0, MaxNamesShown)) quoted << "\"" + name + "\"";
  QString text = quoted.join(QStringLiteral(", "));
  if (names.size() > MaxNamesShown)
    text += " " + TTypesSaveText::tr("und %1 weitere").arg(names.size() - MaxNamesShown);
  return text;
}
}  // namespace

bool SaveTypesAsking(TWorkspace& ws, TDialogs& dialogs) {
  const TWorkspace::TOtherTypes other = ws.TakeOtherTypes();
  if (!other.Taken.isEmpty()) {
    // The types taken in change the library, so it is put in order again even if the save is then
    // refused.
    TypeLibrary().Sort();
    dialogs.ShowMessage(
        TTypesSaveText::tr("Ein anderes Programm hat Gerätetypen angelegt oder geändert; sie wurden übernommen: %1")
            .arg(NameList(other.Taken)));
  }
  if (!other.Conflicts.isEmpty() &&
      !dialogs.Confirm(
          TTypesSaveText::tr("Die Datei \"%1\" wurde seit dem Laden von außerhalb geändert (Gerätetypen %2). "
                             "Trotzdem überschreiben?")
              .arg(TypesFileName, NameList(other.Conflicts))))
    return false;
  // The result is the path of the damaged file kept aside, or empty when there was none.
  const QString kept = ws.SaveTypes();
  if (!kept.isEmpty())
    dialogs.ShowMessage(
        TypesFileName + ": " +
        TTypesSaveText::tr("Die beschädigte Datei wurde als \"%1\" aufbewahrt.").arg(QFileInfo(kept).fileName()));
  return true;
}
