#include "app/typing_rule.h"

#include "core/numeric.h"

#include <QCoreApplication>
#include <QList>

namespace zp {

namespace {

// This file's texts, translated under the context "zp::TypingRule".
struct TypingRule {
    Q_DECLARE_TR_FUNCTIONS(zp::TypingRule)
};

} // namespace

// A blank, an invisible character, or one that looks like another ("−" for
// "-") is told apart by its code.
QString characterName(char32_t c)
{
    const bool plain = c > U' ' && c < 0x7f;
    return TypingRule::tr("„%1“%2").arg(QString::fromUcs4(&c, 1),
                                        plain ? QString() : QStringLiteral(" (U+%1)").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper());
}

QString untypableCharacter(const QString &text)
{
    for (const char32_t c : text.toUcs4()) {
        if (FilterNumericKey(c))
            continue;
        if (c == U',')
            return TypingRule::tr("znak „,“, který pole nepřijme: desetinná tečka je „.“");
        return TypingRule::tr("znak %1, který pole nepřijme").arg(characterName(c));
    }
    return {};
}

QString typingRefusal(const QString &name, const QString &text, int maxLength)
{
    if (const QString refusal = untypableCharacter(text); !refusal.isEmpty())
        return TypingRule::tr("v poli „%1“ je %2").arg(name, refusal);
    // A field takes no more than its length when typed into; cutting the
    // text would compute for another number than the one given.
    if (text.size() > maxLength)
        return TypingRule::tr("text pole „%1“ má %2 znaků, pole jich pojme nejvýše %3").arg(name).arg(text.size()).arg(maxLength);
    return {};
}

} // namespace zp
