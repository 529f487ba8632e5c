// How the room below the title bar is shared between the editor rows and the element's views.
#include "ButtonBar.h"
#include "PaintBox.h"
#include "uMain.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QStyle>
#include <QTableWidget>

#include <algorithm>

int TMainForm::PortGridHeight(int rows) const {
  return FGrid->horizontalHeader()->sizeHint().height() + rows * FGrid->verticalHeader()->defaultSectionSize() +
         2 * FGrid->frameWidth() + FGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

int TMainForm::PortTableWantedHeight() const {
  return FGrid->isVisibleTo(FPanelArea) ? FPortTools->minimumHeight() + PortGridHeight(PortGridWantedRows) : 0;
}

int TMainForm::ViewsWantedHeight() const {
  if (FRackBox->isVisibleTo(FContent)) return RackBoxWantedHeight;
  if (FPlanArea->isVisibleTo(FContent)) return PlanAreaWantedHeight;
  if (const TPatchPanel* p = CurrentPanel(); p && FPanelArea->isVisibleTo(FContent))
    return PanelViewFrontHeight(*p, FPanelArea->width()) + PortTableWantedHeight();
  return FInfo->isVisibleTo(FContent) ? FInfo->minimumHeight() : 0;
}

void TMainForm::FitFrontBox() {
  const TPatchPanel* p = CurrentPanel();
  if (!p) return;
  // The port table keeps its wanted rows where the area allows; the front gives way first.
  const int wanted = PanelViewFrontHeight(*p, FPanelArea->width());
  const int room = FPanelArea->height() - PortTableWantedHeight();
  const int least = std::min(wanted, FrontBoxMinimumHeight);
  FFrontBox->setMinimumHeight(least);
  FFrontBox->SetHintHeight(std::clamp(room, least, wanted));
}

void TMainForm::FitEditorPane() {
  const int rows = FEditor->minimumHeight();
  FScroll->setVisible(rows > 0);
  // The pane never shows empty room below its rows.
  FScroll->setMaximumHeight(rows);
  FScroll->setMinimumHeight(std::min(rows, EditorPaneMinimumHeight));
  const int room = FViewSplitter->height() - FViewSplitter->handleWidth();
  if (rows == 0 || room <= 0) return;
  const int wanted = FEditorLimit > 0 ? FEditorLimit : room - ViewsWantedHeight();
  const int editor = std::clamp(wanted, FScroll->minimumHeight(), rows);
  FViewSplitter->setSizes({editor, std::max(0, room - editor)});
}
