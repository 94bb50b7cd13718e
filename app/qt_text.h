// The Qt-free layers' texts as Qt text: the table's names (a class, a field,
// a part, a band's key) in Latin-1, and the formatter's UTF-8.
#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <string_view>
#include <vector>

namespace zp {

inline QString nameText(std::string_view name) { return QString::fromLatin1(name.data(), qsizetype(name.size())); }

inline QString qtText(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

inline QStringList qtTexts(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << qtText(text);
    return list;
}

} // namespace zp
