#pragma once
// The small HTML dialect of the program's labels: P (align), B, U, BR, FONT (color, size, face),
// IMG (src, width, height), IND (x) and SHAD. Unknown tags are ignored; malformed input is read as far as
// it makes sense and never fails.
#include <QColor>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

struct estilo_html {
    bool negrito = false;
    bool sublinhado = false;
    bool sombra = false;
    std::optional<QColor> cor; // none: the label's own colour
    double tamanho = 0;        // points; 0: the label's own size
    QString face;              // empty: the label's own family

    bool operator==(const estilo_html&) const = default;
};

enum class tipo_peca_html {
    texto,     // a run of text in one style; runs of blanks already collapsed to one
    imagem,    // IMG: texto holds src
    quebra,    // BR
    recuo,     // IND: continue the line at x pixels
    paragrafo, // P or /P: the next text starts a line with this alignment
};

enum class alinhamento_html { esquerda, centro, direita };

struct peca_html {
    tipo_peca_html tipo = tipo_peca_html::texto;
    QString texto;
    estilo_html estilo;
    int x = 0;                                                 // recuo
    int largura = 0, altura = 0;                               // imagem; 0 = the picture's own
    alinhamento_html alinhamento = alinhamento_html::esquerda; // paragrafo
};

std::vector<peca_html> analisa_html(QStringView fonte);

// The text without tags, entities decoded (for hints, accessibility and tests).
QString texto_puro_html(const std::vector<peca_html>& pecas);
