// The data folder: loading all sites, choosing file names, saving and deleting sites.
#include "uWorkspace.h"

#include "BackgroundFree.h"
#include "FileErrorText.h"
#include "HeapGrowth.h"
#include "JsonTextReader.h"
#include "OrderedReads.h"
#include "SafeWrite.h"
#include "StorageText.h"
#include "Zip.h"
#include "uSiteFile.h"
#include "uTypesFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <filesystem>

const QString TypesFileName = QStringLiteral("Gerätetypen.kbtypes");

namespace {
// The site files of the folder by name, as plain strings: the workers share them, and QFileInfo
// caches inside.
QStringList SiteFilesIn(const QDir& dir) {
  QStringList paths;
  for (const QFileInfo& file : dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name))
    if (file.fileName().endsWith(QStringLiteral(".kbsite"), Qt::CaseInsensitive)) paths << file.filePath();
  return paths;
}

QString StampKey(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

QString WithoutTrailingSeparator(QString path) {
  while (path.size() > 1 && (path.endsWith(u'/') || path.endsWith(QDir::separator()))) path.chop(1);
  return path;
}

std::unique_ptr<TDeviceType> CopyOf(const TDeviceType& type) {
  auto copy = std::make_unique<TDeviceType>();
  copy->Assign(type);
  return copy;
}

bool SameType(const TDeviceType& a, const TDeviceType& b) {
  return a.ToJSON() == b.ToJSON() && a.ImageData() == b.ImageData() && a.ImageExt() == b.ImageExt();
}

// Moves the outdated generation of a site's file aside as a backup; the line tells the user.
QString PutOutdatedAside(const QString& path, const QString& siteName) {
  const QString kept = FreeNameBeside(path, QStringLiteral(".bak"));
  try {
    ReplaceFile(path, kept);
  } catch (const ERackoraError& e) {
    return FileNameOf(path) + ": " + e.Message();
  }
  return TStorageText::tr(
             "%1: Ältere Fassung des Standorts \"%2\" aus einem unterbrochenen Speichern, als \"%3\" beiseitegelegt.")
      .arg(FileNameOf(path), siteName, FileNameOf(kept));
}
}  // namespace

TWorkspace::TWorkspace() : FRoot(std::make_unique<TProject>()) { FRoot->Name = TStorageText::tr("Standorte"); }

void TWorkspace::Clear() {
  FStamps.clear();
  FTypesStamp.reset();
  FTypesOnDisk.Clear();
  // The sites are freed on the freeing thread: the window goes on meanwhile.
  std::vector<TNodePtr> sites;
  while (!FRoot->Children().empty()) sites.push_back(FRoot->ExtractChild(FRoot->Children().back().get()));
  FreeInBackground(std::move(sites));
}

QString TWorkspace::TypesFile() const { return QDir(FFolder).filePath(TypesFileName); }

std::vector<TSite*> TWorkspace::Sites() const {
  std::vector<TSite*> sites;
  for (const TNodePtr& c : FRoot->Children())
    if (auto* s = dynamic_cast<TSite*>(c.get())) sites.push_back(s);
  return sites;
}

