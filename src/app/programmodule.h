#pragma once
// The program's own modules (the help viewer's PDF view): each lies beside the executable
// under one fixed file name and is loaded when it is first needed, then stays loaded.
// One that cannot be used is asked for again the next time it is needed.

#include <QCoreApplication>
#include <QJsonObject>
#include <QObject>
#include <QPluginLoader>
#include <QString>

#include "store/filefault.h"

namespace gravon {

// The module file `fileName` in the executable's folder.
inline QString ProgramModulePath(const QString& fileName) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
}

// The module at `path` as an `Interface`. Null when it cannot be loaded, with the reason
// in `whyNot`: the file's own fault (missing, a folder, unreadable), else the loader's, or
// `otherModule` when it is another module.
template <class Interface>
Interface* LoadProgramModule(const QString& path, const QString& otherModule, QString& whyNot) {
    if (const QString fault = FileFault(path); !fault.isEmpty()) {
        whyNot = fault;
        return nullptr;
    }
    QPluginLoader loader(path);
    // Another module is told from its description and never loaded: a module once loaded
    // stays loaded under its file's name, so the right one put back there later would be
    // refused until the program ends.
    const QString iid = loader.metaData().value(QStringLiteral("IID")).toString();
    if (!iid.isEmpty() && iid != QLatin1String(qobject_interface_iid<Interface*>())) {
        whyNot = otherModule;
        return nullptr;
    }
    QObject* instance = loader.instance();
    if (auto* found = qobject_cast<Interface*>(instance)) return found;
    whyNot = instance ? otherModule : loader.errorString();
    return nullptr;
}

}  // namespace gravon
