// The hand-off between two starts: one line "<site file>\n" in UTF-8 (empty for none), answered
// with "OK\n".
#include "InstanceLink.h"

#include "RuntimeFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>

#include <unistd.h>

namespace {

constexpr int WaitMs = 3000;
// A path is never longer; more from a peer is not a start of this program.
constexpr qint64 MaxMessageBytes = 64 * 1024;
const QByteArray Answer = "OK\n";

}  // namespace

TInstanceLink::TInstanceLink() {
  const QString folder = ProvideRuntimeFolder();
  // Without a private folder Qt places the socket in the temporary folder; the name keeps users apart.
  FName = folder.isEmpty() ? QStringLiteral("rackora-%1").arg(getuid()) : QDir(folder).filePath("rackora.socket");
}

bool TInstanceLink::HandToRunning(const QString& siteFile) {
  QLocalSocket socket;
  socket.connectToServer(FName);
  if (!socket.waitForConnected(WaitMs)) return false;
  const QString path = siteFile.isEmpty() ? QString() : QFileInfo(siteFile).absoluteFilePath();
  socket.write(path.toUtf8() + '\n');
  if (!socket.waitForBytesWritten(WaitMs)) return false;
  while (socket.bytesAvailable() < Answer.size())
    if (!socket.waitForReadyRead(WaitMs)) return false;
  return socket.read(Answer.size()) == Answer;
}

bool TInstanceLink::Listen(std::function<void(const QString&)> arrived) {
  FArrived = std::move(arrived);
  FServer.setSocketOptions(QLocalServer::UserAccessOption);  // only this user may connect
  if (!FServer.listen(FName)) {
    // Nobody answered HandToRunning, so what is there was left by a program that crashed.
    QLocalServer::removeServer(FName);
    if (!FServer.listen(FName)) return false;
  }
  QObject::connect(&FServer, &QLocalServer::newConnection, &FServer, [this] { Receive(); });
  return true;
}

void TInstanceLink::Receive() {
  while (QLocalSocket* socket = FServer.nextPendingConnection()) {
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
      if (socket->bytesAvailable() > MaxMessageBytes) {
        socket->abort();
        return;
      }
      if (!socket->canReadLine()) return;
      const QString file = QString::fromUtf8(socket->readLine()).chopped(1);
      socket->write(Answer);
      socket->flush();
      if (FArrived) FArrived(file);
    });
  }
}
