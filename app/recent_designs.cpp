/*
 * Keeps the list in QSettings as one string list; both writers start from recentDesigns(), so what
 * they store has already lost its empty and repeated entries.
 */
#include "app/recent_designs.h"

#include "app/program_names.h"

#include <QFileInfo>
#include <QSettings>

namespace zp {

namespace {

const QString kSettings = QString::fromLatin1(kSettingsName);
const QString kRecentKey = QStringLiteral("recentDesigns");

void storeRecent(const QStringList &paths)
{
    QSettings store(kSettings, kSettings);
    store.setValue(kRecentKey, paths);
}

} // namespace

QStringList recentDesigns()
{
    QStringList paths = QSettings(kSettings, kSettings).value(kRecentKey).toStringList();
    paths.removeAll(QString());
    paths.removeDuplicates();
    return paths.mid(0, kRecentDesigns);
}

void rememberDesign(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList paths = recentDesigns();
    // Removed before it is prepended, a known design moves to the front: C remembered over A, B, C
    // gives C, A, B.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    storeRecent(paths.mid(0, kRecentDesigns));
}

void forgetDesign(const QString &path)
{
    QStringList paths = recentDesigns();
    // An entry may read as the path was given or as its absolute form, so both go.
    paths.removeAll(path);
    paths.removeAll(QFileInfo(path).absoluteFilePath());
    storeRecent(paths);
}

} // namespace zp
