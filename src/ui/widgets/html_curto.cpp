/*
 * Turns a string in the label dialect into a flat list of pieces, and those pieces back into plain
 * text. A single pass in leitor_html walks the source: it skips comments, hands each tag's inner
 * text to le_marca and each '&' to le_entidade, and feeds every other character through
 * acrescenta, which collapses blanks. Pending text is flushed by fecha_texto before any style
 * change or non-text piece, so each text piece carries the style that was in force when it was
 * written. B, U, SHAD and FONT push a style onto a stack, and a matching closing tag pops it.
 * texto_puro_html then flattens the pieces, turning breaks, paragraphs and indents into newlines
 * and tabs.
 */
#include "widgets/html_curto.h"

#include "widgets/cor_texto.h"

#include <algorithm>
#include <utility>

namespace {

struct atributo_html {
    QString nome; // lower case
    QString valor;
};

struct marca_html {
    QString nome; // upper case
    bool fecha = false;
    std::vector<atributo_html> atributos;

    // Returns the first attribute with this name, or an empty string when there is none. le_marca
    // lowers attribute names, so callers pass lower-case names.
    QString atributo(QStringView nome_atributo) const {
        for (const auto& a : atributos)
            if (a.nome == nome_atributo) return a.valor;
        return {};
    }
    bool tem(QStringView nome_atributo) const {
        for (const auto& a : atributos)
            if (a.nome == nome_atributo) return true;
        return false;
    }
};

bool espaco(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// Reads what lies between '<' and '>'.
marca_html le_marca(QStringView dentro) {
    marca_html m;
    qsizetype i = 0;
    const qsizetype n = dentro.size();
    while (i < n && espaco(dentro[i]))
        ++i;
    if (i < n && dentro[i] == u'/') {
        m.fecha = true;
        ++i;
    }
    const qsizetype inicio_nome = i;
    while (i < n && (dentro[i].isLetterOrNumber()))
        ++i;
    m.nome = dentro.mid(inicio_nome, i - inicio_nome).toString().toUpper();
    // Each pass skips blanks and slashes, reads a name up to a blank, '=' or '/', then reads an
    // optional value. For "font color='red' size=3" this gives FONT with color=red and size=3. A
    // name with no '=' is kept with an empty value, so tem() still finds it.
    while (i < n) {
        while (i < n && (espaco(dentro[i]) || dentro[i] == u'/'))
            ++i;
        const qsizetype inicio = i;
        while (i < n && !espaco(dentro[i]) && dentro[i] != u'=' && dentro[i] != u'/')
            ++i;
        // Blanks and '/' were skipped just before, so an empty name means the reader stands on '='
        // or at the end. Stepping over it keeps the loop moving, so it always ends.
        if (i == inicio) {
            if (i < n) ++i; // a stray '=' and the like
            continue;
        }
        atributo_html a;
        a.nome = dentro.mid(inicio, i - inicio).toString().toLower();
        while (i < n && espaco(dentro[i]))
            ++i;
        if (i < n && dentro[i] == u'=') {
            ++i;
            while (i < n && espaco(dentro[i]))
                ++i;
            // A quoted value runs to the matching quote, or to the end of the input when the quote
            // is never closed. An unquoted value runs to the next blank, so '/' and '>'-free text
            // inside it stay part of the value.
            if (i < n && (dentro[i] == u'"' || dentro[i] == u'\'')) {
                const QChar aspas = dentro[i++];
                const qsizetype inicio_valor = i;
                while (i < n && dentro[i] != aspas)
                    ++i;
                a.valor = dentro.mid(inicio_valor, i - inicio_valor).toString();
                if (i < n) ++i;
            } else {
                const qsizetype inicio_valor = i;
                while (i < n && !espaco(dentro[i]))
                    ++i;
                a.valor = dentro.mid(inicio_valor, i - inicio_valor).toString();
            }
        }
        m.atributos.push_back(std::move(a));
    }
    return m;
}

// Decodes the entity starting at fonte[i] == '&'; returns the text and how many characters it used, or an
// empty text when it is no entity (the '&' is then plain text).
std::pair<QString, qsizetype> le_entidade(QStringView fonte, qsizetype i) {
    // The ';' must lie at most 10 characters after '&', or the '&' is left as text. For "&amp;",
    // fim - i is 4 and usados is 5.
    const qsizetype fim = fonte.indexOf(u';', i + 1);
    if (fim < 0 || fim - i > 10) return {};
    const QStringView nome = fonte.mid(i + 1, fim - i - 1);
    const qsizetype usados = fim - i + 1;
    if (nome == u"amp") return {QStringLiteral("&"), usados};
    if (nome == u"lt") return {QStringLiteral("<"), usados};
    if (nome == u"gt") return {QStringLiteral(">"), usados};
    if (nome == u"quot") return {QStringLiteral("\""), usados};
    if (nome == u"apos") return {QStringLiteral("'"), usados};
    if (nome == u"nbsp") return {QString(QChar(0xA0)), usados};
    // "&#65;" is read as decimal and "&#x41;" as hex. An empty or unparsable number, zero,
    // anything above 0x10FFFF and surrogate values all return an empty result, so the '&' stays
    // plain text.
    if (nome.size() >= 2 && nome[0] == u'#') {
        bool ok = false;
        const uint codigo =
            (nome[1] == u'x' || nome[1] == u'X') ? nome.mid(2).toUInt(&ok, 16) : nome.mid(1).toUInt(&ok, 10);
        if (!ok || codigo == 0 || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF)) return {};
        const char32_t c = codigo;
        return {QString::fromUcs4(&c, 1), usados};
    }
    return {};
}

// Anything unrecognised, including an empty or missing align, reads as left.
alinhamento_html le_alinhamento(const QString& texto) {
    const QString t = texto.trimmed().toLower();
    if (t == u"center" || t == u"centre" || t == u"middle") return alinhamento_html::centro;
    if (t == u"right") return alinhamento_html::direita;
    return alinhamento_html::esquerda;
}

// le returns pecas_ by moving it out, so each instance reads a single source; analisa_html builds
// a fresh one per call.
class leitor_html {
  public:
    std::vector<peca_html> le(QStringView fonte) {
        qsizetype i = 0;
        const qsizetype n = fonte.size();
        while (i < n) {
            const QChar c = fonte[i];
            if (c == u'<') {
                // A comment produces nothing. One that is never closed swallows the rest of the
                // source.
                if (fonte.mid(i).startsWith(u"<!--")) {
                    const qsizetype fim = fonte.indexOf(u"-->", i + 4);
                    i = fim < 0 ? n : fim + 3;
                    continue;
                }
                // A '<' is treated as a tag only when a letter, '/' or '!' follows. "<!...>" then
                // yields an empty name, which trata_marca ignores.
                const bool parece_marca =
                    i + 1 < n && (fonte[i + 1].isLetter() || fonte[i + 1] == u'/' || fonte[i + 1] == u'!');
                const qsizetype fim = parece_marca ? fonte.indexOf(u'>', i + 1) : -1;
                if (fim < 0) {
                    // "a < b" or a tag never closed: the rest is text.
                    acrescenta(c);
                    ++i;
                    continue;
                }
                trata_marca(le_marca(fonte.mid(i + 1, fim - i - 1)));
                i = fim + 1;
            } else if (c == u'&') {
                auto [texto, usados] = le_entidade(fonte, i);
                // le_entidade returns a default pair, with usados 0, when the text is not an
                // entity.
                if (usados == 0) {
                    acrescenta(c);
                    ++i;
                } else {
                    // Decoded text goes through acrescenta like source text. U+00A0 is not one of
                    // espaco's blanks, so a run of "&nbsp;" is kept, while "&#32;" collapses with
                    // neighbouring blanks.
                    for (QChar d : texto)
                        acrescenta(d);
                    i += usados;
                }
            } else {
                acrescenta(c);
                ++i;
            }
        }
        fecha_texto();
        return std::move(pecas_);
    }

