// The dark style's images come in double size too, for screens that scale by two: Qt takes
// "name@2x.png" beside "name.png" there. The recoloured themes carry their twins as well.
#include "AppTheme.h"
#include "DarkStyle.h"
#include "UiFixture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QRegularExpression>

namespace {

class DarkImagesTest : public UiTest {};

QStringList NamedImages(const QString& sheet) {
  static const QRegularExpression url(QStringLiteral(R"re(url\("([^"]+)"\))re"));
  QStringList paths;
  for (auto it = url.globalMatch(sheet); it.hasNext();) paths << it.next().captured(1);
  paths.removeDuplicates();
  return paths;
}

TEST_F(DarkImagesTest, EveryImageOfTheSheetHasATwinOfDoubleSize) {
  for (const int theme : {2, 1, 3}) {  // as stored, green, orange
    SCOPED_TRACE(theme);
    ApplyTheme(theme);
    ASSERT_EQ(CurrentTheme(), theme);
    const QStringList images = NamedImages(qApp->styleSheet());
    ASSERT_GE(images.size(), 8);
    for (const QString& path : images) {
      const QImage single(path), twin(QString(path).replace(".png", "@2x.png"));
      ASSERT_FALSE(single.isNull()) << path.toStdString();
      ASSERT_FALSE(twin.isNull()) << "no double-size twin of " << path.toStdString();
      EXPECT_EQ(twin.size(), single.size() * 2) << path.toStdString();
    }
  }
}

}  // namespace
