// Entries read whole, whatever their method and size, into a buffer with spare bytes behind the
// data for parsers that read ahead in wide steps. Archives are written by python's zipfile.
#include "CaseName.h"
#include "TestFiles.h"
#include "Zip.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct TZipBufferCase {
  const char* Name;
  const char* Method;  // a zipfile constant
  int Size;
};

std::ostream& operator<<(std::ostream& os, const TZipBufferCase& c) { return os << c.Name; }

// Bytes 0 to 255 over and over, cut to the size.
QByteArray Pattern(int size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 256);
  return bytes;
}

const char* const WriteEntry = R"(
import sys, zipfile
size, method = int(sys.argv[2]), getattr(zipfile, sys.argv[3])
data = (bytes(range(256)) * (size // 256 + 1))[:size]
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("eintrag", data, compress_type=method)
)";

struct ZipReadBufferTest : ::testing::TestWithParam<TZipBufferCase> {
  QTemporaryDir dir;
};

}  // namespace

TEST_P(ZipReadBufferTest, ReadsTheWholeEntryWithSpareCapacity) {
  const TZipBufferCase& c = GetParam();
  const QString fn = dir.filePath("a.zip");
  RunPython(WriteEntry, {fn, QString::number(c.Size), c.Method});

  TZipReader zip(fn);
  ASSERT_TRUE(zip.IsOpen());
  const std::optional<QByteArray> data = zip.Read("eintrag");
  ASSERT_TRUE(data);
  EXPECT_TRUE(*data == Pattern(c.Size)) << "read " << data->size() << " bytes";
  EXPECT_GE(data->capacity() - data->size(), ReadPadding);
}

INSTANTIATE_TEST_SUITE_P(Entries, ZipReadBufferTest,
                         ::testing::Values(TZipBufferCase{"Empty", "ZIP_STORED", 0},
                                           TZipBufferCase{"Stored", "ZIP_STORED", 1000},
                                           TZipBufferCase{"Deflated10MB", "ZIP_DEFLATED", 10'240'000},
                                           // no bound from the compressed size: the buffer grows
                                           TZipBufferCase{"Bzip2Of4500KB", "ZIP_BZIP2", 4'500'000}),
                         CaseName());
