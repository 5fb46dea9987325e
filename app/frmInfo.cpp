// The about box: the program's title.
#include "app/frmInfo.h"

#include "platform/core/Twips.h"

#include <QLabel>

// The about box holds a single label, the program's title, placed and sized in twips as the other
// windows are.
frmInfo::frmInfo(MdiFrame* frame) : ChildWindow(frame, QStringLiteral("frmInfo")) {
    setCaption(QStringLiteral("Informazione su"));

    m_titolo = new QLabel(QStringLiteral("Quorvane Previsioni"), this);
    m_titolo->setObjectName(QStringLiteral("lblTitolo"));
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(21.75);
    f.setBold(true);
    m_titolo->setFont(f);
    QPalette pal = m_titolo->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0x80)); // navy, &H800000
    m_titolo->setPalette(pal);
    m_titolo->setAlignment(Qt::AlignCenter);
    m_titolo->setGeometry(Twips::rect(240, 600, 5520, 735));
}

void frmInfo::Form_Load() {
    // Size and place through the window convention, as the other windows do in their Form_Load.
    convenzione(6135, 4965, 900, 3500);
}
