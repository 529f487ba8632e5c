// Reading a device-type definition in YAML, with a folder that holds a front picture for the
// definitions of "Acme"/"acme-pp". Every input gives either a type the program can hold (height,
// ports and kind within their ranges) or the program's German refusal naming the file; nothing
// raises.
#include "FuzzSupport.h"
#include "TypeYaml.h"

#include <QDir>
#include <QImage>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartHeadlessQt();
  static const QString root = [] {
    const QString folder = ScratchPath("Typen");
    QDir().mkpath(folder + "/elevation-images/Acme");
    QImage front(190, 18, QImage::Format_RGB32);
    front.fill(0xFF336699);
    front.save(folder + "/elevation-images/Acme/acme-pp.front.png", "PNG");
    return folder;
  }();
  const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const TYamlType read = ReadYamlTypeText(text, root + "/typ.yaml", root);
  if (read.Type) {
    const TDeviceType& type = *read.Type;
    if (!read.Refusal.isEmpty()) std::abort();
    if (type.HeightHE < 1 || type.HeightHE > 10) std::abort();
    if (type.PortCount < 0 || type.PortCount > MaxPorts) std::abort();
    if (type.Kind != pkSwitch && type.Kind != pkCopper && type.Kind != pkFiber && type.Kind != pkOther) std::abort();
    // The one picture below the folder is Acme's.
    if (type.HasImage() && type.Manufacturer != "Acme") std::abort();
    if (type.Width != rw19 || type.Name.isEmpty() || type.Manufacturer.isEmpty()) std::abort();
  } else if (!read.Refusal.startsWith("\"typ.yaml\": ") || !read.ImageRefusal.isEmpty()) {
    std::abort();
  }
  return 0;
}
