// Build-time tool that makes the program folder's data files:
//   gravon_buildtool database [--if-absent] <script.sql> <out.db>
//       run an SQL script into a new SQLite file (with --if-absent an existing file is
//       left untouched, so a user's settings survive every rebuild)
//   gravon_buildtool picture <out.jpg>
//       paint the main window's background picture
//   gravon_buildtool help <source.html> <out.pdf>
//       lay out the help document and write it as PDF
//   gravon_buildtool icon <icon.svg> <out-prefix> <size>...
//       draw the program's icon at each size as <out-prefix>-<size>.png, so the program
//       shows it without loading an SVG renderer at every start
// Runs without a display (offscreen).

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRadialGradient>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QTextDocument>
#include <QTextStream>
#include <cstdio>

namespace {

// Prints the message after the tool's name on standard error and returns 1, the exit code that
// every failure path hands back to main.
int Fail(const QString& message) {
    std::fprintf(stderr, "gravon_buildtool: %s\n", qPrintable(message));
    return 1;
}

// The statements of an SQL script, split at semicolons outside quotes and comments.
QStringList SplitStatements(const QString& script) {
    QStringList statements;
    QString current;
    // Holds the opening quote character while inside a quoted run; it is null outside one.
    QChar quote;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        // Inside quotes every character is kept, semicolons and double dashes included, until the
        // same quote closes the run. A doubled quote as in 'it''s' closes and at once reopens, so
        // the text comes through intact.
        if (!quote.isNull()) {
            current += c;
            if (c == quote) quote = QChar();
            continue;
        }
        // A double dash outside quotes drops the rest of its line. A newline is kept so the words
        // on either side stay apart, and the loop's own ++i then steps past the newline it stopped
        // on.
        if (c == QLatin1Char('-') && i + 1 < script.size() && script[i + 1] == QLatin1Char('-')) {
            while (i < script.size() && script[i] != QLatin1Char('\n')) ++i;
            current += QLatin1Char('\n');
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) quote = c;
        // Statements are trimmed, and empty ones, as from ";;" or a stretch of comments only, are
        // dropped.
        if (c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty()) statements << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    // Text after the last semicolon still counts as a statement.
    if (!current.trimmed().isEmpty()) statements << current.trimmed();
    return statements;
}

// Writes the database beside its final place first, so that a failing script never
// leaves a half-made file under the final name.
int MakeDatabase(const QString& scriptPath, const QString& outPath, bool ifAbsent) {
    if (ifAbsent && QFileInfo::exists(outPath)) return 0;
    QFile scriptFile(scriptPath);
    if (!scriptFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fail(QStringLiteral("cannot read %1: %2").arg(scriptPath, scriptFile.errorString()));
    const QString script = QString::fromUtf8(scriptFile.readAll());
    QDir().mkpath(QFileInfo(outPath).absolutePath());
    // The work file is <out>.part. Any leftover one is removed first, so the script runs into a
    // new, empty database and not into old tables.
    const QString temp = outPath + QStringLiteral(".part");
    QFile::remove(temp);
    QString problem;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("build"));
        db.setDatabaseName(temp);
        if (!db.open()) {
            problem = db.lastError().text();
        } else {
            // All statements run in one transaction. The first one that fails stops the loop, and
            // the message holds both its error and its text.
            db.transaction();
            QSqlQuery query(db);
            for (const QString& statement : SplitStatements(script)) {
                if (!query.exec(statement)) {
                    problem = QStringLiteral("%1\n  in: %2").arg(query.lastError().text(), statement);
                    break;
                }
            }
            if (problem.isEmpty() && !db.commit()) problem = db.lastError().text();
            query.finish();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("build"));
    // On failure the work file is deleted and the file under the final name is not touched.
    if (!problem.isEmpty()) {
        QFile::remove(temp);
        return Fail(QStringLiteral("%1: %2").arg(scriptPath, problem));
    }
    // The old output goes first because QFile::rename does not replace an existing file.
    QFile::remove(outPath);
    if (!QFile::rename(temp, outPath)) return Fail(QStringLiteral("cannot write %1").arg(outPath));
    return 0;
}

// A quiet blue-grey gradient with a soft light, and the word mark low in the right corner.
int PaintPicture(const QString& outPath) {
    // Draws a 1600 by 1000 picture in layers: a diagonal gradient, a soft white light, faint
    // slanted lines and the shadowed name. It is saved as JPEG at quality 88.
    const QSize size(1600, 1000);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0.0, QColor(0xdf, 0xe9, 0xf3));
    sky.setColorAt(0.55, QColor(0xa9, 0xc1, 0xd9));
    sky.setColorAt(1.0, QColor(0x5f, 0x7f, 0xa3));
    painter.fillRect(image.rect(), sky);

