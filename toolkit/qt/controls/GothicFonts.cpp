// SPDX-License-Identifier: GPL-3.0-or-later
#include "GothicFonts.h"

namespace kobant {

QStringList GothicFamilies()
{
    return {QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("MS PGothic"), QStringLiteral("IPAPGothic"),
            QStringLiteral("IPAGothic"), QStringLiteral("Noto Sans CJK JP")};
}

} // namespace kobant
