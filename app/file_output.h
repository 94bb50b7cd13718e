// Every file the program writes goes through here: whole or not at all, never
// over something that is not a regular file, and with the reason of a failure
// in the program's language (Czech or English) whatever the desktop's. Files the program reads (designs)
// come in here too, bounded and only from regular files.
#pragma once

#include <QByteArray>
#include <QString>

namespace zp {

// Why a file operation failed, from the system's error number (errno), in
// the program's language: "na disku není volné místo", "přístup odepřen" …
QString failureReason(int error);

// Writes `bytes` to `path` through a new file in the same folder that then
// replaces it, so that a failure at any step leaves the old file whole and no
// new file behind. A symbolic link is written through to its target. A target
// that exists and is not a regular file (a folder, a device, a FIFO, a socket)
// is refused untouched. Returns the message to show, "Soubor „…“ nelze
// uložit: …", or an empty text when the file is saved.
QString saveWholeFile(const QString &path, const QByteArray &bytes);

// Reads the whole of the regular file at `path` (a link is followed), at most
// `limit` bytes, into `bytes`. A folder, device, FIFO or socket is refused
// without waiting for it (it is looked at, and opened without blocking, never
// read), and so is a longer file. Returns the message to show, "Soubor „…“
// nelze otevřít: …", or an empty text when the file is read.
QString readWholeFile(const QString &path, qint64 limit, QByteArray &bytes);
// The same with the reason alone ("soubor neexistuje", "je větší než 16 MiB"),
// for a message of the caller's own form.
QString whyNotRead(const QString &path, qint64 limit, QByteArray &bytes);

} // namespace zp
