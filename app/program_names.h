// The names the program gives itself and its files: its title, its help
// document, its settings, and the suffix and type of its design files.
#pragma once

namespace zp {

inline constexpr char kApplicationTitle[] = "Zuvario Points1.1";
inline constexpr char kHelpFileName[] = "ZUVARIO.HLP";
inline constexpr char kEnglishHelpFileName[] = "ZUVARIO_EN.HLP";
// The user's settings of the program (QSettings' organisation and application):
// ~/.config/zuvario-points/zuvario-points.conf.
inline constexpr char kSettingsName[] = "zuvario-points";
inline constexpr char kDesignSuffix[] = ".zuv";
inline constexpr char kDesignMimeType[] = "application/x-zuvario-design";

} // namespace zp
