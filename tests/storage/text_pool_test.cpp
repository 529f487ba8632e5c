// Texts read from one file share one QString per distinct text, and every text comes back as it was.
#include "TextPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::string_view View(const std::string& s) { return {s.data(), s.size()}; }
}  // namespace

TEST(TextPoolTest, RepeatedTextsShareOneBuffer) {
  // Separate byte copies, as each port's value is at its own place in the file.
  const std::string first = "Cat6A", second = "Cat6A", other = "Cat7";
  TTextPool pool;
  const QString a = pool.Text(View(first));
  const QString b = pool.Text(View(second));
  EXPECT_EQ(a, u"Cat6A");
  EXPECT_EQ(a.constData(), b.constData());
  EXPECT_EQ(pool.Text(View(other)), u"Cat7");
}

TEST(TextPoolTest, EmptyLongAndNonAsciiTextsComeBackAsTheyWere) {
  const std::string longText(TTextPool::MaxPooledBytes + 1, 'x');
  const std::string umlauts = "Büro 1.07 – Dose 3 €";
  TTextPool pool;
  EXPECT_TRUE(pool.Text({}).isEmpty());
  EXPECT_EQ(pool.Text(View(longText)), QString::fromStdString(longText));
  EXPECT_EQ(pool.Text(View(longText)), QString::fromStdString(longText));
  EXPECT_EQ(pool.Text(View(umlauts)), QString::fromUtf8(umlauts.data(), static_cast<qsizetype>(umlauts.size())));
}

// More distinct texts than the pool keeps, asked for twice: the table grows and then stops taking
// new ones, and neither may mix texts up.
TEST(TextPoolTest, ManyDistinctTextsKeepTheirContentBeyondTheLimit) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < 3 * TTextPool::MaxEntries; ++i) texts.push_back("Dose " + std::to_string(i));
  TTextPool pool;
  std::vector<QString> firstRound;
  for (const std::string& t : texts) firstRound.push_back(pool.Text(View(t)));
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::string copy = texts[i];
    const QString again = pool.Text(View(copy));
    ASSERT_EQ(again, QString::fromStdString(texts[i])) << i;
    ASSERT_EQ(firstRound[i], again) << i;
    if (i < TTextPool::MaxEntries) {
      ASSERT_EQ(firstRound[i].constData(), again.constData()) << i;
    }
  }
}
