// Decoded-image caches and the intake of front image files.
#include "DrawTestUtil.h"

#include <QImageReader>
#include <QTemporaryDir>

namespace {

// A GIF of w × h pixels in two colours. Qt reads GIF but cannot write it, so the test writes its
// own: 8-bit codes with a clear code every 100 literals keep the LZW stream byte-aligned.
// A 66 × 66 frame on a logical screen of w × h, as the fuzzer made it.
QByteArray GifOnScreen(int w, int h) {
  QByteArray gif = QByteArray::fromBase64("R0lGODlhcBYBVIAAAAAAAP///yH5BAEAAAAALDMWAAAAAEIAAAAAAAAAAEQAOw==");
  // Bytes 6 to 9 of a GIF hold the logical screen's width and height, low byte first: 5744 is
  // 0x1670, stored as 0x70, 0x16. The frame further on has its own size fields and stays small.
  gif[6] = char(w & 0xFF);
  gif[7] = char(w >> 8);
  gif[8] = char(h & 0xFF);
  gif[9] = char(h >> 8);
  return gif;
}

// Builds the file in order: header, colour table, one image descriptor covering the whole canvas,
// then the pixel codes cut into blocks. Width and height must fit 16 bits, since le16 drops higher
// bits.
QByteArray TwoColourGif(int w, int h) {
  QByteArray gif("GIF89a");
  const auto le16 = [&](int v) { gif.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
  le16(w);
  le16(h);
  gif.append(char(0xE6)).append(char(0)).append(char(0));  // 128-entry global colour table
  // Entry 1 is orange and the other entries are blue; the pixels use indices 0 and 1.
  for (int i = 0; i < 128; ++i) gif.append(char(i == 1 ? 200 : 20)).append(char(90)).append(char(i == 1 ? 40 : 160));
  gif.append(char(0x2C));
  le16(0);
  le16(0);
  le16(w);
  le16(h);
  // With a minimum code size of 7, code 128 clears the table and 129 ends the stream, and codes
  // start out 8 bits wide, so one byte holds one code.
  gif.append(char(0)).append(char(7));  // no local table; LZW minimum code size 7
  QByteArray codes;
  // One clear code per 100 pixels adds about 1 %, so 2 % and 4 bytes are enough: 800 × 600 needs
  // 484801 bytes and reserves 489604. The 64-bit type keeps the product from overflowing an int.
  codes.reserve(qsizetype(w) * h * 102 / 100 + 4);
  const qsizetype pixels = qsizetype(w) * h;
  for (qsizetype i = 0; i < pixels; ++i) {
    // A decoder adds a table entry for nearly every code, starting at 130, and switches to 9-bit
    // codes once the table reaches 256. Clearing after 100 literals stops it near 230, so the
    // width stays at 8 bits. The first pass, i = 0, also writes the clear code that opens the
    // stream.
    if (i % 100 == 0) codes.append(char(128));
    // i / w is the row, so even rows get index 0 and odd rows index 1.
    codes.append(char((i / w) % 2));  // stripes
  }
  codes.append(char(129));
  // GIF data comes in blocks of at most 255 bytes, each led by its length in one byte. The last
  // block holds whatever is left.
  for (qsizetype pos = 0; pos < codes.size(); pos += 255) {
    const qsizetype n = std::min<qsizetype>(255, codes.size() - pos);
    gif.append(char(n)).append(codes.mid(pos, n));
  }
  // An empty block ends the image data, and 0x3B ends the file.
  gif.append(char(0)).append(char(0x3B));
  return gif;
}

QByteArray Encoded(int w, int h, const char* format) { return EncodedImage(w, h, 0xFF336699, format); }

QSize DecodedSize(const QByteArray& bytes) { return DecodeImage(bytes, MaxPlanImageSide).size(); }

// RACKORA_FIXTURES must be a string literal, because it is joined with the folder name at compile
// time.
QByteArray Hostile(const char* name) { return ReadBytes(QStringLiteral(RACKORA_FIXTURES "/hostile/") + name); }

// A PNG of w × h black RGB pixels (how a colour scan comes), compressed to almost nothing; only the
// first `rows` rows are there when fewer are given.
// A black PNG of w × h pixels whose data holds `rows` rows (all by default), in colour or in grey.
QByteArray BlackPng(int w, int h, int rows = -1, bool grey = false) {
  // A PNG row is one filter byte followed by the pixels, so 15000 RGB pixels take 45001 zero
  // bytes. Rows go through one compressor one at a time, so the 450 MB of a full scan never exist
  // uncompressed in one piece. The header takes its height from h whatever rows says, which lets a
  // tiny file claim a huge picture. Colour type 0 is grey and 2 is RGB.
  const QString script = R"(
import struct, sys, zlib
w, h, rows, grey = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3]), sys.argv[4] == '1'
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
z = zlib.compressobj(9)
row = bytes((1 if grey else 3) * w + 1)
pixels = b''.join(z.compress(row) for _ in range(rows)) + z.flush()
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 0 if grey else 2, 0, 0, 0))
sys.stdout.write((png + chunk(b'IDAT', pixels) + chunk(b'IEND', b'')).hex())
)";
  // A negative row count stands for the full height; the script itself gets a real number.
  const QStringList args = {QString::number(w), QString::number(h), QString::number(rows < 0 ? h : rows),
                            grey ? "1" : "0"};
  // The script prints hex because its output comes back as text, where raw bytes could be altered.
  return QByteArray::fromHex(RunPython(script, args).toLatin1());
}

