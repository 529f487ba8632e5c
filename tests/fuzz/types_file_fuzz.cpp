// Reading the device-type library file; what reads is saved and read again and must be equal.
#include "FuzzSupport.h"
#include "uTypesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  StartHeadlessQt();
  const QString fn = WriteScratch("Gerätetypen.kbtypes", data, size);
  try {
    LoadFromFile(TypeLibrary(), fn);
  } catch (const ERackoraError&) {
    TypeLibrary().Clear();
    return 0;
  }
  const std::string before = LibraryText(TypeLibrary());
  const QString copy = ScratchPath("Kopie.kbtypes");
  SaveToFile(TypeLibrary(), copy);
  LoadFromFile(TypeLibrary(), copy);
  if (LibraryText(TypeLibrary()) != before) RoundTripFailed("library", before, LibraryText(TypeLibrary()));
  TypeLibrary().Clear();
  return 0;
}
