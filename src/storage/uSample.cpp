/*
 * Builds a demonstration site in memory, from the building down to racks and devices, together
 * with a floor plan drawn as a PNG. BuildSampleSite creates each node under its parent and fills
 * the first panel's ports with outlets placed on that plan. The outlet positions and the drawing
 * share one set of pixel coordinates, 1600 by 1000, so moving a wall or resizing the image means
 * changing both.
 */
#include "uSample.h"

#include "StorageText.h"

#include <QBuffer>
#include <QFont>
#include <QImage>
#include <QPainter>

namespace {
template <typename T>
T* AddNode(TDocNode& parent, const QString& name) {
  // The parent owns the new node and the returned pointer only refers to it. The cast relies on
  // AddChild returning the very node it was given, which is a T.
  auto* node = static_cast<T*>(parent.AddChild(std::make_unique<T>()));
  node->Name = name;
  return node;
}

TPatchPanel* AddDevice(TRack& rack, const QString& name, TPanelKind kind, TRackWidth width, int pos, int ports) {
  auto* p = AddNode<TPatchPanel>(rack, name);
  p->Kind = kind;
  p->Width = width;
  p->PosHE = pos;
  p->HeightHE = 1;
  p->SetPortCount(ports);
  return p;
}

// Outlets near the outer wall of the room whose label carries their number (pixels of the plan).
QPoint SampleOutletPosition(int a, int b) {
  // Two outlets per room, 80 pixels apart: a = 0 to 4 are the offices along the top wall, 5 to 7
  // those along the bottom one. For a = 5, b = 1 this gives (660, 910), inside the room drawn from
  // x = 450 to 850.
  if (a <= 4) return {a * 300 + b * 80 + 160, 90};
  if (a <= 6) return {(a - 5) * 400 + b * 80 + 580, 910};
  return {b * 80 + 1340, 910};
}

void FillSamplePorts(TPatchPanel& panel, const QString& floorId) {
  // Needs a panel with at least 16 ports; further ones stay as SetPortCount left them. Ports 0 and
  // 1 belong to the first office, 2 and 3 to the next, and a + 10 is the number the plan shows for
  // it.
  for (int i = 0; i < 16; ++i) {
    TPort& port = *panel.Ports()[i];
    const int a = i / 2, b = i % 2;
    port.SetCaption(QStringLiteral("E.%1-%2").arg(ZeroPad(a + 10, 2), QString::number(b + 1)));
    port.SetTarget(TStorageText::tr("Büro E.%1 Dose %2").arg(ZeroPad(a + 10, 3), QString::number(b + 1)));
    port.SetCableType(QStringLiteral("Cat6A"));
    port.SetColor(QStringLiteral("Blau"));  // stored German in either language, as the list value it is
    port.SetPlanFloor(floorId);
    const QPoint at = SampleOutletPosition(a, b);
    // Kept as fractions of the plan's width and height, so the divisors must match the image size:
    // (660, 910) becomes 0.4125 and 0.91.
    port.PlanX = static_cast<float>(at.x() / 1600.0);
    port.PlanY = static_cast<float>(at.y() / 1000.0);
  }
}

void DrawLabel(QPainter& p, double left, double top, double right, double bottom, const QString& text) {
  p.drawText(QRectF(QPointF(left, top), QPointF(right, bottom)), Qt::AlignCenter | Qt::TextWordWrap, text);
}
}  // namespace

namespace {
QByteArray DrawSamplePlan() {
  QImage image(1600, 1000, QImage::Format_ARGB32_Premultiplied);
  image.fill(QColor::fromRgba(0xFFFFFFFF));
  QPainter p(&image);
  p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

  p.setPen(QPen(QColor::fromRgba(0xFFEEF2F6), 1));
  for (int x = 0; x <= 1600; x += 50) p.drawLine(x, 0, x, 1000);
  for (int y = 0; y <= 1000; y += 50) p.drawLine(0, y, 1600, y);

  // The corridor is filled before the walls are drawn, or it would cover the inner half of their
  // strokes at y = 450 and 550.
  p.fillRect(QRectF(QPointF(50, 450), QPointF(1550, 550)), QColor::fromRgba(0xFFF4F1E8));

  const QPen wall(QColor::fromRgba(0xFF303030), 8);
  p.setPen(wall);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(50, 50, 1500, 900));
  p.drawLine(50, 450, 1550, 450);
  p.drawLine(50, 550, 1550, 550);
  for (int x : {350, 650, 950, 1250}) p.drawLine(x, 50, x, 450);
  for (int x : {450, 850, 1250}) p.drawLine(x, 550, x, 950);

