#pragma once
// The data folder in memory: the project root with one site per site file, and the library.

#include "uModel.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

extern const QString TypesFileName;  // "Gerätetypen.kbtypes"

// "<folder>/<site name>.kbsite", or "<site name> (<variant>).kbsite" from variant 2 on, with the
// characters file names cannot hold replaced, and the name cut between characters where it would
// pass what the folder's file system takes.
QString SiteFileName(const QString& folder, const QString& siteName, int variant = 1);

class TWorkspace {
 public:
  TWorkspace();

  TProject* Root() const { return FRoot.get(); }
  const QString& Folder() const { return FFolder; }
  void SetFolder(const QString& folder) { FFolder = folder; }

  // Takes every site out; they are freed on another thread (BackgroundFree.h).
  void Clear();
  // Called on the loading thread while a folder loads, about every 100 ms and at each file:
  // the name of a site file being read and how many of `total` site files are done.
  using TLoadProgress = std::function<void(const QString& fileName, int done, int total)>;
  // Loads the library and every site file of the folder; one line per problem goes to `errors`.
  // The site files are read on all cores; the outcome is that of reading them one by one in the
  // order of their names.
  void LoadFolder(const QString& folder, QStringList* errors, const TLoadProgress& progress = {});
  // One line per site whose connections the last LoadFolder had to mend: the file, the site and
  // how many connections were dropped or completed (the site is then unsaved).
  const QStringList& Repairs() const { return FRepairs; }
  // How many threads LoadFolder reads the site files on.
  static int LoadWorkers();
  QString TypesFile() const;
  // Saves the library. When its file failed to load, that file is first kept aside; the kept
  // copy's name is returned (empty when nothing was kept).
  QString SaveTypes();
  // What another program did to the library file since this workspace loaded or last saved it.
  struct TOtherTypes {
    QStringList Taken;      // names of the types it added or changed, now so in the library too
    QStringList Conflicts;  // names of the types it changed or removed that a save writes over
  };
  // Call before SaveTypes. When the library file changed on disk, takes the other program's new
  // types, and its changes to types this program left as they were, into the library. A type
  // both changed, or one it removed, is a conflict: a save keeps this program's version. Raises
  // ERackoraError when the changed file cannot be read.
  TOtherTypes TakeOtherTypes();
  std::vector<TPatchPanel*> PanelsOfType(const QString& typeId) const;

  static std::unique_ptr<TSite> LoadSiteFile(const QString& fn);
  // `replaces`: the file name the site had before this save renamed it (see TSiteFileRead).
  static void WriteSiteFile(const TSite& s, const QString& fn, const QString& replaces = QString());
  static std::unique_ptr<TSite> ImportV1File(const QString& fn);

  void SaveSite(TSite& s);
  // True when the site's file (which a save replaces, or removes after a rename) is no longer the
  // one this workspace loaded or last saved: its size or modification time differ, so another
  // program wrote it. A file that has vanished, a site never saved and a file this workspace
  // never read count as unchanged.
  bool ChangedOnDisk(const TSite& s) const;
  int SaveAll();
  int ModifiedCount() const;
  TSite* FindSite(const QString& id) const;
  void DeleteSite(TSite* s);
  QString SiteFileFor(const TSite& s) const;
  std::vector<TSite*> Sites() const;

 private:
  bool IsInFolder(const QString& path) const;

  // What a site file looked like on disk when it was loaded or last saved.
  struct TFileStamp {
    std::uintmax_t Size = 0;
    std::int64_t ModifiedNs = 0;  // modification time in the file system's clock, nanoseconds
    bool operator==(const TFileStamp&) const = default;
  };
  static std::optional<TFileStamp> StampOf(const QString& path);
  void RecordStamp(const QString& path, const std::optional<TFileStamp>& stamp);
  void RememberTypesOnDisk(const std::optional<TFileStamp>& stamp);

  std::unique_ptr<TProject> FRoot;
  QString FFolder;
  bool FTypesFileDamaged = false;  // the library file exists but could not be read
  QStringList FRepairs;
  // The library file as this workspace loaded or last saved it: its stamp (none: it did not
  // exist) and its types, to tell another program's changes from ours.
  std::optional<TFileStamp> FTypesStamp;
  TTypeLibrary FTypesOnDisk;
  // Keyed by absolute path rather than by site: a site that replaces another on import takes
  // over its file name, and with it the file's stamp.
  std::map<QString, TFileStamp> FStamps;
};
