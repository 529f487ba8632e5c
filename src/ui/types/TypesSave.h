#pragma once
// Saving the device-type library from the window, where another program on the same data folder
// may have saved it meanwhile.

class TDialogs;
class TWorkspace;

// Takes in the types another program added or changed (and says so), asks before writing over
// a type both changed, saves, and tells when a damaged file was kept aside. False when the user
// chose not to write over the other program's changes: the library then stays modified. Raises
// ERackoraError when the library cannot be saved.
bool SaveTypesAsking(TWorkspace& ws, TDialogs& dialogs);
