// For the skin controls' tests: the events a control raises, each with the look it showed at that moment, and
// mouse events sent straight to a control or one of its parts.
#pragma once

#include "skin/ControlloSkin.h"
#include "skin/StrisciaImmagini.h"

#include <QApplication>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QStringList>
#include <functional>

struct RegistroSkin {
    QStringList eventi;
    QList<int> aspetti; // the look (picture or cell) shown when each event was raised

    // `aspetto` reads the control's look.
    void segui(ControlloSkin* c, std::function<int()> aspetto) {
        auto nota = [this, aspetto](const QString& e) {
            eventi << e;
            aspetti << aspetto();
        };
        QObject::connect(c, &ControlloSkin::Click, [nota] { nota("Click"); });
        QObject::connect(c, &ControlloSkin::MouseOut, [nota] { nota("MouseOut"); });
        QObject::connect(c, &ControlloSkin::MouseDown, [nota](qint16 b, qint16, float x, float y) {
            nota(QStringLiteral("MouseDown %1 %2,%3").arg(b).arg(x).arg(y));
        });
        QObject::connect(c, &ControlloSkin::MouseMove, [nota](qint16 b, qint16, float x, float y) {
            nota(QStringLiteral("MouseMove %1 %2,%3").arg(b).arg(x).arg(y));
        });
        QObject::connect(c, &ControlloSkin::MouseUp, [nota](qint16 b, qint16, float x, float y) {
            nota(QStringLiteral("MouseUp %1 %2,%3").arg(b).arg(x).arg(y));
        });
        QObject::connect(c, &ControlloSkin::KeyUp,
                         [nota](qint16 k, qint16) { nota(QStringLiteral("KeyUp %1").arg(k)); });
    }
    void azzera() {
        eventi.clear();
        aspetti.clear();
    }
};

// A mouse event at `p` in the pixels of `w` (the control or a part of it).
inline void mouseSkin(QWidget* w, QEvent::Type t, QPointF p, Qt::MouseButton b, Qt::MouseButtons tenuti) {
    QMouseEvent e(t, p, w->mapToGlobal(p), b, tenuti, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Checks that every signal of a control's event table exists, under the index given.
template <typename Controllo> QStringList eventiMancanti(const Controllo* c) {
    QStringList mancanti;
    for (const VoceEvento& v : c->tabellaEventi()) {
        bool trovato = false;
        for (int i = 0; i < c->metaObject()->methodCount(); ++i) {
            const QMetaMethod m = c->metaObject()->method(i);
            trovato |= m.methodType() == QMetaMethod::Signal && m.name() == v.evento;
        }
        if (!trovato)
            mancanti << QString::fromLatin1(v.evento);
    }
    return mancanti;
}

// A control's event table as "index event" lines, in its order.
template <typename Controllo> QStringList indiciEventi(const Controllo* c) {
    QStringList indici;
    for (const VoceEvento& v : c->tabellaEventi())
        indici << QStringLiteral("%1 %2").arg(v.indice).arg(QLatin1String(v.evento));
    return indici;
}

// How many different pictures the first `quante` cells of a strip hold.
inline int celleDiverse(const StrisciaImmagini& striscia, int quante) {
    QSet<QByteArray> diverse;
    for (int i = 0; i < quante; ++i) {
        const QImage img = striscia.GraphicCell(i).toImage().convertToFormat(QImage::Format_ARGB32);
        diverse.insert(QByteArray(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes()));
    }
    return int(diverse.size());
}

// How many pixels differ between what `controllo` paints where its picture `box` lies and `cella` painted there
// over the control's own background: 0 when the control shows exactly that picture.
inline int pixelDiversi(QWidget* controllo, QWidget* box, const QPixmap& cella) {
    const QImage dipinto =
        controllo->grab(QRect(box->pos(), cella.size())).toImage().convertToFormat(QImage::Format_RGB32);
    QImage atteso(cella.size(), QImage::Format_RGB32);
    atteso.fill(controllo->palette().color(controllo->backgroundRole()));
    QPainter pittore(&atteso);
    pittore.drawPixmap(0, 0, cella);
    pittore.end();
    int diversi = 0;
    for (int y = 0; y < atteso.height(); ++y)
        for (int x = 0; x < atteso.width(); ++x)
            diversi += dipinto.size() != atteso.size() || dipinto.pixel(x, y) != atteso.pixel(x, y);
    return diversi;
}
