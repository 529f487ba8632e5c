// The window in English: with the program's English translation installed, each window of a fixed
// list is opened on the sample site and every text of its chrome is read (titles, labels, buttons,
// group boxes, menu items with their submenus, table and tree headings, combo box items, field
// placeholders, tool tips, accessible names, the messages and questions it shows). None may be a
// German text of the translation files left untranslated, none may read German, and the access
// keys of each window and each menu are unique. The documentation's own texts (the element tree,
// the port table's cells, the editors' values) are data and are not read.
#include "UiFixture.h"

#include "ImportPreviewDialog.h"
#include "Language.h"
#include "TypeImportDialog.h"
#include "TypeYaml.h"
#include "uSettings.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// The German source texts of both translation files with their English translations.
class TCatalog {
 public:
  TCatalog() {
    for (const char* file : {"window_en.ts", "core_en.ts"})
      Read(QStringLiteral(RACKORA_FIXTURES "/../../src/i18n/") + file);
  }
  bool IsEmpty() const { return FTranslations.isEmpty(); }

  // The German source whose translation this text should have been; empty when it is none.
  QString UntranslatedSource(const QString& text) const {
    if (FTranslations.contains(text)) return QString();  // also what an English text may read
    if (FChanged.contains(text)) return text;
    for (const TPattern& pattern : FPatterns)
      if (text.contains(pattern.Literal) && pattern.Expression.match(text).hasMatch()) return pattern.Source;
    return QString();
  }

 private:
  struct TPattern {
    QString Source;
    QString Literal;  // its longest piece without placeholders, to skip the expression quickly
    QRegularExpression Expression;
  };

  void Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      ADD_FAILURE() << "cannot read " << path.toStdString();
      return;
    }
    QXmlStreamReader xml(&file);
    QString source, translation, *into = nullptr;
    while (!xml.atEnd()) {
      xml.readNext();
      if (xml.isStartElement()) {
        if (xml.name() == QLatin1String("message")) source.clear(), translation.clear();
        if (xml.name() == QLatin1String("source")) into = &source;
        if (xml.name() == QLatin1String("translation")) into = &translation;
        // A control character is written as an element of its own.
        if (xml.name() == QLatin1String("byte") && into)
          *into += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUInt(nullptr, 16));
      } else if (xml.isCharacters() && into) {
        *into += xml.text();
      } else if (xml.isEndElement()) {
        if (xml.name() == QLatin1String("source") || xml.name() == QLatin1String("translation")) into = nullptr;
        if (xml.name() == QLatin1String("message")) Add(source, translation);
      }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  }

  void Add(const QString& source, const QString& translation) {
    if (!translation.isEmpty()) {
      FTranslations.insert(translation);
      FTranslations.insert(WithoutAccessKeys(translation));
    }
    if (translation == source) return;
    FChanged.insert(source);
    FChanged.insert(WithoutAccessKeys(source));
    // A text with placeholders, as it is shown with their values; only with some words of its own.
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d"));
    if (!source.contains(placeholder)) return;
    QStringList pieces = WithoutAccessKeys(source).split(placeholder);
    QString literal;
    for (const QString& piece : pieces)
      if (piece.size() > literal.size()) literal = piece;
    if (QString(literal).remove(QRegularExpression(QStringLiteral("\\W"))).size() < 4) return;
    for (QString& piece : pieces) piece = QRegularExpression::escape(piece);
    FPatterns.push_back({source, literal,
                         QRegularExpression(QStringLiteral("^") + pieces.join(QStringLiteral(".*")) + "$",
                                            QRegularExpression::DotMatchesEverythingOption)});
  }

 public:
  // "&Datei" as shown, "Speichern\tStrg+S" without the key name after the tab.
  static QString WithoutAccessKeys(const QString& text) {
    QString shown = text.section(u'\t', 0, 0);
    shown.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    shown.remove(u'&');
    return shown.replace(u'\x01', u'&');
  }

 private:
  QSet<QString> FChanged, FTranslations;
  std::vector<TPattern> FPatterns;
};

const TCatalog& Catalog() {
  static const TCatalog catalog;
  return catalog;
}

// The sample site's names as the German program makes them, and the maker's address from the
// built-in settings: data, not chrome.
const QRegularExpression& DataTexts() {
  static const QRegularExpression data(QStringLiteral(
      "Hauptsitz|Hauptgebäude|Erdgeschoss|\\d+\\. Obergeschoss|Serverraum|Technik|Wandverteiler|IT-Abteilung|"
      "Beispiel 800x1000|Musterstraße|Musterstadt|Büro E\\.\\d+( Dose \\d+)?|/Standorte\\b|Standorte/"));
  return data;
}

