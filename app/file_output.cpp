#include "app/file_output.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zp {

namespace {

// This file's texts, translated under the context "zp::FileOutput".
struct FileOutput {
    Q_DECLARE_TR_FUNCTIONS(zp::FileOutput)
};

// The system's error numbers a file operation meets, each with its reason.
struct Reason {
    int error;
    const char *text;
};
constexpr Reason kReasons[] = {
    {ENOSPC, QT_TRANSLATE_NOOP("zp::FileOutput", "na disku není volné místo")},
    {EDQUOT, QT_TRANSLATE_NOOP("zp::FileOutput", "byla překročena disková kvóta")},
    {EFBIG, QT_TRANSLATE_NOOP("zp::FileOutput", "soubor by byl větší, než systém dovoluje")},
    {EACCES, QT_TRANSLATE_NOOP("zp::FileOutput", "přístup odepřen")},
    {EPERM, QT_TRANSLATE_NOOP("zp::FileOutput", "přístup odepřen")},
    {EROFS, QT_TRANSLATE_NOOP("zp::FileOutput", "disk je připojen jen pro čtení")},
    {ENOENT, QT_TRANSLATE_NOOP("zp::FileOutput", "složka neexistuje")},
    {ENOTDIR, QT_TRANSLATE_NOOP("zp::FileOutput", "část cesty není složka")},
    {ENAMETOOLONG, QT_TRANSLATE_NOOP("zp::FileOutput", "název souboru nebo cesty je příliš dlouhý")},
    {EISDIR, QT_TRANSLATE_NOOP("zp::FileOutput", "je to složka")},
    {ELOOP, QT_TRANSLATE_NOOP("zp::FileOutput", "příliš mnoho symbolických odkazů za sebou")},
    {EIO, QT_TRANSLATE_NOOP("zp::FileOutput", "chyba čtení nebo zápisu na zařízení")},
    {EMFILE, QT_TRANSLATE_NOOP("zp::FileOutput", "příliš mnoho otevřených souborů")},
    {ENFILE, QT_TRANSLATE_NOOP("zp::FileOutput", "příliš mnoho otevřených souborů")},
    {EBUSY, QT_TRANSLATE_NOOP("zp::FileOutput", "soubor je právě používán")},
    {ETXTBSY, QT_TRANSLATE_NOOP("zp::FileOutput", "soubor je právě používán")},
    {EXDEV, QT_TRANSLATE_NOOP("zp::FileOutput", "cíl leží na jiném disku")},
    {EINVAL, QT_TRANSLATE_NOOP("zp::FileOutput", "název souboru zde není platný")},
    {ENXIO, QT_TRANSLATE_NOOP("zp::FileOutput", "zařízení není k dispozici")},
    {ENODEV, QT_TRANSLATE_NOOP("zp::FileOutput", "zařízení není k dispozici")},
    {ENOMEM, QT_TRANSLATE_NOOP("zp::FileOutput", "nedostatek paměti")},
};

} // namespace

QString failureReason(int error)
{
    for (const Reason &reason : kReasons)
        if (reason.error == error)
            return FileOutput::tr(reason.text);
    return FileOutput::tr("chyba systému č. %1").arg(error);
}

namespace {

// What a file that is not a regular one is, as the refusal names it.
QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileOutput::tr("je to složka, ne obyčejný soubor");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileOutput::tr("je to zařízení, ne obyčejný soubor");
    if (S_ISFIFO(mode))
        return FileOutput::tr("je to roura (FIFO), ne obyčejný soubor");
    if (S_ISSOCK(mode))
        return FileOutput::tr("je to soket, ne obyčejný soubor");
    return FileOutput::tr("není to obyčejný soubor");
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a path names after following its symbolic links, and the mode of
// that file when it exists; or the error number that stopped the way there.
struct Target {
    std::string path;
    std::optional<mode_t> mode;
    int error = 0;
};

Target resolve(std::string path)
{
    for (int hops = 0;; ++hops) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0)
            return {path, std::nullopt, errno == ENOENT ? 0 : errno};
        if (!S_ISLNK(status.st_mode))
            return {path, status.st_mode, 0};
        if (hops == 40)
            return {path, std::nullopt, ELOOP};
        std::string link(std::size_t(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), link.data(), link.size());
        if (length < 0)
            return {path, std::nullopt, errno};
        link.resize(std::size_t(length));
        path = link.starts_with('/') ? link : folderOf(path) + '/' + link;
    }
}

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        left -= written;
    }
    return true;
}

} // namespace

