#pragma once
// One window per user: a second start of the program hands its site file (or nothing) to the
// window that runs already, through a local socket in the user's private runtime folder, and
// ends. The running window imports the file as "Standort importieren…" does and comes to the front.

#include <QLocalServer>
#include <QString>

#include <functional>

class TInstanceLink {
 public:
  // The socket's path: "<runtime folder>/rackora.socket" (see RuntimeFolder.h).
  TInstanceLink();

  // Hands the absolute path of the site file (empty: only to the front) to a running window and
  // waits for its answer. False when none answers: then this start opens the window itself.
  bool HandToRunning(const QString& siteFile);
  // Listens for later starts; `arrived` gets each one's site file (empty when it brought none).
  // A socket left by a program that ended without closing it is removed first. False when it
  // cannot listen: the program then runs without the hand-off.
  bool Listen(std::function<void(const QString& siteFile)> arrived);

  // Stops listening and removes the socket.
  void Close() { FServer.close(); }

 private:
  void Receive();

  QString FName;
  QLocalServer FServer;
  std::function<void(const QString&)> FArrived;
};
