#pragma once
// Everything modal or external that the windows use goes through TDialogs, so the whole UI can be
// driven headless: the program installs the Qt implementation, tests a scripted one.

#include <QString>
#include <QStringList>

class QDialog;
class QPrinter;
class QWidget;

enum class TAnswer { Yes, No, Cancel };

class TDialogs {
 public:
  virtual ~TDialogs() = default;

  // Yes/No question with No as the default button; true only for Yes.
  virtual bool Confirm(const QString& text) = 0;
  // Yes/No/Cancel question with the given default button; closing the box answers Cancel.
  virtual TAnswer AskYesNoCancel(const QString& text, TAnswer defaultButton) = 0;
  virtual void ShowMessage(const QString& text) = 0;
  // Several prompts with their initial values; false when cancelled (values then unchanged).
  virtual bool InputQuery(const QString& caption, const QStringList& prompts, QStringList& values) = 0;
  // File pickers: an empty result means cancelled. Filters in Qt form ("Bilder (*.png *.jpg)").
  virtual QString OpenFileName(const QString& title, const QString& filter, const QString& folder) = 0;
  // Several files at once; empty when cancelled.
  virtual QStringList OpenFileNames(const QString& title, const QString& filter, const QString& folder) = 0;
  virtual QString SaveFileName(const QString& title, const QString& filter, const QString& suggestedPath) = 0;
  virtual QString PickFolder(const QString& title, const QString& startFolder) = 0;
  // Shows a window of the program modally until it closes; returns its result (QDialog::Accepted
  // or QDialog::Rejected, or what it passed to done()).
  virtual int ShowModal(QDialog& window) = 0;
  // The installed printers by name; empty when there is none.
  virtual QStringList PrinterNames() = 0;
  // Lets the user choose printer and settings; false when cancelled.
  virtual bool PrintDialog(QPrinter& printer) = 0;
  // Opens a file, folder or web/mail address with the desktop's default application.
  virtual void OpenWithDesktop(const QString& pathOrUrl) = 0;
  virtual void SetClipboardText(const QString& text) = 0;
  // The clipboard's text; empty when it holds none.
  virtual QString ClipboardText() = 0;
};

// Where a window's save dialogs start: the folder the user saved into last, first the documents
// folder. Each window keeps its own.
class TSaveFolder {
 public:
  TSaveFolder();
  // The file chosen in a save dialog that suggests `name` in the folder; empty when cancelled. Its
  // folder is where the next one starts.
  QString AskFileName(TDialogs& dialogs, const QString& title, const QString& filter, const QString& name);

 private:
  QString FPath;
};

// The real dialogs, parented to `owner` or to the modal window open over it; their titles are the
// application name.
class TQtDialogs : public TDialogs {
 public:
  explicit TQtDialogs(QWidget* owner = nullptr) : FOwner(owner) {}
  void SetOwner(QWidget* owner) { FOwner = owner; }

  bool Confirm(const QString& text) override;
  TAnswer AskYesNoCancel(const QString& text, TAnswer defaultButton) override;
  void ShowMessage(const QString& text) override;
  bool InputQuery(const QString& caption, const QStringList& prompts, QStringList& values) override;
  QString OpenFileName(const QString& title, const QString& filter, const QString& folder) override;
  QStringList OpenFileNames(const QString& title, const QString& filter, const QString& folder) override;
  QString SaveFileName(const QString& title, const QString& filter, const QString& suggestedPath) override;
  QString PickFolder(const QString& title, const QString& startFolder) override;
  int ShowModal(QDialog& window) override;
  QStringList PrinterNames() override;
  bool PrintDialog(QPrinter& printer) override;
  void OpenWithDesktop(const QString& pathOrUrl) override;
  void SetClipboardText(const QString& text) override;
  QString ClipboardText() override;

 private:
  QWidget* Owner() const;

  QWidget* FOwner;
};
