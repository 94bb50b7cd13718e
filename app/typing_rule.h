// The rule of typing: what a field of a calculator could have been given by
// the keyboard, for every text that fills a field otherwise.
#pragma once

#include <QString>

namespace zp {

// The first character of a field's text that typing could not have put
// there (the fields' key filter swallows it), described for a message:
// "znak „,“, který pole nepřijme: desetinná tečka je „.“"; empty when every
// character could have been typed.
QString untypableCharacter(const QString &text);

// Why `text` could not have been typed into the input field `name` that
// takes at most `maxLength` characters: "v poli „fd“ je znak „,“, …" (see
// untypableCharacter) or "text pole „fd“ má 10 znaků, pole jich pojme nejvýše
// 9"; empty when it could. Every text that fills a field other than by typing
// (the command line, a design file) passes here.
QString typingRefusal(const QString &name, const QString &text, int maxLength);

// A character as a refusal names it: "„e“"; beyond ASCII's visible
// characters with its code as well, "„−“ (U+2212)".
QString characterName(char32_t c);

} // namespace zp
