// Deflated entries whose sizes and checksum the archive states are read as compressed bytes and
// inflated whole, the checksum computed over the result. Archives are made byte for byte here, so
// each fault lies exactly in the place it names, and python's zipfile reads each one as a second
// opinion. A keeper on a worker thread keeps the buffers from one read for the next.
#include "CaseName.h"
#include "TestFiles.h"
#include "Zip.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

// Writes an archive of one entry "eintrag" with the fault named, then reads it with python's
// zipfile and prints "ok <bytes>" or "error".
const char* const MakeArchive = R"(
import struct, sys, zipfile, zlib
out, fault = sys.argv[1], sys.argv[2]
data = (bytes(range(256)) * 800)[:200000]
def deflate(b):
    c = zlib.compressobj(6, zlib.DEFLATED, -15)
    return c.compress(b) + c.flush()
method, packed, crc, size = 8, deflate(data), zlib.crc32(data), len(data)
if fault == "crc": crc ^= 0x00010000
elif fault == "cut": packed = packed[:len(packed) // 2]
elif fault == "cutlastbyte": packed = packed[:-1]
elif fault == "trailing": packed += b"nach dem Ende des Datenstroms"
elif fault == "smaller": size -= 1
elif fault == "larger": size += 1
elif fault == "empty": packed, crc, size = deflate(b""), 0, 0
elif fault == "stored": method, packed = 0, data
elif fault == "storedcrc": method, packed, crc = 0, data, crc ^ 1
elif fault != "none": raise SystemExit("unknown fault " + fault)
name = b"eintrag"
local = struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 0, method, 0, 0x5821, crc, len(packed), size, len(name), 0)
central = struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 0, method, 0, 0x5821, crc, len(packed), size,
                      len(name), 0, 0, 0, 0, 0, 0) + name
body = local + name + packed
end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 1, 1, len(central), len(body), 0)
with open(out, "wb") as f:
    f.write(body + central + end)
try:
    with zipfile.ZipFile(out) as z:
        print("ok", len(z.read("eintrag")))
except Exception:
    print("error")
)";

QByteArray Pattern(int size) {
  QByteArray bytes(size, Qt::Uninitialized);
  for (int i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 256);
  return bytes;
}

const QString Unreadable = QStringLiteral("\"a.zip\" ist beschädigt: Eintrag \"eintrag\" kann nicht gelesen werden (");

struct TInflateCase {
  const char* Name;
  const char* Fault;
  int Size;          // of what is read; -1: the read fails
  QString Expected;  // the message
  bool PythonReads;  // python's zipfile checks neither the declared size nor the stream's end
};
std::ostream& operator<<(std::ostream& os, const TInflateCase& c) { return os << c.Name; }

struct ZipInflateTest : ::testing::TestWithParam<TInflateCase> {
  QTemporaryDir dir;
};

}  // namespace

