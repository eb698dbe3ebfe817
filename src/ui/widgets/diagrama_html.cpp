/*
 * Lays out label pieces in two passes. diagramador walks the pieces and fills the current line
 * with words and pictures. Their x is relative to the line, and the line tracks its ascent and
 * descent. Breaks, paragraphs and wrapping move the line into prontas_. posiciona then stacks the
 * finished lines, applies each line's alignment, and fixes every item's top and baseline.
 * desenha_html only paints the stored items at an origin, so one layout can be painted many times.
 */
#include "widgets/diagrama_html.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace {

// A style field overrides only when set: a size of 0 or less, or an empty face, keeps the base
// font. The base family stays as a fallback after the requested face.
QFont fonte_do_estilo(const QFont& base, const estilo_html& e) {
    QFont f = base;
    if (e.negrito) f.setBold(true);
    if (e.sublinhado) f.setUnderline(true);
    if (e.tamanho > 0) f.setPointSizeF(e.tamanho);
    if (!e.face.isEmpty()) f.setFamilies({e.face, base.family()});
    return f;
}

struct linha_em_montagem {
    std::vector<item_html> itens; // x relative to the line, y not yet known
    double x = 0;                 // pen position
    double ascendente = 0, descendente = 0;
    alinhamento_html alinhamento = alinhamento_html::esquerda;
    bool vazia = true; // nothing placed yet (a leading blank is dropped)
};

class diagramador {
  public:
    explicit diagramador(const contexto_html& c) : ctx_(c) {
        const QFontMetricsF fm(ctx_.fonte);
        // fecha_linha uses this for lines with no text or pictures, so a blank line from a break
        // still takes the base font's height.
        altura_vazia_ = {fm.ascent(), fm.descent()};
    }

    diagrama_html monta(const std::vector<peca_html>& pecas) {
        for (const auto& p : pecas) {
            switch (p.tipo) {
            case tipo_peca_html::texto:
                texto(p);
                break;
            case tipo_peca_html::quebra:
                fecha_linha(true);
                break;
            case tipo_peca_html::paragrafo:
                // A paragraph starts a new line only when the current one has content, so
                // consecutive paragraph marks add no blank lines. Its alignment applies to the
                // line now open and is inherited by the lines after it.
                if (!atual_.vazia) fecha_linha(false);
                atual_.alinhamento = p.alinhamento;
                break;
            case tipo_peca_html::recuo:
                // An indent moves the pen to at least p.x, never backwards. It drops any pending
                // space and counts as content, so the line is kept.
                espaco_pendente_ = 0;
                atual_.x = std::max(atual_.x, static_cast<double>(p.x));
                atual_.vazia = false;
                break;
            case tipo_peca_html::imagem:
                imagem(p);
                break;
            }
        }
        // The last line is kept if it has content or only an indent. A line left empty just after
        // a trailing break is dropped.
        if (!atual_.vazia || atual_.x > 0) fecha_linha(false);
        return posiciona();
    }

  private:
    void texto(const peca_html& p) {
        const QFont fonte = fonte_do_estilo(ctx_.fonte, p.estilo);
        const QColor cor = p.estilo.cor.value_or(ctx_.cor);
        const QFontMetricsF fm(fonte);
        const QString& t = p.texto;
        qsizetype i = 0;
        while (i < t.size()) {
            // Spaces are not placed. One space's width becomes pending and is added before the
            // next word, so runs of spaces collapse to one and spaces at the start of a line
            // vanish.
            if (t[i] == u' ') {
                if (!atual_.vazia) espaco_pendente_ = fm.horizontalAdvance(u' ');
                ++i;
                continue;
            }
            qsizetype fim = t.indexOf(u' ', i);
            if (fim < 0) fim = t.size();
            const QString palavra = t.mid(i, fim - i);
            i = fim;
            const double largura = fm.horizontalAdvance(palavra);
            // Wrapping closes the line before a word that would pass the width, but never on an
            // empty line. A word wider than the width therefore still sits alone on its own line.
            if (ctx_.quebra_automatica && ctx_.largura > 0 && !atual_.vazia &&
                atual_.x + espaco_pendente_ + largura > ctx_.largura)
                fecha_linha(false);
            // A word goes into the previous run when it continues it, so underlines run unbroken.
            item_html* anterior = atual_.itens.empty() ? nullptr : &atual_.itens.back();
            // Both sides get +1 because qFuzzyCompare fails near zero. The test holds only when
            // the pen sits exactly at the previous run's end, so an indent between them starts a
            // new run.
            const bool continua = anterior && anterior->imagem.isNull() && anterior->fonte == fonte &&
                                  anterior->cor == cor && anterior->sombra == p.estilo.sombra &&
                                  qFuzzyCompare(anterior->caixa.right() + 1, atual_.x + 1);
            if (continua) {
                if (espaco_pendente_ > 0) anterior->texto += u' ';
                anterior->texto += palavra;
                // The joined text is remeasured rather than widths being added, so the run's width
                // matches what the font draws, space included.
                anterior->caixa.setWidth(fm.horizontalAdvance(anterior->texto));
                atual_.x = anterior->caixa.right();
            } else {
                atual_.x += espaco_pendente_;
                item_html item;
                item.texto = palavra;
                item.fonte = fonte;
                item.cor = cor;
                item.sombra = p.estilo.sombra;
                // The box starts at y 0; posiciona moves it under the line's baseline later.
                item.caixa = QRectF(atual_.x, 0, largura, fm.ascent() + fm.descent());
                atual_.itens.push_back(std::move(item));
                atual_.x += largura;
            }
            espaco_pendente_ = 0;
            atual_.ascendente = std::max(atual_.ascendente, fm.ascent());
            atual_.descendente = std::max(atual_.descendente, fm.descent());
            atual_.vazia = false;
        }
    }