// The tests compare these texts literally, so a change of wording in the program has to be
// repeated here.
const QString NotReadable = "Das Bild konnte nicht gelesen werden: ";
// Built from NotReadable and therefore placed below it: objects at namespace scope are initialised
// in the order they stand in the file.
const QString Unsupported =
    NotReadable + "Das Dateiformat wird nicht unterstützt; möglich sind PNG, JPEG, BMP, GIF, TIFF und WebP.";
// Expected at the end of every message that starts with NotReadable, and of no other.
const QString PdfTip = "\r\nTipp: PDF-Dateien bitte vorher als PNG oder JPG exportieren.";
const QString EmptyImage = "Das Bild ist leer oder wird nicht unterstützt.";

// What the intake should do: hand back the file's bytes unchanged, hand back a newly encoded PNG,
// or refuse with a message.
enum TKeep { kOwnBytes, kPng, kMessage };

// Bytes is a function so that a large picture is built when its case runs, not for the whole table
// when the tests are listed or filtered.
struct TLoadCase {
  const char* Name;
  QString FileName;
  std::function<QByteArray()> Bytes;
  TKeep Keep;
  QString Ext;      // for success
  QSize Size;       // of the stored image
  QString Message;  // expected message start; for kMessage
};

class LoadImageFileTest : public ::testing::TestWithParam<TLoadCase> {};

TEST_P(LoadImageFileTest, StoresBytesOrExplains) {
  const TLoadCase& c = GetParam();
  QTemporaryDir dir;
  const QString path = dir.filePath(c.FileName);
  const QByteArray original = c.Bytes();
  WriteBytes(path, original);
  QByteArray data;
  QString ext;
  // An empty return value means success and that data and ext are filled in; otherwise the text is
  // for the user. 3000 is the longest side allowed for the stored image.
  const QString message = LoadImageFile(path, 3000, data, ext);
  if (c.Keep == kMessage) {
    // Compared as a start, since the reader's own detail and the tip may follow. TruncatedPng, for
    // example, fixes no more than the prefix, because the detail comes from the decoder.
    EXPECT_TRUE(message.startsWith(c.Message)) << message.toStdString();
    if (c.Message.startsWith(NotReadable)) {
      EXPECT_TRUE(message.endsWith(PdfTip)) << message.toStdString();
    } else {
      // Without the NotReadable prefix no tip is appended, so the whole text must match.
      EXPECT_EQ(message, c.Message);
    }
    // After a refusal nothing is stored, so the checks of data and ext below do not apply.
    return;
  }
  EXPECT_EQ(message, QString());
  EXPECT_EQ(ext, c.Ext);
  if (c.Keep == kOwnBytes) {
    // Byte equality shows that the file was not encoded again, which for a JPEG would cost
    // quality.
    EXPECT_EQ(data, original);
  } else {
    EXPECT_TRUE(data.startsWith("\x89PNG\r\n\x1a\n"));
  }
  // Decoding the stored bytes proves that they are a whole picture of the expected size, not just
  // a valid signature.
  EXPECT_EQ(DecodedSize(data), c.Size);
}

