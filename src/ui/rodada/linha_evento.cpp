/*
 * Turns the day's match events into the lines shown on the live screens. `texto_evento` builds the
 * words, `cor_evento` picks the colour, and `linha_evento` wraps both with the minute in the
 * program's HTML. `lista_eventos_html` assembles one match's events, each with a half heading
 * where needed, an icon and a side mark.
 */
#include "rodada/linha_evento.h"

#include "match/jogo.h"
#include "match/relatorio.h"
#include "match/rodada.h"
#include "match/tema_partida.h"
#include "world/indice.h"
#include "world/mundo.h"

QString texto_evento(const Mundo& m, const evento_& e) {
    // For substitutions, the player in `e.jogador` goes in brackets, followed by the player in
    // `e.extra`.
    if (e.tipo == evento_substituicao || e.tipo == evento_substituicao_lesao)
        return QStringLiteral("(%1) %2").arg(nome_jogador_qt(m, e.jogador), nome_jogador_qt(m, e.extra));
    QString t = nome_jogador_qt(m, e.jogador);
    switch (e.tipo) {
    case evento_gol_contra:
        t += QStringLiteral(" (contra)");
        break;
    case evento_gol_falta:
        t += QStringLiteral(" (de falta)");
        break;
    case evento_gol_penalti:
        t += QStringLiteral(" (de penalti)");
        break;
    case evento_penalti_perdido:
        t += QStringLiteral(" (perdeu penalti)");
        break;
    // Every other event type shows the player's name alone.
    default:
        break;
    }
    return t;
}

QString cor_evento(const evento_& e) {
    switch (e.tipo) {
    case evento_gol:
    case evento_gol_falta:
    case evento_gol_penalti:
    case evento_substituicao:
        return QStringLiteral("clwhite");
    case evento_lesao:
    case evento_substituicao_lesao:
        return QStringLiteral("clred");
    case evento_cartao:
        // For cards, `extra` holds the card kind: a yellow card gets clyellow, and any other value
        // gets clred.
        return e.extra == cartao_amarelo ? QStringLiteral("clyellow") : QStringLiteral("clred");
    default:
        // Types not listed, such as own goals and missed penalties, fall to this colour.
        return QStringLiteral("#DFDF00");
    }
}

QString linha_evento(const Mundo& m, const evento_& e, bool negrito) {
    // The name is escaped before it goes into the markup, so a `<` or `&` in a name cannot break
    // the line.
    QString texto = texto_evento(m, e).toHtmlEscaped();
    return QStringLiteral("<font color=\"%1\"  size=\"11\" face=\"Arial\"><shad>%2%3 %4'</shad></font>")
        .arg(cor_evento(e), negrito ? QStringLiteral("<b>") : QString(), texto)
        .arg(minuto_exibido(e.passo));
}

QString icone_evento(const evento_& e) {
    return QString::fromLatin1(icone_do_evento(e));
}

QString lado_evento(const Mundo& m, const evento_& e) {
    return nome_clube_qt(m, e.clube);
}

QString marca_lado(const Mundo& m, const evento_& e) {
    return QStringLiteral("<font color=\"#C8D8C0\" size=\"11\" face=\"Arial\"><shad>%1:</shad></font> ")
        .arg(lado_evento(m, e).toHtmlEscaped());
}

QString lista_eventos_html(const Mundo& m, std::int32_t jogo) {
    // Index 0 and indices outside `m.jogos` give an empty list.
    if (!indice_valido(m.jogos, jogo) || jogo < 1) return {};
    const jogo_& j = m.jogos[static_cast<std::size_t>(jogo)];
    QString html;
    std::int32_t tempo = 0;
    // Events of the day's other matches are skipped; the lines follow the order of the day's log.
    for (const evento_& ev : m.eventos_do_dia) {
        if (ev.jogo != jogo) continue;
        // As the reports count the halves: the interval's step is still the first.
        const std::int32_t t = ev.passo > passo_intervalo ? 2 : 1;
        // A heading is written whenever the half changes. Because `tempo` starts at 0, the first
        // event always opens one; a match whose first event falls after the interval gets only the
        // "2º tempo" heading.
        if (t != tempo) {
            tempo = t;
            // No break goes before the first heading, so the list does not begin with an empty
            // line.
            if (!html.isEmpty()) html += QStringLiteral("<br>");
            html += QStringLiteral("<font color=\"#FFE36B\" size=\"11\" face=\"Arial\"><b><shad>%1</shad></b>"
                                   "</font>")
                        .arg(tempo == 2 ? QStringLiteral("2º tempo") : QStringLiteral("1º tempo"));
        }
        html += QStringLiteral("<br>");
        const QString icone = icone_evento(ev);
        if (!icone.isEmpty()) html += QStringLiteral("<img src=\"%1\"> ").arg(icone);
        // Events of the home club (`time_casa` of this match) are bold only while the `opnegrito`
        // option is on.
        html += marca_lado(m, ev) + linha_evento(m, ev, m.estado.opnegrito && ev.clube == j.clube[time_casa]);
    }
    return html;
}
