#pragma once
// What a store operation tells its caller: success (with a note at times), or why not,
// naming the file.

#include <QString>

namespace gravon {

struct StoreResult {
    bool ok = true;
    QString file;     // the database file concerned
    QString message;  // a sentence for the user, naming the file; when ok, empty or a note

    static StoreResult Success() { return {}; }
    static StoreResult Failure(QString file, QString message) { return {false, std::move(file), std::move(message)}; }
    // A success the user is to be told of.
    static StoreResult Note(QString file, QString message) { return {true, std::move(file), std::move(message)}; }
    explicit operator bool() const { return ok; }
};

}  // namespace gravon
