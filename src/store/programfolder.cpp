#include "store/programfolder.h"

#include <QCoreApplication>

namespace gravon {

ProgramFolder ProgramFolder::OfApplication() {
    return ProgramFolder(QCoreApplication::applicationDirPath());
}

}  // namespace gravon
