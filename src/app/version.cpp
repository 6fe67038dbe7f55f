/*
 * Formats version numbers for captions: minor is zero-padded to two digits and revision to three,
 * then MainCaption puts the product name before the build's version.
 */
#include "app/version.h"

#include "app/versionnumbers.h"

namespace gravon {

QString VersionText(int major, int minor, int revision) {
    return QStringLiteral("%1.%2.%3")
        .arg(major)
        .arg(minor, 2, 10, QLatin1Char('0'))
        .arg(revision, 3, 10, QLatin1Char('0'));
}

QString ProgramVersion() { return VersionText(kVersionMajor, kVersionMinor, kVersionRevision); }

QString MainCaption() { return QStringLiteral("Gravon 2014 Ver: ") + ProgramVersion(); }

}  // namespace gravon
