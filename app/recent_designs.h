// The designs opened or saved last, newest first, at most kRecentDesigns of
// them, kept in the user's settings between runs.
#pragma once

#include <QString>
#include <QStringList>

namespace zp {

inline constexpr int kRecentDesigns = 8;
QStringList recentDesigns();
void rememberDesign(const QString &path);
void forgetDesign(const QString &path);

} // namespace zp
