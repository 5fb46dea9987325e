// The about page.
#include "progressbar/INFO.h"

#include "progressbar/ConversioniBrivo.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

// The caption and the two size figures go to PaginaProprieta, which fixes the page at that size;
// the group box below is placed in the same twips units through pixel.
INFO::INFO(QWidget* parent) : PaginaProprieta(QStringLiteral("INFO"), 5928, 3492, parent) {
    setObjectName(QStringLiteral("INFO"));
    using ConversioniBrivo::pixel;
    auto* Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(pixel(120), pixel(120), pixel(5688), pixel(3252));

    auto* Label1 = new QLabel(QStringLiteral("BrivoProgressBar 1.10"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The title copies its label's own font and scales the point size by one and a half, so a 8 pt
    // default becomes 12 pt bold; the other two labels keep the default font.
    QFont grande = Label1->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    grande.setBold(true);
    Label1->setFont(grande);
    auto* Label2 =
        new QLabel(QStringLiteral("Barra di avanzamento delle elaborazioni di Quorvane Previsioni."), Frame1);
    Label2->setObjectName(QStringLiteral("Label2"));
    auto* Label3 = new QLabel(QStringLiteral("Imposta Max, poi porta Value da 0 a Max: la barra si riempie da "
                                             "sinistra e mostra la percentuale raggiunta."),
                              Frame1);
    Label3->setObjectName(QStringLiteral("Label3"));
    // The layout stacks the three labels in creation order inside the frame; centring plus word
    // wrap lets the longer sentences break within the frame's width instead of being cut off.
    auto* colonna = new QVBoxLayout(Frame1);
    for (QLabel* l : {Label1, Label2, Label3}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        colonna->addWidget(l);
    }
}