// Words only a German text has; compared as whole words, with the case they are written in.
const QRegularExpression& GermanWords() {
  static const QRegularExpression words(QStringLiteral(
      "\\b(und|der|die|das|nicht|mit|von|für|auf|oder|ist|wird|werden|bitte|Bitte|Datei|Dateien|Speichern|"
      "Schließen|Abbrechen|Drucken|Gerät|Geräte|Gerätetyp|Etage|Schrank|Grundriss|Bezeichnung|Bemerkung|Kabel|"
      "Farbe|Dose|Dosen|Einstellungen|Bearbeiten|Hilfe|Suchen|Standort|Seite|Zurück|Weiter|Netzwerkschrank|"
      "Patchpanel|Kupfer|Blende|Sonstiges|Kabelmanagement|Blindblende|Bogen|Etikett|Etiketten|Ja|Nein|Strg|Entf|"
      "Hell|Dunkel|Verbinden|Verlauf|Leeren|Zeile|Zeilen|Spalte|Spalten|Anzahl|Breite|Höhe|Hersteller|Neu)\\b"));
  return words;
}

// Separators of composed texts: each piece is checked on its own, too.
const QRegularExpression& Pieces() {
  static const QRegularExpression separators(QStringLiteral("\\n|: | – |   \\|   | · | › |\\(|\\)"));
  return separators;
}

// The access key of a caption ("Dr&ucken" → 'u'); none without one.
QChar AccessKey(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != u'&') continue;
    if (caption[i + 1] == u'&') {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return QChar();
}

class EnglishWindowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_FALSE(Catalog().IsEmpty());
    FEnglish = std::make_unique<TTranslations>();
    ASSERT_TRUE(FEnglish->Install(*QCoreApplication::instance(), true));
    Open();
    // Every tool on its bar, none behind "»".
    Window->resize(1800, 1000);
    QApplication::processEvents();
  }

  void TearDown() override {
    UiTest::TearDown();
    // The tests after this one speak German again.
    FEnglish.reset();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }

 public:  // for the steps of the case table
  using UiTest::Control;
  using UiTest::Dialogs;
  using UiTest::Home;
  using UiTest::Window;

  // Fails on a text left German, naming where it was shown.
  void CheckText(const QString& where, const QString& text) {
    const QString shown = TCatalog::WithoutAccessKeys(text).trimmed();
    if (shown.isEmpty() || FChecked.contains(where + u'\x02' + shown)) return;
    FChecked.insert(where + u'\x02' + shown);
    QStringList pieces{shown};
    for (const QString& split : shown.split(Pieces(), Qt::SkipEmptyParts))
      if (const QString piece = split.trimmed(); !piece.isEmpty() && piece != shown) pieces << piece;
    for (const QString& piece : pieces)
      if (const QString source = Catalog().UntranslatedSource(piece);
          !source.isEmpty() && !DataTexts().match(piece).hasMatch()) {
        ADD_FAILURE() << where.toStdString() << " shows \"" << shown.toStdString() << "\", the untranslated \""
                      << source.toStdString() << "\"";
        return;
      }
    const QString chrome = QString(shown).remove(DataTexts());
    static const QRegularExpression letters(QStringLiteral("[äöüÄÖÜß]"));
    if (const QRegularExpressionMatch letter = letters.match(chrome); letter.hasMatch())
      ADD_FAILURE() << where.toStdString() << " shows \"" << shown.toStdString() << "\", with the German letter "
                    << letter.captured().toStdString();
    else if (const QRegularExpressionMatch word = GermanWords().match(chrome); word.hasMatch())
      ADD_FAILURE() << where.toStdString() << " shows \"" << shown.toStdString() << "\", with the German word \""
                    << word.captured().toStdString() << "\"";
  }

  // Every text of the window's chrome, and the access keys of the window and of each of its menus.
  void CheckWindow(QWidget& window) {
    const QString title = QStringLiteral("window \"%1\"").arg(window.windowTitle());
    CheckText(title, window.windowTitle());
    QHash<QChar, QString> keys;
    const auto key = [&](const QString& where, const QString& caption) {
      const QChar k = AccessKey(caption);
      if (k.isNull()) return;
      if (keys.contains(k))
        ADD_FAILURE() << title.toStdString() << ": the access key " << QString(k).toStdString() << " of \""
                      << caption.toStdString() << "\" (" << where.toStdString() << ") is also that of \""
                      << keys[k].toStdString() << "\"";
      keys.insert(k, caption);
    };
    if (auto* main = qobject_cast<QMainWindow*>(&window)) {
      for (QAction* menu : main->menuBar()->actions()) {
        key(QStringLiteral("menu bar"), menu->text());
        CheckAction(title + QStringLiteral(", menu bar"), *menu);
      }
    }
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
      if (w != &window && (!w->isVisibleTo(&window) || w->window() != &window)) continue;
      const QString where = QStringLiteral("%1, %2 \"%3\"")
                                .arg(title, QString::fromLatin1(w->metaObject()->className()), w->objectName());
      CheckText(where + QStringLiteral(" (tool tip)"), w->toolTip());
      CheckText(where + QStringLiteral(" (accessible name)"), w->accessibleName());
      if (auto* label = qobject_cast<QLabel*>(w)) {
        CheckText(where, label->text());
        if (label->buddy()) key(where, label->text());
      }
      if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        CheckText(where, button->text());
        key(where, button->text());
        if (auto* push = qobject_cast<QPushButton*>(w); push && push->menu())
          CheckMenu(where + QStringLiteral(", its menu"), *push->menu());
      }
      if (auto* box = qobject_cast<QGroupBox*>(w)) {
        CheckText(where, box->title());
        key(where, box->title());
      }
      if (auto* combo = qobject_cast<QComboBox*>(w))
        for (int i = 0; i < combo->count(); ++i) CheckText(where + QStringLiteral(" (item)"), combo->itemText(i));
      if (auto* edit = qobject_cast<QLineEdit*>(w))
        CheckText(where + QStringLiteral(" (placeholder)"), edit->placeholderText());
      if (auto* table = qobject_cast<QTableWidget*>(w))
        for (int c = 0; c < table->columnCount(); ++c)
          CheckText(where + QStringLiteral(" (heading)"), table->model()->headerData(c, Qt::Horizontal).toString());
      if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        if (!tree->isHeaderHidden())
          for (int c = 0; c < tree->columnCount(); ++c)
            CheckText(where + QStringLiteral(" (heading)"), tree->headerItem()->text(c));
        // The element tree shows the documentation; the previews' trees say what an import does.
        if (w->objectName() != QLatin1String("Tree"))
          for (QTreeWidgetItemIterator it(tree); *it; ++it)
            for (int c = 0; c < tree->columnCount(); ++c) CheckText(where + QStringLiteral(" (row)"), (*it)->text(c));
      }
      // The search hits and the trace's hops are the program's texts about the data.
      if (auto* list = qobject_cast<QListWidget*>(w);
          list && (w->objectName() == QLatin1String("SearchHits") || w->objectName() == QLatin1String("TraceHops")))
        for (int i = 0; i < list->count(); ++i) CheckText(where + QStringLiteral(" (entry)"), list->item(i)->text());
    }
  }

  // A menu's items with their submenus; the access keys of each menu are unique.
  void CheckMenu(const QString& where, QMenu& menu) {
    QHash<QChar, QString> keys;
    for (QAction* item : menu.actions()) {
      if (item->isSeparator()) continue;
      CheckAction(where, *item);
      const QChar k = AccessKey(item->text());
      if (k.isNull()) continue;
      if (keys.contains(k))
        ADD_FAILURE() << where.toStdString() << ": the access key " << QString(k).toStdString() << " of \""
                      << item->text().toStdString() << "\" is also that of \"" << keys[k].toStdString() << "\"";
      keys.insert(k, item->text());
    }
  }

  void CheckAction(const QString& where, QAction& item) {
    CheckText(where, item.text());
    if (item.toolTip() != TCatalog::WithoutAccessKeys(item.text())) CheckText(where + " (tool tip)", item.toolTip());
    if (QMenu* sub = item.menu())
      CheckMenu(QStringLiteral("%1 › %2").arg(where, TCatalog::WithoutAccessKeys(item.text())), *sub);
  }

  // The popup menu that `open` shows, checked and closed.
  void CheckPopup(const QString& where, const std::function<void()>& open) {
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      seen = true;
      CheckMenu(where, *menu);
      menu->close();
    });
    open();
    EXPECT_TRUE(seen) << where.toStdString() << " did not open";
  }

  // The modal window that `open` shows: checked, then closed.
  void CheckModal(const std::function<void()>& open) {
    Dialogs.ExpectModal([this](QDialog& window) {
      CheckWindow(window);
      window.reject();
    });
    open();
    QApplication::processEvents();
  }

  // What the scripted dialogs were asked to show: messages, questions, titles of file dialogs.
  void CheckDialogTexts() {
    for (const TDialogCall& call : Dialogs.Calls())
      if (call.Kind != TDialogKind::SetClipboardText && call.Kind != TDialogKind::OpenWithDesktop)
        CheckText(QStringLiteral("the %1 dialog").arg(QString::fromLatin1(DialogKindName(call.Kind))), call.Text);
  }

  // The first element of the kind, of the sample site as either language makes it.
  TDocNode* First(TNodeType type, const std::function<bool(const TDocNode&)>& test = {}) const {
    TDocNode* found = nullptr;
    ForEachNode<TDocNode>(*Window->Workspace().Root(), [&](TDocNode& n) {
      if (!found && n.NodeType() == type && (!test || test(n))) found = &n;
    });
    EXPECT_NE(found, nullptr) << "no element of the type " << int(type);
    return found;
  }
  TPatchPanel* FirstDevice(TPanelKind kind) const {
    return static_cast<TPatchPanel*>(
        First(ntPanel, [kind](const TDocNode& n) { return static_cast<const TPatchPanel&>(n).Kind == kind; }));
  }
  TPatchPanel* Panel() const { return FirstDevice(pkCopper); }
  TDocNode* PlanFloor() const {
    return First(ntFloor, [](const TDocNode& n) { return static_cast<const TFloor&>(n).HasPlan(); });
  }
  void Select(TDocNode* e) {
    ASSERT_NE(e, nullptr);
    Window->SelectNode(e);
    QApplication::processEvents();
  }
  QTableWidget* Grid() const { return Control<QTableWidget>("PortGrid"); }
  // The device's rows from..to in the port table selected, as the mouse would.
  void SelectRows(TDocNode* device, int from, int to) {
    Select(device);
    Grid()->setCurrentCell(from, 1);
    Grid()->setRangeSelected(QTableWidgetSelectionRange(from, 1, to, 3), true);
  }
  QString Written(const QString& name, const QByteArray& text) const {
    const QString path = QDir(Home()).filePath(name);
    WriteText(path, text);
    return path;
  }

 private:
  std::unique_ptr<TTranslations> FEnglish;
  QSet<QString> FChecked;
};

