#pragma once
// The per-user runtime folder (XDG_RUNTIME_DIR) for sockets and the like. A session without one
// (a cron job, a shell over ssh, a container) gets a private folder in the temporary folder, so
// that Qt neither warns nor falls back to a folder another user could have prepared.

#include <QString>

// XDG_RUNTIME_DIR when it is set; otherwise "<temp>/rackora-runtime-<uid>", created with mode 0700
// and taken only when it is a folder of this user that no one else may enter, and then set as
// XDG_RUNTIME_DIR for the rest of the process. Empty when no such folder can be had.
QString ProvideRuntimeFolder();
