// Every file the program writes goes through here: whole or not at all, never
// over something that is not a regular file, and with the reason of a failure
// in Czech whatever the desktop's language.
#pragma once

#include <QByteArray>
#include <QString>

namespace zp {

// Why a file operation failed, from the system's error number (errno), in
// Czech: "na disku není volné místo", "přístup odepřen" …
QString failureReason(int error);

// Writes `bytes` to `path` through a new file in the same folder that then
// replaces it, so that a failure at any step leaves the old file whole and no
// new file behind. A symbolic link is written through to its target. A target
// that exists and is not a regular file (a folder, a device, a FIFO, a socket)
// is refused untouched. Returns the message to show, "Soubor „…“ nelze
// uložit: …", or an empty text when the file is saved.
QString saveWholeFile(const QString &path, const QByteArray &bytes);

} // namespace zp
