// The JSON form of every element kind, of ports and of device types: the first byte chooses the
// kind, the rest is the JSON text. What reads is written, read again and must give the same form.
#include "FuzzSupport.h"
#include "JsonText.h"

#include <functional>

namespace {
// Reads obj into a fresh object of the kind and returns its JSON form.
using TReadWrite = std::function<TJson(const TJson&)>;

template <typename T>
TJson ReadWrite(const TJson& obj) {
  T x;
  x.FromJSON(obj);
  return x.ToJSON();
}

const TReadWrite Kinds[] = {
    ReadWrite<TSite>,       ReadWrite<TBuilding>, ReadWrite<TFloor>,      ReadWrite<TRoom>,    ReadWrite<TRack>,
    ReadWrite<TPatchPanel>, ReadWrite<TPort>,     ReadWrite<TDeviceType>, ReadWrite<TProject>,
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const TReadWrite& kind = Kinds[data[0] % std::size(Kinds)];
  std::optional<TJson> doc;
  try {
    doc = ParseJson(QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)), "Eingabe");
  } catch (const ERackoraError&) {
    return 0;
  }
  if (!doc) return 0;
  TJson written;
  try {
    written = kind(*doc);
  } catch (const ERackoraError&) {
    return 0;  // a number that is no 32-bit integer
  }
  // Floors write their plan entry only with plan bytes, which JSON alone never gives.
  const TJson again = kind(written);
  if (again != written) RoundTripFailed("element", written.dump(), again.dump());
  return 0;
}
