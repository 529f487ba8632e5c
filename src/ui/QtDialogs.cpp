/*
 * Shows questions, messages, input forms and file choosers as modal Qt dialogs over FOwner, and
 * passes links and copied text on to the desktop. Message texts go through BoxText first; titles
 * and prompts are used as they come. A cancelled file or folder chooser returns an empty string, a
 * cancelled InputQuery returns false.
 */
#include "uDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>

namespace {
// "\r\n" in the program's texts is a line break; the message box wants plain "\n".
QString BoxText(const QString& text) { return QString(text).replace("\r\n", "\n"); }
}  // namespace

bool TQtDialogs::Confirm(const QString& text) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), BoxText(text),
                  QMessageBox::Yes | QMessageBox::No, FOwner);
  // Enter answers No unless the user moves to Yes; Esc or closing the box also counts as No.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

TAnswer TQtDialogs::AskYesNoCancel(const QString& text, TAnswer defaultButton) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), BoxText(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, FOwner);
  box.setDefaultButton(defaultButton == TAnswer::Yes  ? QMessageBox::Yes
                       : defaultButton == TAnswer::No ? QMessageBox::No
                                                      : QMessageBox::Cancel);
  // Esc and the close button mean Cancel, whichever button is the default.
  box.setEscapeButton(QMessageBox::Cancel);
  switch (box.exec()) {
    case QMessageBox::Yes: return TAnswer::Yes;
    case QMessageBox::No: return TAnswer::No;
    default: return TAnswer::Cancel;
  }
}

void TQtDialogs::ShowMessage(const QString& text) {
  QMessageBox::information(FOwner, QApplication::applicationName(), BoxText(text));
}

bool TQtDialogs::InputQuery(const QString& caption, const QStringList& prompts, QStringList& values) {
  // Lives on the stack and owns the layout, fields and buttons made below, so every return frees
  // them.
  QDialog dialog(FOwner);
  dialog.setWindowTitle(caption);
  auto* form = new QFormLayout(&dialog);
  QList<QLineEdit*> edits;
  for (int i = 0; i < prompts.size(); ++i) {
    // A prompt without a value starts blank: with three prompts and one value, fields two and
    // three are empty.
    auto* edit = new QLineEdit(i < values.size() ? values[i] : QString(), &dialog);
    form->addRow(prompts[i], edit);
    edits << edit;
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Cancelling returns before `values` is touched, so the caller keeps its old contents.
  if (dialog.exec() != QDialog::Accepted) return false;
  // After OK the list holds exactly one entry per prompt, in prompt order; surplus entries passed
  // in are dropped.
  values.clear();
  for (QLineEdit* edit : edits) values << edit->text();
  return true;
}

QString TQtDialogs::OpenFileName(const QString& title, const QString& filter, const QString& folder) {
  return QFileDialog::getOpenFileName(FOwner, title, folder, filter);
}

QString TQtDialogs::SaveFileName(const QString& title, const QString& filter, const QString& suggestedPath) {
  return QFileDialog::getSaveFileName(FOwner, title, suggestedPath, filter);
}

QString TQtDialogs::PickFolder(const QString& title, const QString& startFolder) {
  return QFileDialog::getExistingDirectory(FOwner, title, startFolder);
}

void TQtDialogs::OpenWithDesktop(const QString& pathOrUrl) {
  // The disk is asked first, since a plain path carries no file scheme; what does not exist there
  // is parsed as a URL.
  const QUrl url = QFileInfo::exists(pathOrUrl) ? QUrl::fromLocalFile(pathOrUrl) : QUrl(pathOrUrl);
  QDesktopServices::openUrl(url);
}

void TQtDialogs::SetClipboardText(const QString& text) { QApplication::clipboard()->setText(text); }