void TWorkspace::LoadFolder(const QString& folder, QStringList* errors, const TLoadProgress& progress) {
  const auto report = [errors](const QString& line) {
    if (errors) errors->append(line);
  };
  Clear();
  FFolder = folder;
  FTypesFileDamaged = false;
  FRepairs.clear();
  if (!QDir().mkpath(folder))
    throw ERackoraError(TStorageText::tr("Der Ordner \"%1\" kann nicht angelegt werden.").arg(ElideMiddle(folder)));

  TTypeLibrary& library = TypeLibrary();
  try {
    const std::optional<TFileStamp> typesStamp = StampOf(TypesFile());  // before reading, as for sites
    LoadFromFile(library, TypesFile());                                 // raises only ERackoraError
    RememberTypesOnDisk(typesStamp);
  } catch (const ERackoraError& e) {
    library.Clear();
    FTypesFileDamaged = QFileInfo::exists(TypesFile());
    report(TypesFileName + ": " + e.Message());
  }

  const QDir dir(folder);
  if (!dir.exists())
    throw ERackoraError(TStorageText::tr("Der Ordner \"%1\" kann nicht gelesen werden.").arg(ElideMiddle(folder)));
  const QStringList paths = SiteFilesIn(dir);
  const int total = static_cast<int>(paths.size());
  int done = 0;
  const auto tell = [&] {
    if (progress && total > 0) progress(FileNameOf(paths[std::min(done, total - 1)]), done, total);
  };
  tell();

  struct TRead {
    std::optional<TFileStamp> Stamp;
    TSiteFileRead Site;
  };
  // Workers only read; everything that touches the library or the workspace happens here, file
  // by file in the order of their names, as a load of one file after the other would.
  const auto read = [&](int i) {
    // Per worker, freed when the load's workers end.
    [[maybe_unused]] thread_local const bool heapOpened = (OpenThreadHeap(), true);
    thread_local TKeepJsonParser keepParser;
    thread_local TZipKeeper keepBuffers;
    // Taken before reading: a write that races the load then shows as a change.
    TRead r{StampOf(paths[i]), {}};
    r.Site = ReadSiteFileDetached(paths[i]);
    return r;
  };
  std::map<TSite*, QString> replaces;  // what each site's file replaces, for the generations below
  const auto take = [&](int i, TRead& r) {
    try {
      std::unique_ptr<TSite> site = TakeSiteFileRead(r.Site, library);
      TSite* same = FindSite(site->Id);
      // A save killed between writing a site's file under its new name and removing the old file
      // leaves two generations of it, told apart by the newer one naming the older. Every other
      // pair is a deliberate copy and stays, the later one under a new id.
      if (same && SameText(replaces[same], FileNameOf(paths[i]))) {
        report(PutOutdatedAside(paths[i], same->Name));
        site.reset();
      } else if (same && SameText(r.Site.Replaces, FileNameOf(same->FileName))) {
        report(PutOutdatedAside(same->FileName, site->Name));
        FStamps.erase(StampKey(same->FileName));
        replaces.erase(same);
        FRoot->DeleteChild(same);
        same = nullptr;
      }
      if (site) {
        if (r.Site.RepairedLinks > 0)
          FRepairs << TStorageText::tr("%1: Standort \"%2\", %3 Verbindung(en)")
                          .arg(FileNameOf(paths[i]), ElideMiddle(site->Name), QString::number(r.Site.RepairedLinks));
        RecordStamp(paths[i], r.Stamp);
        if (same) {
          site->Id = NewId();
          MarkModified(site.get());
        }
        replaces[site.get()] = r.Site.Replaces;
        FRoot->AddChild(std::move(site));
      }
    } catch (const ERackoraError& e) {
      report(FileNameOf(paths[i]) + ": " + e.Message());
    }
    ++done;
    tell();
  };
  ReadInOrder<TRead>(total, LoadWorkers(), read, take, tell, std::chrono::milliseconds(100));

  std::vector<TNodePtr> sites;
  while (!FRoot->Children().empty()) sites.push_back(FRoot->ExtractChild(FRoot->Children().front().get()));
  SortByName(sites);
  for (TNodePtr& s : sites) FRoot->AddChild(std::move(s));

  if (library.Modified) {
    try {
      const QString kept = SaveTypes();
      if (!kept.isEmpty())
        report(TStorageText::tr("%1: Die beschädigte Datei wurde als \"%2\" aufbewahrt.")
                   .arg(TypesFileName, FileNameOf(kept)));
    } catch (const ERackoraError& e) {
      report(TypesFileName + ": " + e.Message());
    }
  }
}

int TWorkspace::LoadWorkers() {
  // Each worker keeps a parser as large as its largest file: more of them than this would only
  // cost memory, the disk does not get faster.
  constexpr int MaxWorkers = 8;
  return std::min(QThread::idealThreadCount(), MaxWorkers);
}

QString TWorkspace::SaveTypes() {
  QString kept;
  if (FTypesFileDamaged && QFileInfo::exists(TypesFile())) {
    kept = FreeNameBeside(TypesFile(), QStringLiteral(".defekt"));  // the damaged file is kept, not overwritten
    ReplaceFile(TypesFile(), kept);
  }
  FTypesFileDamaged = false;
  SaveToFile(TypeLibrary(), TypesFile());
  RememberTypesOnDisk(StampOf(TypesFile()));
  return kept;
}

void TWorkspace::RememberTypesOnDisk(const std::optional<TFileStamp>& stamp) {
  FTypesStamp = stamp;
  std::vector<std::unique_ptr<TDeviceType>> copies;
  for (const auto& t : TypeLibrary().Items()) copies.push_back(CopyOf(*t));
  FTypesOnDisk.Clear();
  FTypesOnDisk.AddMissing(copies);
}

TWorkspace::TOtherTypes TWorkspace::TakeOtherTypes() {
  TOtherTypes other;
  if (StampOf(TypesFile()) == FTypesStamp) return other;  // as loaded or saved, or still missing
  TTypeLibrary theirs;
  try {
    LoadFromFile(theirs, TypesFile());
  } catch (const ERackoraError&) {
    if (FTypesFileDamaged) return other;  // still damaged: the save keeps it aside
    throw;
  }
  FTypesFileDamaged = false;  // another program replaced it by a readable one

  TTypeLibrary& ours = TypeLibrary();
  std::vector<std::unique_ptr<TDeviceType>> added;
  for (const auto& their : theirs.Items()) {
    const TDeviceType* before = FTypesOnDisk.Find(their->Id);
    TDeviceType* mine = ours.Find(their->Id);
    if (before && SameType(*before, *their)) continue;  // not theirs to change
    if (mine && SameType(*mine, *their)) continue;
    if (!mine && !before) {
      added.push_back(CopyOf(*their));
    } else if (mine && before && SameType(*mine, *before)) {
      mine->Assign(*their);
      ours.Modified = true;
    } else {
      other.Conflicts << their->Name;
      continue;
    }
    other.Taken << their->Name;
  }
  for (const auto& gone : FTypesOnDisk.Items())
    if (!theirs.Find(gone->Id) && ours.Find(gone->Id)) other.Conflicts << gone->Name;
  ours.AddMissing(added);
  return other;
}