struct EnglishCase {
  const char* Name;
  std::function<void(EnglishWindowTest&)> Show;  // opens the window or windows and checks them
};
void PrintTo(const EnglishCase& c, std::ostream* os) { *os << c.Name; }

class EnglishWindowCaseTest : public EnglishWindowTest, public ::testing::WithParamInterface<EnglishCase> {};

TEST_P(EnglishWindowCaseTest, ShowsNoGermanChrome) {
  GetParam().Show(*this);
  CheckDialogTexts();
}

const EnglishCase Cases[] = {
    {"MainWithSite",
     [](EnglishWindowTest& t) {
       t.Select(t.First(ntSite));
       t.CheckWindow(*t.Window);
     }},
    {"MainWithRack",
     [](EnglishWindowTest& t) {
       t.Select(t.First(ntRack));
       t.CheckWindow(*t.Window);
     }},
    {"MainWithDeviceWhileSearching",
     [](EnglishWindowTest& t) {
       // The search's filters and the port tools are shown together: their access keys must differ.
       t.Control<QLineEdit>("SearchField")->setText(t.Panel()->Name);
       t.SelectRows(t.Panel(), 0, 2);
       t.CheckWindow(*t.Window);
     }},
    {"MainWithSwitch",
     [](EnglishWindowTest& t) {
       t.Select(t.FirstDevice(pkSwitch));
       t.CheckWindow(*t.Window);
     }},
    {"MainWithFloorAndOutlet",
     [](EnglishWindowTest& t) {
       t.Select(t.PlanFloor());
       t.CheckWindow(*t.Window);
       t.Control<QListWidget>("OutletList")->setCurrentRow(0);
       t.CheckWindow(*t.Window);
     }},
    {"MainWithNothingSelectedAfterSteps",
     [](EnglishWindowTest& t) {
       // An added floor gives the undo items their step; without a selection the info names the folder.
       t.Select(t.First(ntBuilding));
       t.Window->AddElement(ntFloor);
       t.Window->UndoStep();
       t.Window->SelectNode(nullptr);
       t.CheckWindow(*t.Window);
     }},
    {"TreeMenu",
     [](EnglishWindowTest& t) {
       t.Select(t.FirstDevice(pkCableMgmt));
       auto* tree = t.Control<QTreeWidget>("Tree");
       t.CheckPopup("the tree's menu", [&] {
         QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), tree->mapToGlobal(QPoint(5, 5)));
         QApplication::sendEvent(tree, &event);
       });
     }},
    {"PortTableMenu",
     [](EnglishWindowTest& t) {
       t.SelectRows(t.Panel(), 0, 0);
       t.CheckPopup("the port table's menu", [&] { emit t.Grid()->customContextMenuRequested(QPoint(5, 5)); });
     }},
    {"ConnectDialog",
     [](EnglishWindowTest& t) {
       t.SelectRows(t.Panel(), 0, 3);
       t.CheckModal([&] { t.Window->ConnectPorts(); });
     }},
    {"SetFieldsDialog",
     [](EnglishWindowTest& t) {
       t.SelectRows(t.Panel(), 0, 3);
       t.CheckModal([&] { t.Window->SetPortFields(); });
     }},
    {"TraceWindow",
     [](EnglishWindowTest& t) {
       t.SelectRows(t.Panel(), 0, 0);
       t.Window->ShowTrace();
       QApplication::processEvents();
       auto* trace = t.Window->findChild<QDialog*>("TraceWindow");
       ASSERT_NE(trace, nullptr);
       t.CheckWindow(*trace);
       trace->close();
     }},
    {"LabelDialog",
     [](EnglishWindowTest& t) {
       t.SelectRows(t.Panel(), 0, 3);
       t.CheckModal([&] { t.Window->PrintLabels(); });
     }},
    {"PrintPreview",
     [](EnglishWindowTest& t) {
       t.Select(t.First(ntRack));
       t.CheckModal([&] { t.Window->PreviewSelection(); });
     }},
    {"AboutDialog", [](EnglishWindowTest& t) { t.CheckModal([&] { t.Window->ShowAbout(); }); }},
    {"DeviceTypes",
     [](EnglishWindowTest& t) {
       auto type = std::make_unique<TDeviceType>();
       type->Name = "PP-24";
       type->PortCount = 24;
       TypeLibrary().Add(std::move(type));
       t.CheckModal([&] { t.Window->TypesClick(); });
     }},
    {"TypeImportPreview",
     [](EnglishWindowTest& t) {
       std::vector<TYamlType> definitions;
       definitions.push_back(ReadYamlType(t.Written("pp-24.yaml",
                                                    "manufacturer: Beispielwerk\nmodel: PP-24\n"
                                                    "slug: beispielwerk-pp-24\nu_height: 1\n"),
                                          QString()));
       definitions.push_back(ReadYamlType(t.Written("fach.yaml",
                                                    "manufacturer: Beispielwerk\nmodel: Fach\n"
                                                    "slug: beispielwerk-fach\nu_height: 0\n"),
                                          QString()));
       definitions.push_back(ReadYamlType(t.Written("kaputt.yaml", "{ a: [b"), QString()));
       TTypeImportDialog preview(t.Window.get(), definitions, {nullptr, nullptr, nullptr});
       preview.show();
       QApplication::processEvents();
       t.CheckWindow(preview);
     }},
    {"PortListImportPreview",
     [](EnglishWindowTest& t) {
       // The site's list as exported, one label changed and one row naming no port.
       const QString file = QDir(t.Home()).filePath("ports.csv");
       t.Dialogs.ExpectSaveFile(file);
       t.Window->ExportPortList();
       QFile exported(file);
       ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
       QByteArray text = exported.readAll();
       exported.close();
       const QByteArray label = t.Panel()->Ports().front()->Caption().toUtf8();
       const qsizetype at = text.indexOf(label);
       ASSERT_GE(at, 0);
       text.insert(at + label.size(), "x");
       // The last device's last row names a device the site does not have.
       QByteArray device;
       ForEachNode<TDocNode>(*t.Window->Workspace().Root(), [&](TDocNode& n) {
         if (auto* p = dynamic_cast<TPatchPanel*>(&n); p && p->HasPorts()) device = p->Name.toUtf8();
       });
       const qsizetype row = text.lastIndexOf(device);
       ASSERT_GE(row, 0);
       text.insert(row + device.size(), "-77");
       t.Written("ports.csv", text);
       t.Dialogs.ExpectOpenFile(file);
       t.CheckModal([&] { t.Window->ImportPortList(); });
     }},
    {"MessagesAndQuestions",
     [](EnglishWindowTest& t) {
       t.Select(t.Panel());
       t.Dialogs.ExpectMessage();
       t.Window->ConnectPorts();  // no port selected
       t.Dialogs.ExpectConfirm(false);
       t.Window->DeleteElement();
       t.Select(t.PlanFloor());
       t.Dialogs.ExpectConfirm(false);
       t.Window->RemovePlan();
       // The image intake's tip about PDF files, for a plan about PDF plans.
       t.Dialogs.ExpectOpenFile(t.Written("plan.pdf", "%PDF-1.4\n"));
       t.Dialogs.ExpectMessage("export PDF plans");
       t.Window->LoadPlan();
       t.Dialogs.ExpectSaveFile(QString());
       t.Window->ExportSite();
       StoreLanguage(TLanguage::German);
       t.Dialogs.ExpectMessage();
       t.Window->ChooseLanguage(TLanguage::English);
     }},
};

