#include "app/programicon.h"

namespace gravon {

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/icons/gravon2014.svg")); }

}  // namespace gravon