  private:
    // The style in force is the one of the innermost open tag, or base_ when no tag is open.
    const estilo_html& estilo() const { return pilha_.empty() ? base_ : pilha_.back().second; }

    // Each blank becomes one space, and a blank that follows another blank is dropped, as is one
    // at the start or after a line-starting piece. For example "a \n\t b" becomes "a b". A
    // trailing blank is kept.
    void acrescenta(QChar c) {
        if (espaco(c)) {
            if (ultimo_espaco_) return;
            c = u' ';
            ultimo_espaco_ = true;
        } else {
            ultimo_espaco_ = false;
        }
        texto_ += c;
    }

    void fecha_texto() {
        if (texto_.isEmpty()) return;
        // Merges with the previous text piece when the styles are equal, so "<b>a</b><b>b</b>"
        // yields a single bold piece "ab".
        if (!pecas_.empty() && pecas_.back().tipo == tipo_peca_html::texto &&
            pecas_.back().estilo == estilo()) {
            pecas_.back().texto += texto_;
        } else {
            peca_html p;
            p.texto = texto_;
            p.estilo = estilo();
            pecas_.push_back(std::move(p));
        }
        texto_.clear();
    }

    void empilha(const QString& nome, estilo_html novo) {
        fecha_texto();
        pilha_.emplace_back(nome, std::move(novo));
    }

    // Finds the most recent open tag with this name and pops it together with every tag opened
    // after it, so in "<b><u>x</b>y" the y is plain. A closing tag with no open match, such as an
    // unknown </I>, does nothing.
    void desempilha(const QString& nome) {
        for (auto i = pilha_.size(); i-- > 0;) {
            if (pilha_[i].first == nome) {
                fecha_texto();
                pilha_.resize(i);
                return;
            }
        }
    }

