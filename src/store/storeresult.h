#pragma once
// What a store operation tells its caller: success, or why not, naming the file.

#include <QString>

namespace gravon {

struct StoreResult {
    bool ok = true;
    QString file;     // the database file concerned
    QString message;  // a sentence for the user, naming the file; empty when ok

    static StoreResult Success() { return {}; }
    static StoreResult Failure(QString file, QString message) { return {false, std::move(file), std::move(message)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace gravon