QString saveWholeFile(const QString &path, const QByteArray &bytes)
{
    auto failed = [&](const QString &reason) { return FileOutput::tr("Soubor „%1“ nelze uložit: %2").arg(path, reason); };
    if (path.isEmpty())
        return failed(failureReason(ENOENT));
    const std::string name = QFile::encodeName(path).toStdString();
    // What the path leads to, as the system follows it: /dev/stdout or a link
    // in /proc names a pipe or a terminal that no link text spells out.
    if (struct stat status {}; ::stat(name.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return failed(kindOf(status.st_mode));
    const Target target = resolve(name);
    if (target.error)
        return failed(failureReason(target.error));
    if (target.mode && !S_ISREG(*target.mode))
        return failed(kindOf(*target.mode));

    // A short name of its own: the target's name may already be as long as a name can be.
    const std::string folder = folderOf(target.path);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = folder + "/.zuvario-" + std::to_string(QRandomGenerator::global()->generate64());
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        const int error = errno;
        const QString where = QFile::decodeName(folder.c_str());
        struct stat status {};
        if (error != ENOENT)
            return failed(FileOutput::tr("do složky „%1“ nelze zapsat (%2)").arg(where, failureReason(error)));
        // A folder of the system (/proc, /sys) answers that a new name does not exist.
        return failed(::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)
                          ? FileOutput::tr("ve složce „%1“ nelze vytvořit nový soubor").arg(where)
                          : FileOutput::tr("složka „%1“ neexistuje").arg(where));
    }

    // Each step that fails keeps its own error number for the reason.
    int error = 0;
    if (!writeAll(fd, bytes))
        error = errno ? errno : EIO;
    else if (target.mode && ::fchmod(fd, *target.mode & 07777) != 0)
        error = errno;
    else if (::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && !error)
        error = errno;
    if (!error && ::rename(temporary.c_str(), target.path.c_str()) != 0)
        error = errno;
    if (!error)
        return {};
    ::unlink(temporary.c_str());
    return failed(failureReason(error));
}

QString readWholeFile(const QString &path, qint64 limit, QByteArray &bytes)
{
    const QString reason = whyNotRead(path, limit, bytes);
    return reason.isEmpty() ? reason : FileOutput::tr("Soubor „%1“ nelze otevřít: %2").arg(path, reason);
}

QString whyNotRead(const QString &path, qint64 limit, QByteArray &bytes)
{
    bytes.clear();
    if (path.isEmpty())
        return failureReason(ENOENT);
    const std::string name = QFile::encodeName(path).toStdString();
    // Looked at before it is opened: opening a device may already do something.
    struct stat status {};
    if (::stat(name.c_str(), &status) != 0)
        return errno == ENOENT ? FileOutput::tr("soubor neexistuje") : failureReason(errno);
    if (!S_ISREG(status.st_mode))
        return kindOf(status.st_mode);
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return failureReason(errno);
    // What was opened may not be what was looked at, if the name changed meanwhile.
    QString refusal;
    if (::fstat(fd, &status) != 0)
        refusal = failureReason(errno);
    else if (!S_ISREG(status.st_mode))
        refusal = kindOf(status.st_mode);
    else if (status.st_size > limit)
        refusal = FileOutput::tr("je větší než %1 MiB").arg(limit / (1024 * 1024));
    // Read to one byte past the limit: a file that grew meanwhile is refused too.
    while (refusal.isEmpty()) {
        char chunk[65536];
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            refusal = failureReason(errno);
            break;
        }
        if (got == 0)
            break;
        bytes.append(chunk, got);
        if (bytes.size() > limit)
            refusal = FileOutput::tr("je větší než %1 MiB").arg(limit / (1024 * 1024));
    }
    ::close(fd);
    if (!refusal.isEmpty())
        bytes.clear();
    return refusal;
}

} // namespace zp
