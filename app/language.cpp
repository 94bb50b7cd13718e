#include "app/language.h"

#include "app/phrase_words.h"
#include "app/program_names.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

namespace zp {

namespace {

const QString kLanguageKey = QStringLiteral("language");

// Kept by the application object, so that they go while it still lives.
QPointer<QTranslator> programTexts;
QPointer<QTranslator> qtTexts;
Language installed = Language::Czech;

bool isEnglishLocale(QStringView locale)
{
    // "en", then the end or the territory, codeset or modifier: en_GB.UTF-8, en@euro.
    return locale.startsWith(QLatin1String("en"), Qt::CaseInsensitive) &&
           (locale.size() == 2 || locale[2] == QLatin1Char('_') || locale[2] == QLatin1Char('.') ||
            locale[2] == QLatin1Char('@'));
}

QTranslator *loaded(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("cs");
}

std::optional<Language> languageOfCode(QStringView code)
{
    if (code == QLatin1String("cs"))
        return Language::Czech;
    if (code == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

Language languageOfSession(const QProcessEnvironment &environment)
{
    QString locale;
    for (const QString &entry : environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        locale = entry;
        break;
    }
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale.isEmpty())
            locale = environment.value(QString::fromLatin1(name));
    return isEnglishLocale(locale) ? Language::English : Language::Czech;
}

std::optional<Language> rememberedLanguage()
{
    const QString settings = QString::fromLatin1(kSettingsName);
    return languageOfCode(QSettings(settings, settings).value(kLanguageKey).toString());
}

void rememberLanguage(Language language)
{
    const QString settings = QString::fromLatin1(kSettingsName);
    QSettings(settings, settings).setValue(kLanguageKey, languageCode(language));
}

Language startingLanguage(std::optional<Language> given)
{
    if (given)
        return *given;
    if (const std::optional<Language> remembered = rememberedLanguage())
        return *remembered;
    return languageOfSession(QProcessEnvironment::systemEnvironment());
}

void installLanguage(Language language)
{
    // Set first: each change of translators tells the windows at once, and
    // they ask which language it is.
    installed = language;
    for (QPointer<QTranslator> *translator : {&programTexts, &qtTexts})
        if (*translator) {
            QCoreApplication::removeTranslator(*translator);
            delete translator->data();
        }
    // The program's texts are Czech as written: only English needs its
    // translation. Qt's texts are English as written: only Czech needs
    // Qt's own translation, which Debian ships beside Qt.
    if (language == Language::English)
        programTexts = loaded(QStringLiteral(":/translations/zuvario_en.qm"), QString());
    else
        qtTexts = loaded(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The formulas' phrases before the windows hear of the change, so that
    // what they write again is in the new words: from the translation itself,
    // not yet installed.
    usePhraseWords(std::make_shared<const PhraseWords>(phraseWords([](const char *czech) {
        const QString translated = programTexts ? programTexts->translate(kPhraseContext, czech) : QString();
        return translated.isEmpty() ? std::string(czech) : translated.toStdString();
    })));
    for (QTranslator *translator : {programTexts.data(), qtTexts.data()})
        if (translator)
            QCoreApplication::installTranslator(translator);
}

Language installedLanguage() { return installed; }

} // namespace zp
