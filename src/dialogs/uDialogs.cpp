#include "uDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>

#include <utility>

// The context of the texts the dialogs set themselves.
struct TDialogText {
  Q_DECLARE_TR_FUNCTIONS(TDialogText)
};

namespace {
// Longest line a message box shows. The callers shorten what they quote; this keeps any text that
// slips through from making the box lay out megabytes.
constexpr int MaxBoxLineChars = 1000;

// "\r\n" in the program's texts is a line break; the message box wants plain "\n".
QString BoxText(const QString& text) {
  QStringList lines = QString(text).replace("\r\n", "\n").split(u'\n');
  for (QString& line : lines)
    if (line.size() > MaxBoxLineChars)
      line = line.left(MaxBoxLineChars / 2) + QChar(0x2026) + line.right(MaxBoxLineChars / 2);
  return lines.join(u'\n');
}

// Messages quote names from files and the settings file: the text is set as plain text, after the
// format, so markup in it is never parsed (QMessageBox would take it for rich text when
// Qt::mightBeRichText says so, and load an <img> it names).
void SetPlainText(QMessageBox& box, const QString& text) {
  box.setTextFormat(Qt::PlainText);
  box.setText(BoxText(text));
}

// The standard buttons read exactly these words in the program's language, whatever translation Qt
// has loaded, with the access keys German programs give them (Alt+J, Alt+N, Alt+C).
// QMessageBox and QDialogButtonBox share the values of their StandardButton enums.
template <typename Box>
void SetButtonTexts(Box& box) {
  static const std::pair<QDialogButtonBox::StandardButton, const char*> texts[] = {
      {QDialogButtonBox::Yes, QT_TRANSLATE_NOOP("TDialogText", "&Ja")},
      {QDialogButtonBox::No, QT_TRANSLATE_NOOP("TDialogText", "&Nein")},
      {QDialogButtonBox::Cancel, QT_TRANSLATE_NOOP("TDialogText", "Abbre&chen")},
      {QDialogButtonBox::Ok, QT_TRANSLATE_NOOP("TDialogText", "OK")},
  };
  for (const auto& [which, text] : texts)
    if (QAbstractButton* button = box.button(typename Box::StandardButton(which)))
      button->setText(TDialogText::tr(text));
}

QMessageBox::StandardButton BoxButton(TAnswer answer) {
  switch (answer) {
    case TAnswer::Yes: return QMessageBox::Yes;
    case TAnswer::No: return QMessageBox::No;
    case TAnswer::Cancel: break;
  }
  return QMessageBox::Cancel;
}

// Qt's own file dialogs, not the desktop's: only they speak the loaded German translation.
constexpr QFileDialog::Options FileDialogOptions = QFileDialog::DontUseNativeDialog;
}  // namespace

QWidget* TQtDialogs::Owner() const {
  // Over a modal window of the program (the preview, the type editor) rather than behind it.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return FOwner;
}

bool TQtDialogs::Confirm(const QString& text) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), QString(), QMessageBox::Yes | QMessageBox::No,
                  Owner());
  box.setDefaultButton(QMessageBox::No);
  SetPlainText(box, text);
  SetButtonTexts(box);
  return box.exec() == QMessageBox::Yes;
}

TAnswer TQtDialogs::AskYesNoCancel(const QString& text, TAnswer defaultButton) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), QString(),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, Owner());
  box.setDefaultButton(BoxButton(defaultButton));
  box.setEscapeButton(QMessageBox::Cancel);
  SetPlainText(box, text);
  SetButtonTexts(box);
  switch (box.exec()) {
    case QMessageBox::Yes: return TAnswer::Yes;
    case QMessageBox::No: return TAnswer::No;
    default: return TAnswer::Cancel;
  }
}

void TQtDialogs::ShowMessage(const QString& text) {
  QMessageBox box(QMessageBox::Information, QApplication::applicationName(), QString(), QMessageBox::Ok, Owner());
  SetPlainText(box, text);
  SetButtonTexts(box);
  box.exec();
}

bool TQtDialogs::InputQuery(const QString& caption, const QStringList& prompts, QStringList& values) {
  QDialog dialog(Owner());
  dialog.setWindowTitle(caption);
  auto* form = new QFormLayout(&dialog);
  QList<QLineEdit*> edits;
  for (int i = 0; i < prompts.size(); ++i) {
    auto* edit = new QLineEdit(i < values.size() ? values[i] : QString(), &dialog);
    form->addRow(prompts[i], edit);
    edits << edit;
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  SetButtonTexts(*buttons);
  form->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return false;
  values.clear();
  for (QLineEdit* edit : edits) values << edit->text();
  return true;
}

QString TQtDialogs::OpenFileName(const QString& title, const QString& filter, const QString& folder) {
  return QFileDialog::getOpenFileName(Owner(), title, folder, filter, nullptr, FileDialogOptions);
}

QStringList TQtDialogs::OpenFileNames(const QString& title, const QString& filter, const QString& folder) {
  return QFileDialog::getOpenFileNames(Owner(), title, folder, filter, nullptr, FileDialogOptions);
}

QString TQtDialogs::SaveFileName(const QString& title, const QString& filter, const QString& suggestedPath) {
  QFileDialog dialog(Owner(), title, suggestedPath, filter);
  dialog.setOptions(FileDialogOptions);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // A name typed without extension gets the filter's, as "Schrank" becomes "Schrank.png".
  static const QRegularExpression firstPattern(QStringLiteral(R"(\*\.(\w+))"));
  dialog.setDefaultSuffix(firstPattern.match(filter).captured(1));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  return dialog.selectedFiles().first();
}

QString TQtDialogs::PickFolder(const QString& title, const QString& startFolder) {
  return QFileDialog::getExistingDirectory(Owner(), title, startFolder, FileDialogOptions | QFileDialog::ShowDirsOnly);
}

int TQtDialogs::ShowModal(QDialog& window) { return window.exec(); }

QStringList TQtDialogs::PrinterNames() { return QPrinterInfo::availablePrinterNames(); }

bool TQtDialogs::PrintDialog(QPrinter& printer) {
  QPrintDialog dialog(&printer, Owner());
  return dialog.exec() == QDialog::Accepted;
}

void TQtDialogs::OpenWithDesktop(const QString& pathOrUrl) {
  const QUrl url = QFileInfo::exists(pathOrUrl) ? QUrl::fromLocalFile(pathOrUrl) : QUrl(pathOrUrl);
  QDesktopServices::openUrl(url);
}

void TQtDialogs::SetClipboardText(const QString& text) { QApplication::clipboard()->setText(text); }
QString TQtDialogs::ClipboardText() { return QApplication::clipboard()->text(); }

TSaveFolder::TSaveFolder() : FPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)) {}

QString TSaveFolder::AskFileName(TDialogs& dialogs, const QString& title, const QString& filter, const QString& name) {
  const QString chosen = dialogs.SaveFileName(title, filter, QDir(FPath).filePath(name));
  if (!chosen.isEmpty()) FPath = QFileInfo(chosen).absolutePath();
  return chosen;
}
