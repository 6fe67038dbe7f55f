#include "app/programicon.h"

namespace gravon {

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {GRAVON_ICON_SIZES})
        icon.addFile(QStringLiteral(":/icons/gravon2014-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace gravon
