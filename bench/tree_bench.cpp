// Rebuilding the element tree of a large installation: the window's RefreshTree against creating
// the same number of bare tree items with the same texts, expanded as the tree shows them
// (goal: at most 1.5 times that).
#include "SyntheticData.h"
#include "uDialogs.h"
#include "uMain.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

namespace {

// 25 sites of 400 devices with 24 ports each: a quarter of a large customer's 100 sites.
constexpr int SiteCount = 25;
const TSiteSize Size{2, 2, 5, 20, 24};

// The real dialogs, but for the paste below: its question is answered yes, and its clipboard is
// the block to paste.
struct TBenchDialogs : TQtDialogs {
  QString Clipboard;
  bool Confirm(const QString&) override { return true; }
  QString ClipboardText() override { return Clipboard; }
};

// The main window of a fresh home folder with the large sites added to its workspace.
struct TLargeWindow {
  QTemporaryDir Home;
  TBenchDialogs Dialogs;
  std::unique_ptr<TMainForm> Window;

  TLargeWindow() {
    qputenv("HOME", Home.path().toUtf8());
    Window = std::make_unique<TMainForm>(Dialogs);
    for (int i = 0; i < SiteCount; ++i) Window->Workspace().Root()->AddChild(BuildLargeSite(Size));
    Window->RefreshTree(nullptr);  // the tree rows the keystrokes renew
    Window->show();
  }
};

TLargeWindow& LargeWindow() {
  static TLargeWindow window;
  return window;
}

// What the event loop does after a command, including deleting the editor rows a new editor
// replaced: processEvents alone leaves them for a loop that never runs here.
void ProcessEvents() {
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_RefreshTree(benchmark::State& state) {
  TMainForm& window = *LargeWindow().Window;
  window.RefreshTree(nullptr);
  for (auto _ : state) {
    window.RefreshTree(nullptr);
    ProcessEvents();  // the layout and paint the rebuild causes
  }
}

void CollectTexts(const TDocNode* e, TMainForm& window, QStringList& texts) {
  texts << window.TreeText(e);
  for (const TNodePtr& child : e->Children()) CollectTexts(child.get(), window, texts);
}

// What computing every row's text would cost; a refresh computes only those of the rows it paints.
void BM_TreeTexts(benchmark::State& state) {
  TMainForm& window = *LargeWindow().Window;
  for (auto _ : state) {
    QStringList texts;
    for (const TNodePtr& site : window.Workspace().Root()->Children()) CollectTexts(site.get(), window, texts);
    benchmark::DoNotOptimize(texts);
  }
}

// The part of a refresh that shows the selected first site in the editor.
void BM_ShowFirstSite(benchmark::State& state) {
  TMainForm& window = *LargeWindow().Window;
  TDocNode* site = window.Workspace().Root()->Children().front().get();
  for (auto _ : state) {
    window.ShowNode(site);
    ProcessEvents();
  }
}

// The baseline: plain items with the window's texts (taken once, before timing) in a plain tree,
// expanded.
void AddBare(QTreeWidgetItem* parent, const TDocNode* e, const QStringList& texts, qsizetype& next) {
  auto* item = new QTreeWidgetItem(parent, QStringList{texts[next++]});
  for (const TNodePtr& child : e->Children()) AddBare(item, child.get(), texts, next);
}

void BM_BareTreeItems(benchmark::State& state) {
  TMainForm& window = *LargeWindow().Window;
  QStringList texts;
  for (const TNodePtr& site : window.Workspace().Root()->Children()) CollectTexts(site.get(), window, texts);
  QTreeWidget tree;
  tree.resize(350, 600);
  tree.show();
  for (auto _ : state) {
    qsizetype next = 0;
    QList<QTreeWidgetItem*> sites;
    for (const TNodePtr& site : window.Workspace().Root()->Children()) {
      auto* item = new QTreeWidgetItem(QStringList{texts[next++]});
      for (const TNodePtr& child : site->Children()) AddBare(item, child.get(), texts, next);
      sites << item;
    }
    tree.clear();
    tree.addTopLevelItems(sites);
    tree.expandAll();
    QApplication::processEvents();
  }
}

// A keystroke in a device's name field as the window handles it: the changed name recorded as a
// step merged into the typing step, against the same field written by hand, with the same refresh
// of tree row, caption and views after each (goal: at most 1.1 times the unrecorded one).
// The last device of the last site, shown in the editor.
TPatchPanel* ShownDevice(TMainForm& window) {
  TDocNode* n = window.Workspace().Root()->Children().back().get();
  while (!n->Children().empty()) n = n->Children().back().get();
  auto* device = static_cast<TPatchPanel*>(n);  // every rack of a large site holds devices
  window.SelectNode(device);
  ProcessEvents();
  return device;
}

void BM_KeystrokeRecorded(benchmark::State& state) {
  TMainForm& window = *LargeWindow().Window;
  TPatchPanel* device = ShownDevice(window);
  const QString start = device->Name;
  int n = 0;
  for (auto _ : state) {
    window.Apply(
        new TSetTextCommand(*window.Workspace().Root(), *device, tfName, "Name", start + QString(n++ % 40 + 1, u'x')));
    window.EditorChanged(device);
    ProcessEvents();
  }
  window.History().Clear();
}

void BM_KeystrokeUnrecorded(benchmark::State& state) {
  TMainForm& window = *LargeWindow().Window;
  TPatchPanel* device = ShownDevice(window);
  const QString start = device->Name;
  int n = 0;
  for (auto _ : state) {
    device->Name = start + QString(n++ % 40 + 1, u'x');
    MarkModified(device);
    window.EditorChanged(device);
    ProcessEvents();
  }
  device->Name = start;
}

// The "Name" field of the element the editor shows.
QLineEdit* ShownNameField(TMainForm& window) {
  for (auto* row : window.findChild<QWidget*>(QStringLiteral("Editor"))
                       ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    for (auto* edit : row->findChildren<QLineEdit*>())
      if (edit->accessibleName() == QStringLiteral("Name")) return edit;
  return nullptr;
}

// The same keystroke as the user makes it: a key pressed and released in the shown device's
// "Name" field, so the field's own editing is part of both. Recorded, the field's change goes the
// window's way (a step, then the refresh); the baseline blocks the field's signals and writes the
// name by hand before the same refresh. Forty letters typed, then forty taken back, over and over.
void PressKey(QLineEdit* field, int n) {
  const bool typing = n % 80 < 40;
  const int key = typing ? Qt::Key_X : Qt::Key_Backspace;
  const QString text = typing ? QStringLiteral("x") : QString();
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
  QApplication::sendEvent(field, &press);
  QApplication::sendEvent(field, &release);
}

void BM_NameKeyRecorded(benchmark::State& state) {
  TMainForm& window = *LargeWindow().Window;
  ShownDevice(window);
  QLineEdit* field = ShownNameField(window);
  field->end(false);
  int n = 0;
  for (auto _ : state) {
    PressKey(field, n++);
    ProcessEvents();
  }
  window.History().Clear();
}

void BM_NameKeyUnrecorded(benchmark::State& state) {
  TMainForm& window = *LargeWindow().Window;
  TPatchPanel* device = ShownDevice(window);
  QLineEdit* field = ShownNameField(window);
  field->end(false);
  const QString start = device->Name;
  const QSignalBlocker unbound(field);
  int n = 0;
  for (auto _ : state) {
    PressKey(field, n++);
    device->Name = field->text();
    MarkModified(device);
    window.EditorChanged(device);
    ProcessEvents();
  }
  device->Name = start;
}

// Pasting a block of 96 rows × 7 columns (every text column of a 96-port device) over cells that
// hold text, with the question answered, the step and the table's refresh (goal: at most 50 ms).
// Two blocks take turns, so every paste changes every cell.
void BM_Paste96x7(benchmark::State& state) {
  TLargeWindow& large = LargeWindow();
  TMainForm& window = *large.Window;
  TDocNode* rack = ShownDevice(window)->Parent();
  auto* device = static_cast<TPatchPanel*>(rack->AddChild(std::make_unique<TPatchPanel>()));
  device->Name = QStringLiteral("PP-96");
  device->PosHE = 40;
  device->SetPortCount(MaxPorts);
  window.RefreshTree(device);
  ProcessEvents();
  QString blocks[2];
  for (int b = 0; b < 2; ++b)
    for (int row = 1; row <= MaxPorts; ++row)
      blocks[b] += QStringLiteral("E.%1-%2\tBüro %1 Dose %2\tSW-%3/%2\tCat6A\tBlau\t%4\tText %2\r\n")
                       .arg(b + 10)
                       .arg(row)
                       .arg(b)
                       .arg(100 + row);
  auto* grid = window.findChild<QTableWidget*>(QStringLiteral("PortGrid"));
  int n = 0;
  for (auto _ : state) {
    large.Dialogs.Clipboard = blocks[n++ % 2];
    grid->setCurrentCell(0, 1);
    window.PasteCells();
    ProcessEvents();
  }
  window.History().Clear();
  rack->DeleteChild(device);
  window.RefreshTree(nullptr);
}

}  // namespace

BENCHMARK(BM_Paste96x7)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_NameKeyRecorded)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_NameKeyUnrecorded)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_KeystrokeRecorded)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_KeystrokeUnrecorded)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RefreshTree)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TreeTexts)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ShowFirstSite)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareTreeItems)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  LargeWindow().Window.reset();
  benchmark::Shutdown();
  return 0;
}