    void imagem(const peca_html& p) {
        if (!ctx_.imagem) return;
        QPixmap figura = ctx_.imagem(p.texto);
        if (figura.isNull()) return; // a missing picture is skipped
        if (p.largura > 0 || p.altura > 0) {
            // When only one dimension is given, the other scales in proportion. Example: a 200x100
            // picture with only largura 50 gets height 100*50/200 = 25. The max(1, ...) guards
            // avoid dividing by zero and an empty size.
            const int l =
                p.largura > 0 ? p.largura : figura.width() * p.altura / std::max(1, figura.height());
            const int a = p.altura > 0 ? p.altura : figura.height() * p.largura / std::max(1, figura.width());
            figura = figura.scaled(std::max(1, l), std::max(1, a), Qt::IgnoreAspectRatio,
                                   Qt::SmoothTransformation);
        }
        const QSizeF tamanho = figura.deviceIndependentSize();
        if (ctx_.quebra_automatica && ctx_.largura > 0 && !atual_.vazia &&
            atual_.x + espaco_pendente_ + tamanho.width() > ctx_.largura)
            fecha_linha(false);
        atual_.x += espaco_pendente_;
        espaco_pendente_ = 0;
        item_html item;
        item.imagem = figura;
        item.caixa = QRectF(QPointF(atual_.x, 0), tamanho);
        atual_.itens.push_back(std::move(item));
        atual_.x += tamanho.width();
        // A picture sits on the baseline, so its whole height counts as ascent and it adds no
        // descent.
        atual_.ascendente = std::max(atual_.ascendente, tamanho.height());
        atual_.vazia = false;
    }

    void fecha_linha(bool mesmo_vazia) {
        // Nothing is closed only when no item was placed, no indent moved the pen, and the caller
        // did not ask for an empty line, as a break does.
        if (atual_.itens.empty() && atual_.x <= 0 && !mesmo_vazia && atual_.vazia) return;
        if (atual_.ascendente == 0 && atual_.descendente == 0) {
            atual_.ascendente = altura_vazia_.first;
            atual_.descendente = altura_vazia_.second;
        }
        const alinhamento_html alinhamento = atual_.alinhamento;
        prontas_.push_back(std::move(atual_));
        atual_ = linha_em_montagem{};
        // The new line keeps the alignment, so a paragraph's alignment carries across wraps and
        // breaks.
        atual_.alinhamento = alinhamento;
        espaco_pendente_ = 0;
    }

    diagrama_html posiciona() {
        diagrama_html d;
        double maior = 0;
        bool sombra = false;
        for (const auto& l : prontas_) {
            // The first pass finds the widest line. The pen position also counts, so a trailing
            // indent widens it. That width becomes the alignment area when the context gives none.
            double fim = 0;
            for (const auto& it : l.itens)
                fim = std::max(fim, it.caixa.right());
            maior = std::max(maior, std::max(fim, l.x));
        }
        const double area = ctx_.largura > 0 ? ctx_.largura : maior;
        double y = 0;
        for (auto& l : prontas_) {
            double fim = 0;
            for (const auto& it : l.itens)
                fim = std::max(fim, it.caixa.right());
            double desvio = 0;
            if (l.alinhamento == alinhamento_html::centro)
                desvio = (area - fim) / 2;
            else if (l.alinhamento == alinhamento_html::direita)
                desvio = area - fim;
            // A line wider than the area is never shifted left of zero.
            desvio = std::max(0.0, desvio);
            const double base = y + l.ascendente;
            for (auto& it : l.itens) {
                if (it.imagem.isNull()) {
                    const QFontMetricsF fm(it.fonte);
                    it.linha_base = base;
                    // Each run is placed by its own ascent above the shared baseline, so mixed
                    // font sizes line up.
                    it.caixa.moveTop(base - fm.ascent());
                } else {
                    it.caixa.moveTop(base - it.caixa.height());
                }
                it.caixa.translate(desvio, 0);
                sombra = sombra || it.sombra;
                d.itens.push_back(std::move(it));
            }
            // The next line starts below this line's deepest descent; after the loop, y is the
            // total height.
            y = base + l.descendente;
        }
        d.linhas = static_cast<int>(prontas_.size());
        // One extra pixel in each direction when any run has a shadow, because desenha_html draws
        // shadows offset by (1,1).
        d.tamanho = QSizeF(maior + (sombra ? 1 : 0), y + (sombra ? 1 : 0));
        return d;
    }

    const contexto_html& ctx_;
    std::pair<double, double> altura_vazia_;
    std::vector<linha_em_montagem> prontas_;
    linha_em_montagem atual_;
    double espaco_pendente_ = 0;
};

} // namespace

diagrama_html dispoe_html(const std::vector<peca_html>& pecas, const contexto_html& contexto) {
    return diagramador(contexto).monta(pecas);
}

void desenha_html(QPainter& pintor, const diagrama_html& diagrama, QPointF origem) {
    // save and restore return the painter's font and pen to the caller's settings.
    pintor.save();
    for (const auto& it : diagrama.itens) {
        if (!it.imagem.isNull()) {
            pintor.drawPixmap(it.caixa.topLeft() + origem, it.imagem);
            continue;
        }
        pintor.setFont(it.fonte);
        // The point is at the baseline, not the box top, because drawText with a point places the
        // text's baseline there.
        const QPointF ponto(origem.x() + it.caixa.left(), origem.y() + it.linha_base);
        if (it.sombra) {
            pintor.setPen(Qt::black);
            pintor.drawText(ponto + QPointF(1, 1), it.texto);
        }
        pintor.setPen(it.cor);
        pintor.drawText(ponto, it.texto);
    }
    pintor.restore();
}