    void poe(peca_html p, bool comeca_linha) {
        fecha_texto();
        p.estilo = estilo();
        // Consecutive paragraph markers collapse into the last one. "</p><p align=center>"
        // therefore leaves one marker with centre alignment, while a lone /P leaves a left-aligned
        // one.
        if (p.tipo == tipo_peca_html::paragrafo && !pecas_.empty() &&
            pecas_.back().tipo == tipo_peca_html::paragrafo)
            pecas_.back() = std::move(p);
        else
            pecas_.push_back(std::move(p));
        // Blanks at the start of the new line are then dropped by acrescenta.
        if (comeca_linha) ultimo_espaco_ = true;
    }

    void trata_marca(const marca_html& m) {
        // Tags with empty names, such as "</>" or "<!doctype>", are ignored.
        if (m.nome.isEmpty()) return;
        if (m.fecha) {
            if (m.nome == u"P") {
                peca_html p;
                p.tipo = tipo_peca_html::paragrafo;
                poe(std::move(p), true);
            } else {
                desempilha(m.nome);
            }
            return;
        }
        if (m.nome == u"B") {
            estilo_html e = estilo();
            e.negrito = true;
            empilha(m.nome, e);
        } else if (m.nome == u"U") {
            estilo_html e = estilo();
            e.sublinhado = true;
            empilha(m.nome, e);
        } else if (m.nome == u"SHAD") {
            estilo_html e = estilo();
            e.sombra = true;
            empilha(m.nome, e);
        } else if (m.nome == u"FONT") {
            estilo_html e = estilo();
            if (auto cor = le_cor(m.atributo(u"color"))) e.cor = *cor;
            bool ok = false;
            const double tamanho = m.atributo(u"size").trimmed().toDouble(&ok);
            if (ok && tamanho > 0 && tamanho <= 200) e.tamanho = tamanho;
            const QString face = m.atributo(u"face").trimmed();
            if (!face.isEmpty()) e.face = face;
            empilha(m.nome, e);
        } else if (m.nome == u"P") {
            peca_html p;
            p.tipo = tipo_peca_html::paragrafo;
            p.alinhamento = le_alinhamento(m.atributo(u"align"));
            poe(std::move(p), true);
        } else if (m.nome == u"BR") {
            peca_html p;
            p.tipo = tipo_peca_html::quebra;
            poe(std::move(p), true);
        } else if (m.nome == u"IND") {
            bool ok = false;
            const int x = m.atributo(u"x").trimmed().toInt(&ok);
            // An IND without a parsable integer x is dropped entirely. A valid one is clamped to
            // 0..100000.
            if (!ok) return;
            peca_html p;
            p.tipo = tipo_peca_html::recuo;
            p.x = std::clamp(x, 0, 100000);
            poe(std::move(p), true);
        } else if (m.nome == u"IMG") {
            const QString src = m.atributo(u"src").trimmed();
            if (src.isEmpty()) return;
            peca_html p;
            p.tipo = tipo_peca_html::imagem;
            p.texto = src;
            // toInt gives 0 for a missing or unparsable width or height, and the result is clamped
            // to 0..10000.
            p.largura = std::clamp(m.atributo(u"width").trimmed().toInt(), 0, 10000);
            p.altura = std::clamp(m.atributo(u"height").trimmed().toInt(), 0, 10000);
            poe(std::move(p), false);
            // An image does not start a line, and it counts as a non-blank, so a blank right after
            // it is kept.
            ultimo_espaco_ = false;
        }
    }

    std::vector<peca_html> pecas_;
    std::vector<std::pair<QString, estilo_html>> pilha_;
    estilo_html base_;
    QString texto_;
    bool ultimo_espaco_ = true; // blanks at the start are dropped
};

} // namespace

std::vector<peca_html> analisa_html(QStringView fonte) {
    return leitor_html().le(fonte);
}

// A paragraph adds a newline only when there is text that does not already end in one. Leading or
// repeated paragraphs therefore add no empty lines, and images add nothing.
QString texto_puro_html(const std::vector<peca_html>& pecas) {
    QString t;
    for (const auto& p : pecas) {
        switch (p.tipo) {
        case tipo_peca_html::texto:
            t += p.texto;
            break;
        case tipo_peca_html::quebra:
            t += u'\n';
            break;
        case tipo_peca_html::paragrafo:
            if (!t.isEmpty() && !t.endsWith(u'\n')) t += u'\n';
            break;
        case tipo_peca_html::recuo:
            t += u'\t';
            break;
        case tipo_peca_html::imagem:
            break;
        }
    }
    return t;
}
