// The desktop knows the design files: the shared-mime-info package gives
// *.zuv (and a file that says it is a design) the type
// application/x-zuvario-design, and the desktop entry, which opens that type,
// is valid. The package is compiled by update-mime-database into a folder of
// the test's own, then asked by file name and by content as a desktop would.
#include "app/calculators/calculators.h"
#include "app/design_file.h"

#include <QFile>
#include <QMimeDatabase>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace zp;

namespace {

// Checks the desktop integration files with the system's own tools and with Qt's readers. A
// one-time setup compiles the MIME package into a temporary folder and points the process's XDG
// variables at it. The MIME tests then read that folder directly or through QMimeDatabase, so they
// depend on the setup having passed. The desktop entry and the metainfo are read straight from the
// source folder, one by the validator and as plain lines, the other as XML.
const QString kDesktop = QStringLiteral(ZUVARIO_DESKTOP_DIR);

// The status stays -1 unless the tool ended normally, so a check for 0 also catches a tool that
// did not start, crashed or ran out of time.
struct Run {
    int status = -1;
    QString output;
};

Run run(const QString &tool, const QStringList &arguments)
{
    // Error output is merged into the standard output, so warnings reach the caller's check too.
    // The wait is limited to 60000 ms, and the exit code is read only after a normal end.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStandardPaths::findExecutable(tool), arguments);
    Run done;
    if (process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit)
        done = {process.exitCode(), QString::fromUtf8(process.readAll())};
    return done;
}

QByteArray contentsOf(const QString &path)
{
    // A file that cannot be opened reads as empty, so it shows up as a failed search in the
    // caller.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class DesktopFilesTest : public QObject {
    Q_OBJECT

    QTemporaryDir data_;

private slots:
    // Qt Test calls this once before the other slots and skips them if it fails. The folders come
    // first because QFile::copy creates none, and the variables are set before a QMimeDatabase is
    // made.
    void initTestCase()
    {
        // scripts/bootstrap installs both (shared-mime-info, desktop-file-utils).
        for (const char *tool : {"update-mime-database", "desktop-file-validate"})
            QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(), tool);
        QVERIFY(data_.isValid());
        QVERIFY(QDir(data_.path()).mkpath(QStringLiteral("mime/packages")));
        QVERIFY(QFile::copy(kDesktop + QStringLiteral("/cz.zuvario.ZuvarioPoints.xml"),
                            data_.filePath(QStringLiteral("mime/packages/cz.zuvario.ZuvarioPoints.xml"))));
        // The test's folder is the only one the desktop's database is read from.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(data_.path()));
        // This folder is never created, so types installed in the user's own data folder cannot
        // affect the result.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data_.filePath(QStringLiteral("none"))));
        const Run update = run(QStringLiteral("update-mime-database"), {data_.filePath(QStringLiteral("mime"))});
        QCOMPARE(update.status, 0);
        QVERIFY2(update.output.isEmpty(), qPrintable(update.output)); // no warning about the package either
    }

    void the_compiled_database_lists_the_suffix()
    {
        // A globs2 line is weight:type:pattern. The whole line is compared, so another weight than
        // 50 fails as well.
        const QByteArray globs = contentsOf(data_.filePath(QStringLiteral("mime/globs2")));
        QVERIFY2(globs.split('\n').contains("50:application/x-zuvario-design:*.zuv"), globs.constData());
        QVERIFY(QFile::exists(data_.filePath(QStringLiteral("mime/application/x-zuvario-design.xml"))));
    }

    void a_saved_design_is_found_by_its_name_and_by_its_content()
    {
        const Design design = designFromTexts(*calculatorOfClass("Tzuvario1"), {"3000", "8", "8"}, Series::E12);
        QTemporaryDir dir;
        // Both files hold the same design, but the second has no suffix, which leaves only its
        // content to tell the type.
        const QString named = dir.filePath(QStringLiteral("vyhybka.zuv")), unnamed = dir.filePath(QStringLiteral("vyhybka"));
        QVERIFY(saveDesignFile(named, design).isEmpty());
        QVERIFY(saveDesignFile(unnamed, design).isEmpty());
        const QMimeDatabase types;
        QCOMPARE(types.mimeTypeForFile(named).name(), QString::fromLatin1(kDesignMimeType));
        QCOMPARE(types.mimeTypeForFile(unnamed, QMimeDatabase::MatchContent).name(), QString::fromLatin1(kDesignMimeType));
        QVERIFY(types.mimeTypeForName(QString::fromLatin1(kDesignMimeType)).inherits(QStringLiteral("application/json")));
        // A JSON file of another kind stays what it was.
        QCOMPARE(types.mimeTypeForData(QByteArray("{\"format\": \"other\"}\n")).name() == QString::fromLatin1(kDesignMimeType), false);
    }

