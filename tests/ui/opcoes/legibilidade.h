#pragma once
// Whether a window can be read: each caption it shows against the ground it is drawn on, by the usual
// contrast ratio of text (4.5 : 1 at least), and the stock dialog open over a screen.
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

inline double luminancia(const QColor& c) {
    auto canal = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(c.red()) + 0.7152 * canal(c.green()) + 0.0722 * canal(c.blue());
}

inline double contraste(const QColor& a, const QColor& b) {
    const double claro = std::max(luminancia(a), luminancia(b));
    const double escuro = std::min(luminancia(a), luminancia(b));
    return (claro + 0.05) / (escuro + 0.05);
}

// Every shown caption of `janela` reads on the window's ground; `onde` names the case in failures.
inline void espera_legivel(QWidget& janela, const QString& onde) {
    janela.ensurePolished();
    const QColor fundo = janela.palette().color(QPalette::Window);
    int rotulos = 0;
    for (QLabel* r : janela.findChildren<QLabel*>()) {
        if (!r->isVisible() || r->text().isEmpty()) continue;
        r->ensurePolished();
        ++rotulos;
        const QColor texto = r->palette().color(QPalette::Active, r->foregroundRole());
        EXPECT_GE(contraste(texto, fundo), 4.5)
            << qPrintable(onde) << ": \"" << qPrintable(r->text()) << "\" " << qPrintable(texto.name())
            << " sobre " << qPrintable(fundo.name());
    }
    EXPECT_GT(rotulos, 0) << qPrintable(onde);
}