    // The light is centred at (400, 200) with a radius of 960 and fades from partly to fully
    // transparent white.
    QRadialGradient light(QPointF(size.width() * 0.25, size.height() * 0.2), size.width() * 0.6);
    light.setColorAt(0.0, QColor(255, 255, 255, 110));
    light.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.fillRect(image.rect(), light);

    // A few thin bands across the picture, like ruled ledger lines.
    painter.setPen(QPen(QColor(255, 255, 255, 40), 2));
    // Ten lines with y from 120 to 930, 90 apart, each rising 160 pixels across; the first runs
    // from (0, 120) to (1600, -40).
    for (int y = 120; y < size.height(); y += 90) painter.drawLine(0, y, size.width(), y - 160);

    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(72);
    font.setBold(true);
    painter.setFont(font);
    // The text box ends 70 pixels from the right edge and 60 from the bottom. The shadow is the
    // same text drawn first, 3 pixels down and right, in faint black.
    const QRect mark(0, 0, size.width() - 70, size.height() - 60);
    painter.setPen(QColor(0, 0, 0, 45));
    painter.drawText(mark.translated(3, 3), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Gravon 2014"));
    painter.setPen(QColor(255, 255, 255, 150));
    painter.drawText(mark, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("Gravon 2014"));
    painter.end();

    QDir().mkpath(QFileInfo(outPath).absolutePath());
    if (!image.save(outPath, "JPEG", 88)) return Fail(QStringLiteral("cannot write %1").arg(outPath));
    return 0;
}

// Lays the HTML out in an 11-point sans-serif default font on A4 portrait pages with 20 mm
// margins, at 300 dpi.
int RenderHelp(const QString& sourcePath, const QString& outPath) {
    QFile source(sourcePath);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return Fail(QStringLiteral("cannot read %1: %2").arg(sourcePath, source.errorString()));
    QTextDocument document;
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(11);
    document.setDefaultFont(font);
    document.setHtml(QString::fromUtf8(source.readAll()));

    QDir().mkpath(QFileInfo(outPath).absolutePath());
    // Opening the output once first turns an unwritable path into a message and exit code 1. The
    // printing below is not checked, so this is the only point that reports it.
    QFile probe(outPath);
    if (!probe.open(QIODevice::WriteOnly)) return Fail(QStringLiteral("cannot write %1: %2").arg(outPath, probe.errorString()));
    probe.close();
    QPdfWriter writer(outPath);
    writer.setTitle(QStringLiteral("Gravon 2014 Help"));
    writer.setCreator(QStringLiteral("Gravon 2014"));
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                     QPageLayout::Millimeter));
    document.print(&writer);
    return 0;
}

// Each size must be a whole number from 1 to 1024. The SVG is read anew and scaled by the reader
// for each size; for example, prefix "icons/app" with sizes 16 and 32 gives icons/app-16.png and
// icons/app-32.png. The first bad size or failed read stops the run, and any files already written
// stay.
int RenderIcon(const QString& svg, const QString& prefix, const QStringList& sizes) {
    for (const QString& text : sizes) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size < 1 || size > 1024) return Fail(QStringLiteral("not an icon size: %1").arg(text));
        QImageReader reader(svg);
        reader.setScaledSize(QSize(size, size));
        const QImage image = reader.read();
        if (image.isNull()) return Fail(QStringLiteral("cannot draw %1: %2").arg(svg, reader.errorString()));
        const QString out = QStringLiteral("%1-%2.png").arg(prefix).arg(size);
        if (!image.save(out, "PNG")) return Fail(QStringLiteral("cannot write %1").arg(out));
    }
    return 0;
}

int Usage() {
    return Fail(QStringLiteral("usage: gravon_buildtool database [--if-absent] <script.sql> <out.db>\n"
                               "       gravon_buildtool picture <out.jpg>\n"
                               "       gravon_buildtool help <source.html> <out.pdf>\n"
                               "       gravon_buildtool icon <icon.svg> <out-prefix> <size>..."));
}

}  // namespace

int main(int argc, char** argv) {
    // Offscreen is set only when the variable is empty, so a platform the caller chose is kept. It
    // has to be set before QGuiApplication is made.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    if (args.isEmpty()) return Usage();
    const QString command = args.takeFirst();
    if (command == QLatin1String("database")) {
        // --if-absent may stand anywhere after the command and every copy of it is removed;
        // exactly two paths must then remain.
        const bool ifAbsent = args.removeAll(QStringLiteral("--if-absent")) > 0;
        if (args.size() != 2) return Usage();
        return MakeDatabase(args[0], args[1], ifAbsent);
    }
    // A known command with the wrong number of arguments falls through to the usage text.
    if (command == QLatin1String("picture") && args.size() == 1) return PaintPicture(args[0]);
    if (command == QLatin1String("help") && args.size() == 2) return RenderHelp(args[0], args[1]);
    if (command == QLatin1String("icon") && args.size() >= 3) return RenderIcon(args[0], args[1], args.mid(2));
    return Usage();
}
