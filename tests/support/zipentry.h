#pragma once
// Reads one file out of a zip archive (an ODF text document is one): its local entry found
// by name, stored or deflated. Enough to check what an ODF export holds (content.xml); not
// a general zip reader.

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <zlib.h>

namespace gravon::test {

// The bytes of the entry `name` of the archive `zip`; empty when there is none or it
// cannot be read.
inline QByteArray ZipEntry(const QByteArray& zip, const QString& name) {
    const auto at16 = [&](qsizetype i) { return qFromLittleEndian<quint16>(zip.constData() + i); };
    const auto at32 = [&](qsizetype i) { return qFromLittleEndian<quint32>(zip.constData() + i); };
    for (qsizetype at = zip.indexOf("PK\x03\x04"); at >= 0 && at + 30 <= zip.size(); at = zip.indexOf("PK\x03\x04", at + 4)) {
        const quint16 method = at16(at + 8);
        const quint32 packed = at32(at + 18);
        const quint32 size = at32(at + 22);
        const quint16 nameLength = at16(at + 26);
        const qsizetype data = at + 30 + nameLength + at16(at + 28);
        if (zip.mid(at + 30, nameLength) != name.toUtf8() || data + packed > zip.size()) continue;
        if (method == 0) return zip.mid(data, packed);
        if (method != 8) return {};
        QByteArray out(size, Qt::Uninitialized);
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return {};
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zip.constData() + data));
        stream.avail_in = packed;
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = size;
        const int result = inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        return result == Z_STREAM_END ? out : QByteArray();
    }
    return {};
}

}  // namespace gravon::test
