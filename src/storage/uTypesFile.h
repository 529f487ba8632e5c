#pragma once
// The device-type library file of a data folder ("Gerätetypen.kbtypes").

#include "uModel.h"

// Replaces the library's content by the types of file `fn`; a missing file gives an empty library.
void LoadFromFile(TTypeLibrary& library, const QString& fn);
// Writes all types to `fn` through "<fn>.tmp"; clears Modified on success.
void SaveToFile(TTypeLibrary& library, const QString& fn);
