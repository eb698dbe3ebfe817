#pragma once
// Lays out the pieces of the label dialect (html_curto.h) into positioned runs of text and pictures, and
// paints them.
#include "widgets/html_curto.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <functional>
#include <vector>

class QPainter;

struct contexto_html {
    QFont fonte; // the label's own font and colour
    QColor cor = Qt::black;
    double largura = 0; // width the alignment refers to (and wrapping, when on); 0: the widest line
    bool quebra_automatica = false;                    // wrap words that pass `largura`
    std::function<QPixmap(const QString& src)> imagem; // null picture: skipped
};

struct item_html {
    QRectF caixa;          // where the run or picture sits
    double linha_base = 0; // baseline of a text run
    QString texto;         // empty for a picture
    QFont fonte;
    QColor cor;
    bool sombra = false;
    QPixmap imagem;
};

struct diagrama_html {
    std::vector<item_html> itens;
    QSizeF tamanho; // the box all lines fill (the widest line, the height of all lines)
    int linhas = 0;
};

diagrama_html dispoe_html(const std::vector<peca_html>& pecas, const contexto_html& contexto);

// Draws with the diagram's top-left corner at origem.
void desenha_html(QPainter& pintor, const diagrama_html& diagrama, QPointF origem = {});
