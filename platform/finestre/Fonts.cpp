// Font substitutions: Liberation and DejaVu stand in for the Windows faces.
#include "platform/finestre/Fonts.h"

#include <QFont>
#include <QStringList>

// Each call appends the listed families to the substitutes Qt tries, in order, when the named
// family is not found; Trebuchet MS takes DejaVu Sans first, the other two take Liberation first.
void installaSostituzioniFont() {
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Trebuchet MS"),
                               {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
}