// A PNG that claims 30000 × 30000 RGBA pixels: 3.6 GB once decoded.
QByteArray PngBomb() {
  // A row of 30000 RGBA pixels is 120001 bytes with its filter byte. The data holds 50 such rows
  // of zeros, which compress to very little, while the header claims 30000.
  const QString script = R"(
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xffffffff)
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 30000, 30000, 8, 6, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(b'\0' * 120001 * 50)) + chunk(b'IEND', b'')
sys.stdout.write(png.hex())
)";
  return QByteArray::fromHex(RunPython(script).toLatin1());
}

// Bytes are kept when the content is PNG or JPEG, the file name says the same and the longest side
// is at most 3000; other readable pictures become PNG. A longer side is scaled to 3000 and the
// other follows: 3500 × 100 gives 85.7, so 86. The limits are inclusive: 15000 × 10000 is exactly
// 150 million pixels and passes, one row more is refused. For a GIF the limit is 64 million.
// Cutting a PNG at 20 bytes ends it after the width field, while 60 bytes leave the header whole
// and break the data.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadImageFileTest,
    ::testing::Values(
        TLoadCase{"LargeGifIsScaledToPng", "front.gif", [] { return TwoColourGif(4000, 2000); }, kPng, ".png",
                  QSize(3000, 1500), ""},
        TLoadCase{"SmallGifBecomesPng", "front.gif", [] { return TwoColourGif(800, 600); }, kPng, ".png",
                  QSize(800, 600), ""},
        TLoadCase{"JpegKeepsItsBytes", "front.JPG", [] { return Encoded(1000, 800, "JPG"); }, kOwnBytes, ".jpg",
                  QSize(1000, 800), ""},
        TLoadCase{"PngKeepsItsBytes", "front.png", [] { return Encoded(300, 40, "PNG"); }, kOwnBytes, ".png",
                  QSize(300, 40), ""},
        // Uncompressed scans are stored compressed.
        TLoadCase{"BmpBecomesPng", "front.bmp", [] { return Encoded(300, 40, "BMP"); }, kPng, ".png", QSize(300, 40),
                  ""},
        TLoadCase{"BmpUnderPngNameBecomesPng", "front.png", [] { return Encoded(300, 40, "BMP"); }, kPng, ".png",
                  QSize(300, 40), ""},
        TLoadCase{"PngUnderJpgNameIsStoredAsPng", "front.jpg", [] { return Encoded(300, 40, "PNG"); }, kPng, ".png",
                  QSize(300, 40), ""},
        TLoadCase{"TiffBecomesPng", "front.tiff", [] { return Encoded(300, 40, "TIFF"); }, kPng, ".png", QSize(300, 40),
                  ""},
        TLoadCase{"WebpBecomesPng", "front.webp", [] { return Encoded(300, 40, "WEBP"); }, kPng, ".png", QSize(300, 40),
                  ""},
        // An A0 plan scanned at 300 dpi is about 140 million pixels: up to 150 million are taken.
        TLoadCase{"MaxPixelsAreTaken", "scan.png", [] { return BlackPng(15000, 10000); }, kPng, ".png",
                  QSize(3000, 2000), ""},
        // Qt reads grey PNGs only at full size, 384 MB here: taken all the same, then scaled.
        TLoadCase{"GreyScanIsScaledAfterDecoding", "scan.png", [] { return BlackPng(12000, 8000, -1, true); }, kPng,
                  ".png", QSize(3000, 2000), ""},
        // Found by fuzzing: 46 bytes whose frame is small, but whose canvas the GIF decoder fills
        // is 5744 × 21505, ten seconds of work.
        TLoadCase{"GifScreenClaiming124MillionPixels",
                  "front.gif",
                  [] { return GifOnScreen(5744, 21505); },
                  kMessage,
                  "",
                  {},
                  NotReadable + "Das Bild ist mit 5744 × 21505 Pixeln zu groß; möglich sind höchstens 64 "
                                "Millionen Pixel."},
        TLoadCase{"OnePixelRowMoreIsRefused",
                  "scan.png",
                  [] { return BlackPng(15000, 10001, 1); },
                  kMessage,
                  "",
                  {},
                  NotReadable + "Das Bild ist mit 15000 × 10001 Pixeln zu groß; möglich sind höchstens 150 "
                                "Millionen Pixel."},
        // Refused by the size its header claims, before libjpeg's 5 GB of buffers for it.
        TLoadCase{"ProgressiveJpegClaiming30000Squared",
                  "plan.jpg",
                  [] { return Hostile("image-progressive-jpeg-30000x30000-5gb.jpg"); },
                  kMessage,
                  "",
                  {},
                  NotReadable + "Das Bild ist mit 30000 × 30000 Pixeln zu groß; möglich sind höchstens 150 "
                                "Millionen Pixel."},
        // No decoder but the six formats' sees the bytes, whatever the name.
        TLoadCase{"MngThatCorruptsTheHeap",
                  "plan.png",
                  [] { return Hostile("decode-mng-154-bytes-heap-corruption-abort.mng"); },
                  kMessage,
                  "",
                  {},
                  Unsupported},
        TLoadCase{"MngThatTakes4GB",
                  "plan.mng",
                  [] { return Hostile("image-mng-154-bytes-4gb.mng"); },
                  kMessage,
                  "",
                  {},
                  Unsupported},
        TLoadCase{"TruncatedHeader",
                  "front.png",
                  [] { return Encoded(300, 40, "PNG").left(20); },
                  kMessage,
                  "",
                  {},
                  NotReadable + "Der Bildkopf ist ungültig oder unvollständig."},
        TLoadCase{"LargePngIsScaled", "front.png", [] { return Encoded(3500, 100, "PNG"); }, kPng, ".png",
                  QSize(3000, 86), ""},
        // 1001 × 3000 / 6000 = 500.5 rounds to the even 500; 1003 gives 501.5 and 502.
        TLoadCase{"HalvesToEvenDown", "front.png", [] { return Encoded(6000, 1001, "PNG"); }, kPng, ".png",
                  QSize(3000, 500), ""},
        TLoadCase{"HalvesToEvenUp", "front.png", [] { return Encoded(6000, 1003, "PNG"); }, kPng, ".png",
                  QSize(3000, 502), ""},
        // 269 MB once decoded at full size, above the decoder's memory limit: read scaled instead.
        TLoadCase{"HugeJpegIsReadScaled", "photo.jpg", [] { return Encoded(8200, 8200, "JPG"); }, kPng, ".png",
                  QSize(3000, 3000), ""},
        TLoadCase{"ExactlyMaxIsKept", "front.png", [] { return Encoded(3000, 10, "PNG"); }, kOwnBytes, ".png",
                  QSize(3000, 10), ""},
        TLoadCase{"JpegContentUnderOtherName", "front.webp", [] { return Encoded(200, 100, "JPG"); }, kPng, ".png",
                  QSize(200, 100), ""},
        TLoadCase{"EmptyFile", "front.png", [] { return QByteArray(); }, kMessage, "", {}, EmptyImage},
        TLoadCase{"Pdf",
                  "plan.pdf",
                  [] { return QByteArray("%PDF-1.4\n1 0 obj << >> endobj\ntrailer\n%%EOF\n"); },
                  kMessage,
                  "",
                  {},
                  Unsupported},
        TLoadCase{"TruncatedPng",
                  "front.png",
                  [] { return Encoded(300, 40, "PNG").left(60); },
                  kMessage,
                  "",
                  {},
                  NotReadable},
        TLoadCase{"DecompressionBomb",
                  "bomb.png",
                  PngBomb,
                  kMessage,
                  "",
                  {},
                  NotReadable + "Das Bild ist mit 30000 × 30000 Pixeln zu groß"}),
    CaseName());

