#pragma once
// Why a file of the program folder cannot be read, told as the user would check it: it
// is missing, a folder stands in its place, it is some other kind of entry, or it may not
// be read. Header only (Qt Core), so the shell can check its modules without the store.

#include <QFileInfo>
#include <QString>

namespace gravon {

// The fault of the file at `path` as a clause for a message ("the file does not exist",
// "it is a folder, not a file"), without a closing full stop; empty when it is a regular
// file that may be read.
inline QString FileFault(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists()) return QStringLiteral("it is a link to a file that does not exist");
    if (!info.exists()) return QStringLiteral("the file does not exist");
    if (info.isDir()) return QStringLiteral("it is a folder, not a file");
    if (!info.isFile()) return QStringLiteral("it is not a regular file");
    if (!info.isReadable()) return QStringLiteral("the file may not be read (no read permission)");
    return {};
}

}  // namespace gravon
