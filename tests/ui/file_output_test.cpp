// Writing a file whole or not at all: what is refused untouched, what a failure
// leaves, and the reason it gives in Czech whatever the language.
#include "app/file_output.h"
#include "file_size_limit.h"
#include "ui_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <dlfcn.h>
#include <sys/mount.h>
#include <sys/sysmacros.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zp;
using zp::test::FileSizeLimit;

namespace {

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList entriesOf(const QString &dir)
{
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

mode_t modeOf(const QString &path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode : 0;
}

// Each flush to the disk the program asks for, as it was asked: the file it
// names and what that file and the target held at that moment.
struct Flush {
    QString file;
    QByteArray held, targetHeld;
};
std::vector<Flush> *flushes = nullptr;
QString flushTarget;

int recordFlush(int fd, const char *call)
{
    if (flushes) {
        const QString file = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
        flushes->push_back({file, contentsOf(file), contentsOf(flushTarget)});
    }
    using Call = int (*)(int);
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, call))(fd);
}

} // namespace

// The test's own fsync and fdatasync stand before the system's: they note the
// call and pass it on.
extern "C" int fsync(int fd) { return recordFlush(fd, "fsync"); }
extern "C" int fdatasync(int fd) { return recordFlush(fd, "fdatasync"); }

class FileOutputTest : public QObject {
    Q_OBJECT

private slots:
    void a_regular_file_is_replaced_whole_and_keeps_its_permissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.pdf"));
        QCOMPARE(saveWholeFile(path, "first"), QString());
        QCOMPARE(contentsOf(path), QByteArray("first"));
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        QCOMPARE(saveWholeFile(path, "second"), QString());
        QCOMPARE(contentsOf(path), QByteArray("second"));
        QCOMPARE(modeOf(path) & 07777, mode_t(0640));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("list.pdf")});
    }

    void a_link_to_a_regular_file_is_written_through()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("cíl.pdf")), link = dir.filePath(QStringLiteral("odkaz.pdf"));
        QVERIFY(writeFile(target, "old"));
        QVERIFY(QFile::link(QStringLiteral("cíl.pdf"), link)); // relative, as `ln -s` makes it
        QCOMPARE(saveWholeFile(link, "new"), QString());
        QVERIFY(S_ISLNK(modeOf(link)));
        QCOMPARE(contentsOf(target), QByteArray("new"));
        QCOMPARE(entriesOf(dir.path()).size(), 2);
    }

    // Each stands where the file would go and must come out as it was.
    void what_is_not_a_regular_file_is_refused_untouched_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<QString>("reason");
        for (const bool link : {false, true}) {
            const char *via = link ? ", through a link" : "";
            QTest::addRow("folder%s", via) << "folder" << link << QStringLiteral("je to složka, ne obyčejný soubor");
            QTest::addRow("FIFO%s", via) << "fifo" << link << QStringLiteral("je to roura (FIFO), ne obyčejný soubor");
            QTest::addRow("device%s", via) << "device" << link << QStringLiteral("je to zařízení, ne obyčejný soubor");
        }
    }
    void what_is_not_a_regular_file_is_refused_untouched()
    {
        QFETCH(QString, kind);
        QFETCH(bool, throughLink);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString thing = dir.filePath(QStringLiteral("věc"));
        const QByteArray name = QFile::encodeName(thing);
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(thing));
        else if (kind == QLatin1String("fifo"))
            QVERIFY(::mkfifo(name.constData(), 0644) == 0);
        else if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) // a null device of our own
            QSKIP("creating a device needs root");
        const mode_t before = modeOf(thing);
        QString path = thing;
        if (throughLink) {
            path = dir.filePath(QStringLiteral("odkaz.pdf"));
            QVERIFY(QFile::link(thing, path));
        }

        QCOMPARE(saveWholeFile(path, "PDF"), QStringLiteral("Soubor „%1“ nelze uložit: %2").arg(path, reason));
        QCOMPARE(modeOf(thing), before);
        QCOMPARE(entriesOf(dir.path()).size(), throughLink ? 2 : 1);
    }

    // /dev/stdout and its kind lead through a link of the system to a pipe
    // or a terminal, which no link text names: still refused for what it is.
    void a_pipe_behind_a_link_of_the_system_is_refused()
    {
        int ends[2];
        QVERIFY(::pipe(ends) == 0);
        const QString path = QStringLiteral("/proc/self/fd/%1").arg(ends[1]);
        const QString message = saveWholeFile(path, "PDF");
        ::close(ends[0]);
        ::close(ends[1]);
        QCOMPARE(message, QStringLiteral("Soubor „%1“ nelze uložit: je to roura (FIFO), ne obyčejný soubor").arg(path));
    }

    void a_path_that_cannot_be_written_says_why_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing folder") << QStringLiteral("chybí/list.pdf")
                                        << QStringLiteral("chybí“ neexistuje");
        QTest::newRow("a file as a folder") << QStringLiteral("soubor/list.pdf")
                                            << QStringLiteral("část cesty není složka");
        QTest::newRow("name too long") << QString(300, QLatin1Char('x'))
                                       << QStringLiteral("název souboru nebo cesty je příliš dlouhý");
    }
    void a_path_that_cannot_be_written_says_why()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("soubor")), "x"));
        const QString path = dir.filePath(name);
        const QString message = saveWholeFile(path, "PDF");
        QVERIFY2(message.startsWith(QStringLiteral("Soubor „%1“ nelze uložit: ").arg(path)) && message.endsWith(reason),
                 qPrintable(message));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("soubor")});
    }

    // The new file reaches the disk before it takes the old one's name: a
    // crash between the two then leaves the old file or the whole new one,
    // never a new name over bytes still in memory.
    void the_new_file_is_flushed_to_the_disk_before_it_replaces_the_old()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("návrh.zuv"));
        QVERIFY(writeFile(path, "old"));
        std::vector<Flush> seen;
        flushes = &seen;
        flushTarget = path;
        const QString message = saveWholeFile(path, "new, and whole");
        flushes = nullptr;
        QCOMPARE(message, QString());
        QCOMPARE(contentsOf(path), QByteArray("new, and whole"));
        std::erase_if(seen, [&](const Flush &flush) { return QFileInfo(flush.file).absolutePath() != dir.path(); });
        QCOMPARE(seen.size(), std::size_t(1));
        QVERIFY2(seen[0].file != path, qPrintable(seen[0].file)); // the new file, under a name of its own
        QCOMPARE(seen[0].held, QByteArray("new, and whole"));
        QCOMPARE(seen[0].targetHeld, QByteArray("old"));
    }

    // A limit on the file's size and a full disk fail the write half-way:
    // the old file stays whole and nothing else is left.
    void a_write_that_fails_half_way_leaves_the_old_file_whole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("list.pdf"));
        QVERIFY(writeFile(path, "old"));
        const QByteArray big(64 * 1024, 'x');
        {
            FileSizeLimit limit(8 * 1024);
            QCOMPARE(saveWholeFile(path, big),
                     QStringLiteral("Soubor „%1“ nelze uložit: soubor by byl větší, než systém dovoluje").arg(path));
        }
        QCOMPARE(contentsOf(path), QByteArray("old"));
        QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("list.pdf")});

        // A disk of 16 kB (mounting one needs root).
        QTemporaryDir disk;
        if (::mount("tmpfs", QFile::encodeName(disk.path()).constData(), "tmpfs", 0, "size=16k") != 0)
            QSKIP("mounting a small disk needs root");
        const QString full = QDir(disk.path()).filePath(QStringLiteral("list.pdf"));
        const bool wroteOld = writeFile(full, "old");
        const QString message = saveWholeFile(full, big);
        const QByteArray after = contentsOf(full);
        const QStringList left = entriesOf(disk.path());
        ::umount(QFile::encodeName(disk.path()).constData());
        QVERIFY(wroteOld);
        QCOMPARE(message, QStringLiteral("Soubor „%1“ nelze uložit: na disku není volné místo").arg(full));
        QCOMPARE(after, QByteArray("old"));
        QCOMPARE(left, QStringList{QStringLiteral("list.pdf")});
    }
};

ZP_UI_TEST_MAIN(FileOutputTest)
#include "file_output_test.moc"