    void the_desktop_entry_is_valid_and_opens_designs()
    {
        const QString entry = kDesktop + QStringLiteral("/cz.zuvario.ZuvarioPoints.desktop");
        const Run validate = run(QStringLiteral("desktop-file-validate"), {entry});
        // The word "error" fails the test even with status 0, while hints and warnings pass.
        QVERIFY2(validate.status == 0 && !validate.output.contains(QStringLiteral("error")), qPrintable(validate.output));
        const QList<QByteArray> lines = contentsOf(entry).split('\n');
        // Whole lines are compared, including the closing semicolon of the list.
        QVERIFY(lines.contains("MimeType=application/x-zuvario-design;"));
        QVERIFY(lines.contains("Exec=zuvario %f"));
    }

    // Each text a desktop shows stands in English and in Czech: English
    // without a Czech letter, Czech under [cs] (the metainfo's under xml:lang="cs").
    void the_desktop_entry_and_metainfo_speak_english_and_czech()
    {
        const QRegularExpression czechLetter(QStringLiteral("[áčďéěíňóřšťúůýžÁČĎÉĚÍŇÓŘŠŤÚŮÝŽ]"));
        QMap<QString, QString> keys;
        // Only the first equals sign splits a line: "Name[cs]=X" has it at 8, giving the key
        // "Name[cs]" and the value "X". Blank lines and group headers have none and are skipped.
        for (const QByteArray &line : contentsOf(kDesktop + QStringLiteral("/cz.zuvario.ZuvarioPoints.desktop")).split('\n'))
            if (const qsizetype equals = line.indexOf('='); equals > 0)
                keys.insert(QString::fromUtf8(line.left(equals)), QString::fromUtf8(line.mid(equals + 1)));
        for (const QString key : {QStringLiteral("Name"), QStringLiteral("GenericName"), QStringLiteral("Comment"), QStringLiteral("Keywords")}) {
            QVERIFY2(keys.contains(key) && !keys[key].contains(czechLetter), qPrintable(key));
            QVERIFY2(!keys.value(key + QStringLiteral("[cs]")).isEmpty(), qPrintable(key));
        }
        // Only the comment must show a Czech letter, since a short Czech name can be spelled
        // without one.
        QVERIFY(keys[QStringLiteral("Comment[cs]")].contains(czechLetter));

        QXmlStreamReader xml(contentsOf(kDesktop + QStringLiteral("/cz.zuvario.ZuvarioPoints.metainfo.xml")));
        QMap<QString, int> english, czech;
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                QStringList{QStringLiteral("summary"), QStringLiteral("p"), QStringLiteral("developer_name")}.contains(xml.name())) {
                // Name and language are taken before the text, because readElementText moves the
                // reader on to the closing tag.
                const QString name = xml.name().toString(), language = xml.attributes().value(QStringLiteral("xml:lang")).toString();
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (language == QLatin1String("cs"))
                    ++czech[name];
                else if (language.isEmpty() && !text.contains(czechLetter))
                    ++english[name];
            }
        // A parse error also ends the loop above, so it is reported before the counts are judged.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        for (const QString element : {QStringLiteral("summary"), QStringLiteral("p"), QStringLiteral("developer_name")}) {
            QVERIFY2(english.value(element) > 0, qPrintable(element));
            QVERIFY2(czech.value(element) > 0, qPrintable(element));
        }
    }
};

// Runs on a core application, without a display.
QTEST_GUILESS_MAIN(DesktopFilesTest)
#include "desktop_files_test.moc"
