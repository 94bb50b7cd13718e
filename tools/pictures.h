// The pictures this tool draws: each picture's source file registers its
// drawing under the file name it is saved as.
#pragma once

#include <QImage>

using DrawPicture = QImage (*)();

// Returns true, so a source file can register with a namespace-scope constant.
bool registerPicture(const char *fileName, DrawPicture draw);
