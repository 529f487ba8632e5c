// Takeover of the previous version's single JSON data file as one site.
#include "Connections.h"
#include "FileErrorText.h"
#include "FileLimits.h"
#include "JsonText.h"
#include "ReadFailure.h"
#include "StorageText.h"
#include "uWorkspace.h"

#include <QFile>

namespace {
constexpr qint64 MaxV1FileBytes = 256LL * 1024 * 1024;

std::unique_ptr<TSite> ReadV1File(const QString& fn) {
  QFile file(fn);
  if (!file.open(QIODevice::ReadOnly))
    throw ERackoraError(
        TStorageText::tr("\"%1\" kann nicht gelesen werden: %2").arg(FileNameOf(fn), GermanFileError(file)));
  const QString notV1 = TStorageText::tr("Die Datei ist keine Kabelbuch-Datei (Version 1).");
  if (file.size() > MaxV1FileBytes) throw ERackoraError(notV1);
  QByteArray text = file.readAll();
  if (text.startsWith("\xEF\xBB\xBF")) text.remove(0, 3);

  const std::optional<TJson> doc = ParseJson(text, QStringLiteral("\"%1\"").arg(FileNameOf(fn)));
  const TJson* project = doc ? JsonObject(*doc, "project") : nullptr;
  if (!project) throw ERackoraError(notV1);
  auto site = std::make_unique<TSite>();
  site->FromJSON(*project);
  // Taken in, it could never be saved.
  if (const QString tooLarge = SiteTooLarge(*site); !tooLarge.isEmpty())
    throw ERackoraError(TStorageText::tr("\"%1\" ist zu groß: %2").arg(FileNameOf(fn), tooLarge));
  site->Id = NewId();
  site->Name = TStorageText::tr("Standort (übernommen)");
  RepairLinks(*site);  // the old format knew no connections: what a file claims is mended as on load
  MarkModified(site.get());
  return site;
}
}  // namespace

std::unique_ptr<TSite> TWorkspace::ImportV1File(const QString& fn) {
  return WithGermanFailures([&] { return ReadV1File(fn); });
}