// Stored pictures decode in every accepted format, BMP included, and scaled down to the side asked.
TEST(DecodeImage, EveryAcceptedFormatDecodesScaled) {
  // The GIF comes from TwoColourGif, the others from Qt's own writers.
  const std::pair<const char*, QByteArray> pictures[] = {
      {"PNG", Encoded(600, 400, "PNG")}, {"JPEG", Encoded(600, 400, "JPG")},  {"BMP", Encoded(600, 400, "BMP")},
      {"GIF", TwoColourGif(600, 400)},   {"TIFF", Encoded(600, 400, "TIFF")}, {"WebP", Encoded(600, 400, "WEBP")}};
  for (const auto& [format, bytes] : pictures) {
    // A limit above the longest side leaves the size alone; pictures are not enlarged.
    EXPECT_EQ(DecodeImage(bytes, 1000).size(), QSize(600, 400)) << format;
    // The longest side goes from 600 to 300, and the other is halved with it from 400 to 200.
    EXPECT_EQ(DecodeImage(bytes, 300).size(), QSize(300, 200)) << format;
  }
}

// A file that cannot be opened raises an exception, unlike a readable file with unusable content,
// which yields a message.
TEST(LoadImageFile, AMissingFileRaisesAnErrorNamingIt) {
  QByteArray data;
  QString ext;
  try {
    LoadImageFile("/nonexistent/folder/Front.png", 3000, data, ext);
    // Reached when nothing was thrown; without it a silent return would pass the test.
    FAIL() << "no error";
  } catch (const ERackoraError& e) {
    EXPECT_TRUE(e.Message().contains("Front.png")) << e.Message().toStdString();
  }
}