std::vector<TPatchPanel*> TWorkspace::PanelsOfType(const QString& typeId) const {
  std::vector<TPatchPanel*> panels;
  if (typeId.isEmpty()) return panels;
  for (TSite* site : Sites())
    ForEachNode<TDocNode>(*site, [&](TDocNode& n) {
      if (auto* p = dynamic_cast<TPatchPanel*>(&n); p && p->TypeId == typeId) panels.push_back(p);
    });
  return panels;
}

bool TWorkspace::IsInFolder(const QString& path) const {
  return SameText(QFileInfo(path).absolutePath(), WithoutTrailingSeparator(QFileInfo(FFolder).absoluteFilePath()));
}

QString SiteFileName(const QString& folder, const QString& siteName, int variant) {
  const QString end = (variant > 1 ? QStringLiteral(" (%1)").arg(variant) : QString()) + QStringLiteral(".kbsite");
  const int room = FileNameMaxBytes(folder) - static_cast<int>(end.toUtf8().size());
  return QDir(folder).filePath(CutToUtf8Bytes(SafeFileName(siteName), room) + end);
}

QString TWorkspace::SiteFileFor(const TSite& s) const {
  if (!s.FileName.isEmpty() && s.Name == s.LoadedName && IsInFolder(s.FileName)) return s.FileName;
  QString result = SiteFileName(FFolder, s.Name);
  for (int n = 2; !SameText(result, s.FileName) && QFileInfo::exists(result); ++n)
    result = SiteFileName(FFolder, s.Name, n);
  return result;
}

void TWorkspace::SaveSite(TSite& s) {
  const QString fn = SiteFileFor(s);
  const QString old = s.FileName;
  // A renamed site leaves no old file behind. That includes a rename in letter case only, which
  // is a second file on a case-sensitive file system; files outside the folder (imports) stay.
  // The new file names the old one until the next save, so that a load after a crash between
  // the two steps knows the old file for outdated.
  const bool leavesOldFile =
      !old.isEmpty() && old != fn && QFileInfo::exists(old) && IsInFolder(old) && !SameFile(old, fn);
  WriteSiteFile(s, fn, leavesOldFile ? FileNameOf(old) : QString());
  RecordStamp(fn, StampOf(fn));
  s.FileName = fn;
  s.LoadedName = s.Name;
  s.Modified = false;
  if (leavesOldFile && !QFile::remove(old))
    throw ERackoraError(TStorageText::tr("Die alte Datei \"%1\" kann nicht gelöscht werden.").arg(FileNameOf(old)));
  if (!old.isEmpty() && StampKey(old) != StampKey(fn)) FStamps.erase(StampKey(old));
}

bool TWorkspace::ChangedOnDisk(const TSite& s) const {
  if (s.FileName.isEmpty()) return false;
  const auto recorded = FStamps.find(StampKey(s.FileName));
  if (recorded == FStamps.end()) return false;
  const std::optional<TFileStamp> now = StampOf(s.FileName);
  return now && *now != recorded->second;
}

std::optional<TWorkspace::TFileStamp> TWorkspace::StampOf(const QString& path) {
  const std::filesystem::path p(QFile::encodeName(path).toStdString());
  std::error_code sizeError, timeError;
  const std::uintmax_t size = std::filesystem::file_size(p, sizeError);
  const auto modified = std::filesystem::last_write_time(p, timeError);
  if (sizeError || timeError) return std::nullopt;
  return TFileStamp{size, std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch()).count()};
}

void TWorkspace::RecordStamp(const QString& path, const std::optional<TFileStamp>& stamp) {
  if (stamp)
    FStamps[StampKey(path)] = *stamp;
  else
    FStamps.erase(StampKey(path));
}

int TWorkspace::SaveAll() {
  int saved = 0;
  for (TSite* s : Sites()) {
    if (!s->Modified && !s->FileName.isEmpty()) continue;
    SaveSite(*s);
    ++saved;
  }
  return saved;
}

int TWorkspace::ModifiedCount() const {
  const auto sites = Sites();
  return static_cast<int>(
      std::count_if(sites.begin(), sites.end(), [](const TSite* s) { return s->Modified || s->FileName.isEmpty(); }));
}

TSite* TWorkspace::FindSite(const QString& id) const {
  for (TSite* s : Sites())
    if (s->Id == id) return s;
  return nullptr;
}

void TWorkspace::DeleteSite(TSite* s) {
  if (!s->FileName.isEmpty() && QFileInfo::exists(s->FileName))
    ReplaceFile(s->FileName, NameBeside(s->FileName, QStringLiteral(".bak")));
  if (!s->FileName.isEmpty()) FStamps.erase(StampKey(s->FileName));
  FRoot->DeleteChild(s);
}
