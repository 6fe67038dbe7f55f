#pragma once
// Acting as a user who did not install the program. A folder made read-only is read-only
// to such a user but not to root, so a test run as root acts as "nobody" while an
// AsOtherUser lives, and comes back to root after (its saved user id stays root's). Run as
// any other user, the test stays who it is.
//
//   AsOtherUser user({dataHome.path()});  // hands the folder over first
//   if (!user.ok()) QSKIP(qPrintable(user.error()));

#include <QFile>
#include <QString>
#include <QStringList>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace gravon::test {

class AsOtherUser {
public:
    // `handedOver`: files and folders that user is to own (it writes there).
    explicit AsOtherUser(const QStringList& handedOver = {}) {
        if (getuid() != 0) return;
        const passwd* nobody = getpwnam("nobody");
        if (!nobody) {
            error_ = QStringLiteral("run as root, and there is no user \"nobody\" to act as");
            return;
        }
        for (const QString& path : handedOver) {
            if (chown(QFile::encodeName(path).constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
                error_ = QStringLiteral("cannot hand %1 over to \"nobody\"").arg(path);
                return;
            }
        }
        groups_.resize(getgroups(0, nullptr));
        getgroups(int(groups_.size()), groups_.data());
        switched_ = true;
        if (setgroups(0, nullptr) != 0 || setresgid(nobody->pw_gid, nobody->pw_gid, 0) != 0 ||
            setresuid(nobody->pw_uid, nobody->pw_uid, 0) != 0) {
            error_ = QStringLiteral("cannot act as \"nobody\"");
            comeBack();
            return;
        }
    }
    ~AsOtherUser() { comeBack(); }
    AsOtherUser(const AsOtherUser&) = delete;
    AsOtherUser& operator=(const AsOtherUser&) = delete;

    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }

private:
    void comeBack() {
        if (!switched_) return;
        switched_ = false;
        if (setresuid(0, 0, 0) == 0 && setresgid(0, 0, 0) == 0) setgroups(groups_.size(), groups_.data());
    }

    bool switched_ = false;  // left root (or tried to)
    QString error_;
    std::vector<gid_t> groups_;
};

}  // namespace gravon::test