// Decodes says whether a picture is expected. The cache must behave the same either way.
struct TCacheCase {
  const char* Name;
  std::function<QByteArray()> Bytes;
  bool Decodes;
};

class ImageCacheTest : public ::testing::TestWithParam<TCacheCase> {};

TEST_P(ImageCacheTest, TypeImageDecodesOncePerChangeOfTheBytes) {
  TDeviceType type;
  type.SetImage(GetParam().Bytes(), ".png");
  const QImage* first = TypeImage(&type);
  // The cache is filled even when decoding failed. That remembers the failure, so damaged bytes
  // are not decoded again at every repaint.
  ASSERT_TRUE(type.ImageCache());
  const QImage* cached = type.ImageCache().get();
  EXPECT_EQ(first != nullptr, GetParam().Decodes);
  // The same address on the second call, or null again for bytes that do not decode.
  EXPECT_EQ(TypeImage(&type), first);
  EXPECT_EQ(type.ImageCache().get(), cached);  // not decoded again

  // New bytes must replace the earlier result, including a remembered failure: the cases that gave
  // null now give a 30 × 20 picture.
  type.SetImage(EncodedImage(30, 20, 0xFF00FF00), ".png");
  const QImage* renewed = TypeImage(&type);
  ASSERT_NE(renewed, nullptr);
  EXPECT_EQ(renewed->size(), QSize(30, 20));
  // Clearing the image also drops the decoded picture; a stale cache would still return 30 × 20
  // here.
  type.ClearImage();
  EXPECT_EQ(TypeImage(&type), nullptr);
}

// The same contract for floor plans, which keep their own cache on the floor.
TEST_P(ImageCacheTest, PlanImageDecodesOncePerChangeOfTheBytes) {
  TFloor floor;
  floor.SetPlan(GetParam().Bytes(), ".png");
  const QImage* first = PlanImage(floor);
  ASSERT_TRUE(floor.PlanCache());
  const QImage* cached = floor.PlanCache().get();
  EXPECT_EQ(first != nullptr, GetParam().Decodes);
  EXPECT_EQ(PlanImage(floor), first);
  EXPECT_EQ(floor.PlanCache().get(), cached);

  floor.SetPlan(EncodedImage(16, 10, 0xFF00FF00), ".png");
  ASSERT_NE(PlanImage(floor), nullptr);
  EXPECT_EQ(PlanImage(floor)->size(), QSize(16, 10));
}