  // Doors are gaps: white strokes, 10 pixels wide against the wall's 8, painted over the finished
  // walls. Each point is the middle of a door and has to lie on a corridor wall.
  p.setPen(QPen(QColor::fromRgba(0xFFFFFFFF), 10));
  const QPoint doors[] = {{200, 450}, {500, 450}, {800, 450},  {1100, 450}, {1400, 450},
                          {250, 550}, {650, 550}, {1050, 550}, {1400, 550}};
  for (const QPoint& d : doors) p.drawLine(d.x() - 40, d.y(), d.x() + 40, d.y());
  p.setPen(wall);

  QFont font(QStringLiteral("Segoe UI"));
  font.setBold(true);
  // Converts 30 pixels to points at the image's own resolution, so the labels fit their rooms
  // whatever the DPI; at 96 DPI this is 22.5 points.
  font.setPointSizeF(30 * 72.0 / image.logicalDpiY());
  p.setFont(font);
  p.setPen(QColor::fromRgba(0xFF8090A0));
  const auto office = [](int number) { return TStorageText::tr("Büro E.%1").arg(ZeroPad(number, 3)); };
  for (int i = 0; i <= 4; ++i) DrawLabel(p, 50 + 300 * i, 200, 350 + 300 * i, 300, office(i + 10));
  DrawLabel(p, 50, 700, 450, 800, TStorageText::tr("Serverraum E.%1").arg(QStringLiteral("001")));
  DrawLabel(p, 450, 700, 850, 800, office(15));
  DrawLabel(p, 850, 700, 1250, 800, office(16));
  DrawLabel(p, 1250, 700, 1550, 800, office(17));
  font.setPointSizeF(24 * 72.0 / image.logicalDpiY());
  p.setFont(font);
  DrawLabel(p, 50, 450, 1550, 550, TStorageText::tr("Flur"));
  // Painting has to be finished before the image is encoded below.
  p.end();

  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}
}  // namespace

// Drawn and encoded once per process: every new sample (and every window test) shares the bytes.
QByteArray SamplePlanImage() {
  // The labels are translated while drawing, so the first call also settles the language they keep
  // for the rest of the process.
  static const QByteArray png = DrawSamplePlan();
  return png;
}

std::unique_ptr<TSite> BuildSampleSite() {
  auto site = std::make_unique<TSite>();
  site->Name = TStorageText::tr("Hauptsitz");
  site->ShortName = TStorageText::tr("HS", "short name of the sample site");
  site->Address = TStorageText::tr("Musterstraße 1, 12345 Musterstadt");
  site->Contact = TStorageText::tr("IT-Abteilung");
  MarkModified(site.get());

  auto* building = AddNode<TBuilding>(*site, TStorageText::tr("Hauptgebäude"));
  building->Address = TStorageText::tr("Musterstraße 1");

  auto* ground = AddNode<TFloor>(*building, TStorageText::tr("Erdgeschoss"));
  ground->Level = TStorageText::tr("EG", "short name of the ground floor");
  ground->SetPlan(SamplePlanImage(), QStringLiteral(".png"));
  auto* serverRoom = AddNode<TRoom>(*ground, TStorageText::tr("Serverraum"));
  serverRoom->RoomNo = QStringLiteral("E.001");
  auto* rack = AddNode<TRack>(*serverRoom, QStringLiteral("Rack A1"));
  rack->Width = rw19;
  rack->HeightHE = 42;
  rack->Manufacturer = TStorageText::tr("Beispiel 800x1000");
  // Positions count rack units and each device is one unit high, so 42, 41 and 40 fill
  // neighbouring units without overlapping.
  TPatchPanel* patch = AddDevice(*rack, QStringLiteral("PP-A1-01"), pkCopper, rw19, 42, 24);
  // The ports refer to the floor by its Id, the same floor that was given the plan above.
  FillSamplePorts(*patch, ground->Id);
  AddDevice(*rack, QStringLiteral("KM-01"), pkCableMgmt, rw19, 41, 0);
  AddDevice(*rack, QStringLiteral("SW-Core-01"), pkSwitch, rw19, 40, 54);

  auto* upper = AddNode<TFloor>(*building, TStorageText::tr("1. Obergeschoss"));
  upper->Level = TStorageText::tr("OG1", "short name of the first upper floor");
  auto* tech = AddNode<TRoom>(*upper, TStorageText::tr("Technik"));
  tech->RoomNo = QStringLiteral("1.05");
  auto* wallRack = AddNode<TRack>(*tech, TStorageText::tr("Wandverteiler %1").arg(QStringLiteral("1.05")));
  wallRack->Width = rw10;
  wallRack->HeightHE = 9;
  AddDevice(*wallRack, QStringLiteral("PP-OG1-01"), pkCopper, rw10, 9, 12);
  return site;
}
