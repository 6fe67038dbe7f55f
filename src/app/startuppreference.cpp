#include "app/startuppreference.h"

#include <QSettings>

namespace gravon {

namespace {
const QString kKey = QStringLiteral("ViewAbout");
}

QString ViewAboutStorePath(const ProgramFolder& folder) { return folder.dataFile(QStringLiteral("Gravon2014.ini")); }

bool ReadViewAbout(const ProgramFolder& folder) {
    QSettings store(ViewAboutStorePath(folder), QSettings::IniFormat);
    if (store.status() != QSettings::NoError) return true;
    const QVariant value = store.value(kKey);
    if (!value.isValid()) return true;
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("false") || text == QLatin1String("0")) return false;
    return true;
}

void WriteViewAbout(const ProgramFolder& folder, bool viewAbout) {
    // Without its data folder the choice holds for this run only; the folder is never
    // half made for it.
    if (!folder.fault().isEmpty()) return;
    QSettings store(ViewAboutStorePath(folder), QSettings::IniFormat);
    store.setValue(kKey, viewAbout);
    store.sync();
    folder.keepOwn(ViewAboutStorePath(folder));
}

}  // namespace gravon