// The window lays the plan out from its size before a worker thread has decoded it.
TEST_P(ImageCacheTest, PlanImageSizeIsKnownBeforeDecodingAndAgreesAfterwards) {
  TFloor floor;
  floor.SetPlan(GetParam().Bytes(), ".png");
  const QSize before = PlanImageSize(floor);
  EXPECT_FALSE(floor.PlanCache()) << "decoded for its size";
  const QImage* image = PlanImage(floor);
  if (image) {
    EXPECT_EQ(before, image->size());
  }
  EXPECT_EQ(PlanImageSize(floor), image ? image->size() : QSize());
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, ImageCacheTest,
    ::testing::Values(TCacheCase{"Png", [] { return EncodedImage(8, 4, 0xFFFF0000); }, true},
                      TCacheCase{"WiderThanAnyPlanIsShown", [] { return EncodedImage(6500, 40, 0xFF336699); }, true},
                      TCacheCase{"JpegWiderThanAnyPlanIsShown",
                                 [] { return EncodedImage(6500, 40, 0xFF336699, "JPG"); }, true},
                      TCacheCase{"NotAnImage", [] { return QByteArray("no image here"); }, false},
                      TCacheCase{"Truncated", [] { return EncodedImage(8, 4, 0xFFFF0000).left(30); }, false},
                      TCacheCase{"Bomb", PngBomb, false},
                      TCacheCase{"MngThatCorruptsTheHeap",
                                 [] { return Hostile("decode-mng-154-bytes-heap-corruption-abort.mng"); }, false},
                      TCacheCase{"MngThatTakes4GB", [] { return Hostile("image-mng-154-bytes-4gb.mng"); }, false},
                      TCacheCase{"ProgressiveJpegClaiming30000Squared",
                                 [] { return Hostile("image-progressive-jpeg-30000x30000-5gb.jpg"); }, false}),
    CaseName());

// A plan decoded on another thread is kept only while the floor still holds the bytes it came from
// and has no decoded plan of its own.
struct TAdoptCase {
  const char* Name;
  std::function<void(TFloor&)> Meanwhile;
  bool Adopted;
};

class AdoptPlanTest : public ::testing::TestWithParam<TAdoptCase> {};

TEST_P(AdoptPlanTest, KeepsTheImageOnlyForTheSameBytes) {
  TFloor floor;
  const QByteArray bytes = EncodedImage(40, 30, 0xFF0000FF);
  floor.SetPlan(bytes, ".png");
  const QImage elsewhere = DecodeImage(bytes, MaxPlanImageSide);
  GetParam().Meanwhile(floor);
  const QImage* before = DecodedPlanImage(floor);
  AdoptPlanImage(floor, bytes, elsewhere);
  const QImage* after = DecodedPlanImage(floor);
  if (GetParam().Adopted) {
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->cacheKey(), elsewhere.cacheKey());
    EXPECT_EQ(PlanImage(floor), after);  // not decoded again
  } else {
    EXPECT_EQ(after, before);
    if (after) {
      EXPECT_NE(after->cacheKey(), elsewhere.cacheKey());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Floors, AdoptPlanTest,
    ::testing::Values(
        TAdoptCase{"Unchanged", [](TFloor&) {}, true},
        TAdoptCase{"SameBytesAgain", [](TFloor& f) { f.SetPlan(EncodedImage(40, 30, 0xFF0000FF), ".png"); }, true},
        TAdoptCase{"OtherBytes", [](TFloor& f) { f.SetPlan(EncodedImage(40, 30, 0xFF00FF00), ".png"); }, false},
        TAdoptCase{"PlanRemoved", [](TFloor& f) { f.ClearPlan(); }, false},
        TAdoptCase{"DecodedHereMeanwhile", [](TFloor& f) { PlanImage(f); }, false}),
    CaseName());

TEST(ImageCache, NoTypeOrNoImageIsNone) {
  EXPECT_EQ(TypeImage(nullptr), nullptr);
  TDeviceType type;
  EXPECT_EQ(TypeImage(&type), nullptr);
  // Without bytes no cache is created, unlike bytes that fail to decode.
  EXPECT_FALSE(type.ImageCache());
  TPatchPanel panel;
  panel.TypeId = "{00000000-0000-0000-0000-000000000000}";  // not in the library
  // An identifier that matches no type counts as having no picture and is not an error.
  EXPECT_EQ(PanelImage(panel), nullptr);
}

}  // namespace
