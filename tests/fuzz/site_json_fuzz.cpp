// The text of site.json inside a sound archive, so every mutation reaches the JSON reader instead
// of the ZIP checks: what reads without error is written and read again and must be equal.
#include "FuzzSupport.h"
#include "Zip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartHeadlessQt();
  const QString fn = ScratchPath("Eingabe.kbsite");
  {
    TZipWriter zip(fn);
    zip.Add("site.json", QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)),
            TZipWriter::Deflated);
    zip.Close();
  }
  CheckSiteFileRoundTrip(fn);
  return 0;
}
