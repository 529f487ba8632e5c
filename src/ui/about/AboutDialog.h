#pragma once
// "Über Rackora": logo band, version, description, the maker's contact block with web and mail
// links, and the system information for a support request, which can be copied.

#include "uDraw.h"

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QPainter;
class QPlainTextEdit;
class TDialogs;
class TPaintBox;

class TAboutForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TAboutForm)

 public:
  // Links and the clipboard go through `dialogs`.
  TAboutForm(TDialogs& dialogs, QWidget* parent);
  // Lays out and fills the whole dialog; `sysInfo` ends the system information.
  void Build(const QString& iniFileName, const QString& sysInfo);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // One line at the running `y`, at x = 24, as wide as the client area less 48.
  QLabel* AddTextLabel(int y, const QString& text, int size, bool bold);
  QLabel* AddLinkLabel(int y, const QString& caption, const QString& target);
  void HeaderPaint(QPainter& canvas);
  void OpenWithShell(const QString& target);
  void CopySysInfoClick();

  TDialogs& FDialogs;
  QString FIniFileName;
  QPlainTextEdit* FInfo = nullptr;
  TPaintBox* FHeader = nullptr;
};

// The program's mark in a square (canvas units): green in every theme.
void DrawLogoMark(QPainter& canvas, const TRectF& square);
// Builds the dialog over `owner` and shows it modally through `dialogs`.
void ShowAboutDialog(TDialogs& dialogs, QWidget* owner, const QString& iniFileName, const QString& sysInfo);
