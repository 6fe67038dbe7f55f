#pragma once
// The program's own modules (the help viewer's PDF view, the calculators): each lies
// beside the executable under one fixed file name and is loaded when it is first needed,
// then stays loaded.

#include <QCoreApplication>
#include <QObject>
#include <QPluginLoader>
#include <QString>

namespace gravon {

// The module file `fileName` in the executable's folder.
inline QString ProgramModulePath(const QString& fileName) {
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName;
}

// The module at `path` as an `Interface`. Null when it cannot be loaded, with the loader's
// reason in `whyNot`, or when it is another module, with `otherModule` there.
template <class Interface>
Interface* LoadProgramModule(const QString& path, const QString& otherModule, QString& whyNot) {
    QPluginLoader loader(path);
    QObject* instance = loader.instance();
    if (auto* found = qobject_cast<Interface*>(instance)) return found;
    whyNot = instance ? otherModule : loader.errorString();
    return nullptr;
}

}  // namespace gravon
