// The language the program speaks: Czech, the language its texts are written
// in and the default, or English from the translation embedded in the program.
// Qt's own texts (a field's context menu, a message box's buttons) follow it.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringView>

#include <optional>

namespace zp {

enum class Language { Czech, English };

// "cs" and "en", as --lang and the settings write them.
QString languageCode(Language language);
std::optional<Language> languageOfCode(QStringView code);

// The language the desktop session asks for, as gettext reads it: the first
// entry of LANGUAGE, else LC_ALL, else LC_MESSAGES, else LANG, the first one
// set and not empty. An English locale (en, en_US.UTF-8, en_GB …) is English;
// any other, or none, is Czech.
Language languageOfSession(const QProcessEnvironment &environment);

// The language chosen in the main window's menu, kept in the settings; none
// until one is chosen.
std::optional<Language> rememberedLanguage();
void rememberLanguage(Language language);

// The language a run starts in: the one given on the command line, else the
// remembered one, else the session's.
Language startingLanguage(std::optional<Language> given);

// Installs the program's translation and Qt's own for the language, in place
// of those installed before; every widget then gets a LanguageChange event.
void installLanguage(Language language);
Language installedLanguage();

} // namespace zp