TEST_P(ZipInflateTest, ReadsIntactDataAndRefusesDamaged) {
  const TInflateCase& c = GetParam();
  const QString fn = dir.filePath("a.zip");
  const QString python = RunPython(MakeArchive, {fn, c.Fault}).trimmed();
  EXPECT_EQ(python, c.PythonReads ? QStringLiteral("ok 200000")
                    : c.Size < 0  ? QStringLiteral("error")
                                  : "ok " + QString::number(c.Size))
      << "python's zipfile";

  TZipReader zip(fn);
  ASSERT_TRUE(zip.IsOpen());
  std::optional<QByteArray> data;
  const QString error = RackoraErrorOf([&] { data = zip.Read("eintrag"); });
  if (c.Size < 0) {
    EXPECT_EQ(error, c.Expected);
    EXPECT_FALSE(data);
  } else {
    EXPECT_EQ(error, QString());
    ASSERT_TRUE(data);
    EXPECT_TRUE(*data == Pattern(c.Size)) << "read " << data->size() << " bytes";
    EXPECT_GE(data->capacity() - data->size(), ReadPadding);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ZipInflateTest,
    ::testing::Values(
        TInflateCase{"Intact", "none", 200000, {}, false},
        TInflateCase{"ChecksumWrongInBothHeaders", "crc", -1,
                     Unreadable + "Die Daten sind beschädigt (Prüfsumme falsch)).", false},
        TInflateCase{"CompressedDataCutInHalf", "cut", -1, Unreadable + "Die Daten sind beschädigt).", false},
        // All the data is there, but not the end of the stream.
        TInflateCase{"LastCompressedByteMissing", "cutlastbyte", -1, Unreadable + "Die Daten sind beschädigt).", true},
        // As with zlib, the stream's end ends the data; the checksum vouches for it.
        TInflateCase{"BytesAfterTheEndOfTheStream", "trailing", 200000, {}, false},
        TInflateCase{"DeclaredOneByteSmaller", "smaller", -1, Unreadable + "Größe stimmt nicht).", false},
        TInflateCase{"DeclaredOneByteLarger", "larger", -1, Unreadable + "Größe stimmt nicht).", true},
        TInflateCase{"EmptyDeflated", "empty", 0, {}, false}, TInflateCase{"Stored", "stored", 200000, {}, false},
        TInflateCase{"StoredWithWrongChecksum", "storedcrc", -1,
                     Unreadable + "Die Daten sind beschädigt (Prüfsumme falsch)).", false}),
    CaseName());

// ---- Buffers kept for the next read ---------------------------------------------------------------

namespace {
const char* const WriteEntries = R"(
import sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    for name, size, method in (("gross", 300000, zipfile.ZIP_DEFLATED), ("klein", 1000, zipfile.ZIP_DEFLATED),
                               ("noch", 300000, zipfile.ZIP_DEFLATED), ("riesig", 900000, zipfile.ZIP_DEFLATED)):
        z.writestr(name, (bytes(range(256)) * (size // 256 + 1))[:size], compress_type=method)
)";

struct ZipKeeperTest : ::testing::Test {
  QTemporaryDir dir;
  QString Archive() {
    const QString fn = dir.filePath("b.zip");
    RunPython(WriteEntries, {fn});
    return fn;
  }
};

QByteArray ReadEntry(TZipReader& zip, const char* entry) {
  const std::optional<QByteArray> data = zip.Read(QString::fromLatin1(entry));
  return data.value_or(QByteArray("fehlt"));
}
}  // namespace

TEST_F(ZipKeeperTest, AWorkerWithAKeeperReadsIntoTheBufferGivenBack) {
  const QString fn = Archive();
  std::thread([&] {
    TZipKeeper keeper;
    TZipReader zip(fn);
    QByteArray first = ReadEntry(zip, "gross");
    ASSERT_TRUE(first == Pattern(300000));
    const char* buffer = first.constData();
    KeepForNextRead(std::move(first));

    const QByteArray smaller = ReadEntry(zip, "klein");
    EXPECT_EQ(smaller.constData(), buffer) << "the kept buffer is read into";
    EXPECT_TRUE(smaller == Pattern(1000)) << "only the entry's bytes, nothing of the last one";
    EXPECT_GE(smaller.capacity() - smaller.size(), ReadPadding);

    // Bytes still shown elsewhere are not kept: the next read must not write into them.
    QByteArray shared = ReadEntry(zip, "noch");
    const QByteArray copy = shared;
    KeepForNextRead(std::move(shared));
    const QByteArray next = ReadEntry(zip, "gross");
    EXPECT_NE(next.constData(), copy.constData());
    EXPECT_TRUE(copy == Pattern(300000));
    EXPECT_TRUE(next == Pattern(300000));

    // A buffer too small for the next entry gives way to one of the entry's size.
    QByteArray small = ReadEntry(zip, "klein");
    KeepForNextRead(std::move(small));
    EXPECT_TRUE(ReadEntry(zip, "riesig") == Pattern(900000));
  }).join();
}

TEST_F(ZipKeeperTest, AKeeperMadeWhileAnotherLivesLeavesItsBuffers) {
  const QString fn = Archive();
  std::thread([&] {
    TZipKeeper outer;
    { TZipKeeper inner; }
    TZipReader zip(fn);
    QByteArray first = ReadEntry(zip, "gross");
    const char* buffer = first.constData();
    KeepForNextRead(std::move(first));
    const QByteArray second = ReadEntry(zip, "noch");
    EXPECT_EQ(second.constData(), buffer);
    EXPECT_TRUE(second == Pattern(300000));
  }).join();
}

TEST_F(ZipKeeperTest, WithoutAKeeperBytesGivenBackAreFreed) {
  const QString fn = Archive();
  const auto readAndGiveBack = [&] {
    TZipReader zip(fn);
    QByteArray first = ReadEntry(zip, "gross");
    KeepForNextRead(std::move(first));
    EXPECT_EQ(first.capacity(), 0) << "the bytes given back are gone";
    EXPECT_TRUE(ReadEntry(zip, "noch") == Pattern(300000));
  };
  readAndGiveBack();  // this thread has no keeper
  std::thread([&] {
    { TZipKeeper ended; }
    readAndGiveBack();  // nor has this one any longer
  }).join();
  std::thread keeping([&] {
    TZipKeeper keeper;
    std::thread(readAndGiveBack).join();  // a keeper of another thread keeps nothing here
  });
  keeping.join();
}

TEST_F(ZipKeeperTest, AFailedReadLeavesTheNextOneIntact) {
  const QString bad = dir.filePath("a.zip");
  RunPython(MakeArchive, {bad, "crc"});
  const QString good = Archive();
  std::thread([&] {
    TZipKeeper keeper;
    TZipReader goodZip(good);
    QByteArray first = ReadEntry(goodZip, "riesig");
    KeepForNextRead(std::move(first));
    TZipReader badZip(bad);
    EXPECT_FALSE(RackoraErrorOf([&] { badZip.Read("eintrag"); }).isEmpty());
    EXPECT_TRUE(ReadEntry(goodZip, "gross") == Pattern(300000));
    EXPECT_TRUE(ReadEntry(goodZip, "klein") == Pattern(1000));
  }).join();
}
