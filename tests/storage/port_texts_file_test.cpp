// A port's texts through the site file: the writer escapes them, the reader takes their bytes
// straight into the port's block. Texts a writer must escape come back as they were, by the
// On-Demand reader as by the document reader.
#include "JsonText.h"
#include "JsonTextReader.h"
#include "TestModel.h"
#include "Zip.h"
#include "uWorkspace.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

namespace {

struct TPortField {
  QString (TPort::*Get)() const;
  void (TPort::*Set)(const QString&);
};
const std::array<TPortField, PortTextCount> PortFields = {{
    {&TPort::Caption, &TPort::SetCaption},
    {&TPort::Target, &TPort::SetTarget},
    {&TPort::Remote, &TPort::SetRemote},
    {&TPort::CableType, &TPort::SetCableType},
    {&TPort::Color, &TPort::SetColor},
    {&TPort::VLAN, &TPort::SetVLAN},
    {&TPort::Notes, &TPort::SetNotes},
    {&TPort::PlanFloor, &TPort::SetPlanFloor},
}};

// Each written as an escape or passed through; the port numbers say which text goes where.
const QStringList EscapedTexts = {
    QStringLiteral("Sagt \"Hallo\""),
    QStringLiteral("C:\\Netz\\Dose \\\\ 1"),
    QStringLiteral("\\u0000 als Text"),
    QString::fromUtf16(u"Nul \u0000 inmitten", 14),
    QString::fromUtf16(u"\u0000", 1),
    QString::fromUtf16(u"\u0001\u0002\u0008\u000b\u000c\u000e\u001f"),
    QStringLiteral("Tab\tZeile\nWagen\r"),
    QString::fromUtf16(u"\u007f\u0080\u00a0\u2028\u2029"),
    QString::fromUtf8("\"\\/\b\f\n\r\t 😀 Größe 日本"),
    QStringLiteral("\""),
    QStringLiteral("\\"),
};

QString TextFor(int port, int field) { return EscapedTexts[(port + field) % EscapedTexts.size()]; }

}  // namespace

TEST(PortTextsFile, EscapedTextsComeBackInEveryPlace) {
  QTemporaryDir dir;
  TSite site;
  site.Name = QStringLiteral("Texte");
  auto* floor = AddNew<TFloor>(*AddNew<TBuilding>(site));
  auto* panel = AddPanel(*AddNew<TRack>(*AddNew<TRoom>(*floor)), 1, 1, pkCopper,
                         static_cast<int>(EscapedTexts.size()) * PortTextCount);
  const auto& ports = panel->Ports();
  for (int p = 0; p < static_cast<int>(ports.size()); ++p) {
    for (int f = 0; f < PortTextCount; ++f) ((*ports[p]).*PortFields[f].Set)(TextFor(p, f));
    ports[p]->PlanX = 0.5f;
  }
  const QString fn = dir.filePath("Texte.kbsite");
  TWorkspace::WriteSiteFile(site, fn);

  const auto loaded = TWorkspace::LoadSiteFile(fn);
  std::vector<const TPatchPanel*> panels;
  ForEachNode<const TDocNode>(*loaded, [&](const TDocNode& n) {
    if (const auto* p = dynamic_cast<const TPatchPanel*>(&n)) panels.push_back(p);
  });
  ASSERT_EQ(panels.size(), 1u);
  const auto& read = panels[0]->Ports();
  ASSERT_EQ(read.size(), ports.size());
  for (int p = 0; p < static_cast<int>(read.size()); ++p)
    for (int f = 0; f < PortTextCount; ++f)
      EXPECT_EQ(((*read[p]).*PortFields[f].Get)(), TextFor(p, f)) << "port " << p + 1 << ", text " << f;

  // The site's text read by both readers gives the same ports.
  TZipReader zip(fn);
  const QByteArray json = zip.Read(QStringLiteral("site.json")).value_or(QByteArray());
  TSite onDemand;
  ASSERT_TRUE(ReadJsonText(
      json, "Test", [&](TJsonSource* doc) { doc->Object("site", [&](TJsonSource& obj) { onDemand.ReadJSON(obj); }); }));
  const std::optional<TJson> dom = ParseJson(json, "Test");
  ASSERT_TRUE(dom);
  TSite fromDom;
  fromDom.FromJSON(dom->at("site"));
  EXPECT_EQ(onDemand.ToJSON(), fromDom.ToJSON());
  EXPECT_EQ(onDemand.ToJSON(), site.ToJSON());
}