INSTANTIATE_TEST_SUITE_P(Windows, EnglishWindowCaseTest, ::testing::ValuesIn(Cases), CaseName());

// Cable types and colours are stored by their German keys: the English window shows "Blue" for a
// stored "Blau", and what the user types, pastes or sets there is stored as the German key it
// names; any other text as it is.
enum class TEntry { Typed, Pasted, SetFields };

struct ListValueCase {
  const char* Name;
  TEntry How;
  int Column;  // 4 "Cable", 5 "Color"
  QString Entered;
  QString Stored;
  QString Shown;
};
void PrintTo(const ListValueCase& c, std::ostream* os) { *os << c.Name; }

class EnglishListValueTest : public EnglishWindowTest, public ::testing::WithParamInterface<ListValueCase> {};

TEST_P(EnglishListValueTest, IsStoredByItsGermanKeyAndShownInEnglish) {
  const ListValueCase& c = GetParam();
  TPatchPanel* panel = Panel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->Ports()[0]->Color(), "Blau");  // as the sample stores it in either language
  SelectRows(panel, 0, 0);
  EXPECT_EQ(Grid()->item(0, 5)->text(), "Blue");
  Grid()->setCurrentCell(0, c.Column);
  switch (c.How) {
    case TEntry::Typed: Grid()->item(0, c.Column)->setText(c.Entered); break;
    case TEntry::Pasted:
      Dialogs.PutOnClipboard(c.Entered);
      Dialogs.ExpectConfirm(true, "Pasting overwrites");
      Window->PasteCells();
      break;
    case TEntry::SetFields:
      Dialogs.ExpectModal([&](QDialog& dialog) {
        const QString caption = c.Column == 4 ? QStringLiteral("Cable") : QStringLiteral("Color");
        for (QComboBox* combo : dialog.findChildren<QComboBox*>())
          if (combo->accessibleName() == caption) combo->setEditText(c.Entered);
        dialog.accept();
      });
      Window->SetPortFields();
      break;
  }
  QApplication::processEvents();
  const TPort& port = *Panel()->Ports()[0];
  EXPECT_EQ(c.Column == 4 ? port.CableType() : port.Color(), c.Stored);
  EXPECT_EQ(Grid()->item(0, c.Column)->text(), c.Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Values, EnglishListValueTest,
    ::testing::Values(ListValueCase{"TypedColour", TEntry::Typed, 5, "Red", "Rot", "Red"},
                      ListValueCase{"TypedInOtherCase", TEntry::Typed, 5, "green", "Grün", "Green"},
                      ListValueCase{"TypedCable", TEntry::Typed, 4, "Fiber OM4", "LWL OM4", "Fiber OM4"},
                      ListValueCase{"TypedGermanKey", TEntry::Typed, 5, "Gelb", "Gelb", "Yellow"},
                      ListValueCase{"FreeText", TEntry::Typed, 5, "Lila", "Lila", "Lila"},
                      ListValueCase{"PastedCable", TEntry::Pasted, 4, "Phone", "Telefon", "Phone"},
                      ListValueCase{"SetFieldsColour", TEntry::SetFields, 5, "Yellow", "Gelb", "Yellow"}),
    CaseName());

}  // namespace
