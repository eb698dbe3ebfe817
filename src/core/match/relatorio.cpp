/*
 * Turns one archived match into the strings the results panel and the archived report show,
 * reading only the world's archive plus its club and player arrays. Each HTML builder first
 * resolves the match index through `arquivada` and returns empty text when that fails. It then
 * scans the whole archived event, rating or substitution list and keeps the entries whose match
 * index equals it, so the output follows archive order. Player names pass through `escapa` before
 * they are spliced into the markup. The goal lists rebuild the running score themselves from the
 * goal events rather than reading the final score.
 */
#include "match/relatorio.h"

#include "match/arquivo_partidas.h"
#include "match/escalacao_humana.h"
#include "match/jogo.h"
#include "match/rodada.h"
#include "season/tipos_competicao.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives a pointer into the archived match list, or null when `indice_valido` rejects the index;
// every builder below turns that null into empty output.
const partida_arquivada_* arquivada(const Mundo& m, std::int32_t partida) {
    if (!indice_valido(m.arquivo.partidas_arquivadas, partida)) return nullptr;
    return &m.arquivo.partidas_arquivadas[static_cast<std::size_t>(partida)];
}

// Replaces the four characters that would break the label markup or a quoted attribute, so "A<B"
// becomes "A&lt;B". Single quotes and every other byte, UTF-8 included, pass unchanged. The
// reserve covers only the unescaped length; the string grows if entities are added.
std::string escapa(std::string_view t) {
    std::string r;
    r.reserve(t.size());
    for (const char c : t) {
        switch (c) {
        case '&':
            r += "&amp;";
            break;
        case '<':
            r += "&lt;";
            break;
        case '>':
            r += "&gt;";
            break;
        case '"':
            r += "&quot;";
            break;
        default:
            r += c;
        }
    }
    return r;
}

std::string nome_jogador(const Mundo& m, std::int32_t p) {
    // Index 0 and below count as no player and give an empty name, so such an event adds nothing
    // between the spaces around the name.
    if (p <= 0 || !indice_valido(m.jogadores, p)) return {};
    return escapa(m.jogadores[static_cast<std::size_t>(p)].nome.utf8());
}

// The four event kinds that change the score. A missed penalty is not among them, so it never
// moves the running score in the lists below.
bool gol(std::int32_t tipo) {
    return tipo == evento_gol || tipo == evento_gol_contra || tipo == evento_gol_falta ||
           tipo == evento_gol_penalti;
}

std::string imagem(std::string_view src) {
    // An empty icon name gives no tag at all, rather than an img with an empty src.
    return src.empty() ? std::string() : "<img src=\"" + std::string(src) + "\">";
}

// "23/1º" as the panel writes a minute.
std::string minuto_e_tempo(std::int32_t passo) {
    return std::to_string(minuto_exibido(passo)) + "/" + std::string(tempo_do_passo(passo));
}

// The archived match's club of side 0 (home) or 1 (away); -1 for another side.
std::int32_t clube_do_lado(const partida_arquivada_& p, int lado) {
    return lado == 0 ? p.mandante : lado == 1 ? p.visitante : -1;
}

} // namespace

// Own goals and missed penalties share the same picture. Cards defer to `icone_cartao` with the
// card type held in `extra`, so an unknown card type gives an empty icon, which
// `html_eventos_relatorio` then leaves out.
std::string_view icone_do_evento(const evento_& e) {
    switch (e.tipo) {
    case evento_gol:
    case evento_gol_falta:
    case evento_gol_penalti:
        return "i_gol";
    case evento_gol_contra:
    case evento_penalti_perdido:
        return "i_golv";
    case evento_cartao:
        return icone_cartao(e.extra);
    case evento_lesao:
        return "i_ct";
    case evento_substituicao:
    case evento_substituicao_lesao:
        return "i_sub";
    default:
        return {};
    }
}

std::string_view icone_cartao(std::int32_t tipo_cartao) {
    switch (tipo_cartao) {
    case cartao_amarelo:
        return "i_ca";
    case cartao_vermelho:
        return "i_cv";
    case cartao_segundo_amarelo:
        return "i_cacv";
    default:
        return {};
    }
}

std::string_view tempo_do_passo(std::int32_t passo) {
    // The interval step itself still counts as the first half.
    return passo <= passo_intervalo ? "1º" : "2º";
}

std::string texto_nota(float nota) {
    // `!(nota > 0)` also catches negative ratings and NaN, not just 0.
    if (!(nota > 0)) return "s/n";
    // Rounds to tenths first so the whole and decimal parts agree: 6.96 gives 70 tenths and prints
    // "7", not "6.10"; 6.46 gives 65 and prints "6.5".
    const long decimos = std::lround(static_cast<double>(nota) * 10);
    std::string t = std::to_string(decimos / 10);
    if (decimos % 10 != 0) t += "." + std::to_string(decimos % 10);
    return t;
}

std::string texto_placar(const partida_arquivada_& p) {
    return std::to_string(p.gols_mandante) + " x " + std::to_string(p.gols_visitante);
}

std::string texto_penaltis(const partida_arquivada_& p) {
    if (!p.disputa_penaltis) return {};
    return "(P:" + std::to_string(p.penaltis_mandante) + "x" + std::to_string(p.penaltis_visitante) + ")";
}

std::string local_partida(const Mundo& m, const partida_arquivada_& p, bool painel) {
    // The world cup check comes before the stadium lookup, so with `painel` set the venue is named
    // even when the home club index is invalid.
    if (painel && p.tipo == tipo_mundial) return "Japão";
    if (!indice_valido(m.times, p.mandante)) return {};
    return m.times[static_cast<std::size_t>(p.mandante)].estadio.utf8();
}

bool mostra_publico(const partida_arquivada_& p) {
    return p.tipo < 7 && p.tipo != tipo_mundial;
}

std::string texto_publico(const partida_arquivada_& p) {
    return agrupa_digitos(p.publico) + " pagantes";
}

std::string dica_publico(const partida_arquivada_& p) {
    return "(G:" + agrupa_digitos(p.publico_setor[0]) + " A:" + agrupa_digitos(p.publico_setor[1]) +
           " Cd:" + agrupa_digitos(p.publico_setor[2]) + " Cm:" + agrupa_digitos(p.publico_setor[3]) + ")";
}

std::string texto_renda(const partida_arquivada_& p) {
    return "$" + agrupa_digitos(p.renda);
}

std::int32_t posse_mandante(std::int32_t mandante, std::int32_t visitante) {
    // The sum is taken in 64 bits so two large counts cannot overflow. A negative count also gives
    // 50.
    const std::int64_t total = static_cast<std::int64_t>(mandante) + visitante;
    if (total <= 0 || mandante < 0 || visitante < 0) return 50;
    return static_cast<std::int32_t>(static_cast<std::int64_t>(mandante) * 100 / total);
}

std::vector<linha_estatistica_> estatisticas_partida(const partida_arquivada_& p) {
    const auto& c = p.estatisticas_mandante;
    const auto& f = p.estatisticas_visitante;
    // Away possession is written as 100 minus this value, so the two always add up to 100 despite
    // the truncation: 1 against 2 gives 33% and 67%.
    const std::int32_t posse = posse_mandante(c[0], f[0]);
    // Archive order: possession, ball recoveries, shots, misplaced passes, fouls committed.
    return {
        {"Posse de Bola", std::to_string(posse) + "%", std::to_string(100 - posse) + "%"},
        {"Finalizações", std::to_string(c[2]), std::to_string(f[2])},
        {"Roubadas bola", std::to_string(c[1]), std::to_string(f[1])},
        {"Passes errados", std::to_string(c[3]), std::to_string(f[3])},
        {"Faltas cometidas", std::to_string(c[4]), std::to_string(f[4])},
    };
}

std::string html_estatisticas_relatorio(const partida_arquivada_& p) {
    std::string r;
    for (const linha_estatistica_& l : estatisticas_partida(p)) {
        // The shots label gets a 45 indent and every other label 40. The test compares the label
        // text, so renaming the label in `estatisticas_partida` changes the layout.
        const int recuo = l.rotulo == "Finalizações" ? 45 : 40;
        r += "<shad>" + l.mandante + "<ind x=\"" + std::to_string(recuo) + "\">" + l.rotulo +
             "<ind x=\"150\">" + l.visitante + "</shad><BR>";
    }
    return r;
}

std::array<std::string, 3> taticas_partida(const partida_arquivada_& p, int lado) {
    // Any side other than 0 or 1 gives three empty strings.
    if (lado != 0 && lado != 1) return {};
    static constexpr std::array<std::string_view, 2> focos{"Pelo meio", "Pelas laterais"};
    static constexpr std::array<std::string_view, 3> marcacoes{"Leve", "Pesada", "Muito Pesada"};
    const std::int32_t foco = p.foco_ataque[lado];
    const std::int32_t marcacao = p.marcacao[lado];
    // An out-of-range focus or marking code leaves its slot empty, while the style is still named
    // through `nome_estilo`.
    return {std::string(nome_estilo(p.estilo_jogo[lado])),
            foco >= 0 && foco < 2 ? std::string(focos[static_cast<std::size_t>(foco)]) : std::string(),
            marcacao >= 0 && marcacao < 3 ? std::string(marcacoes[static_cast<std::size_t>(marcacao)])
                                          : std::string()};
}

std::string html_gols_painel(const Mundo& m, std::int32_t partida) {
    const partida_arquivada_* p = arquivada(m, partida);
    if (!p) return {};
    // The running score is raised before the line is printed, so each line shows the score just
    // after that goal: home, away, home gives 1x0, 1x1, 2x1.
    std::int32_t casa = 0, fora = 0;
    std::string r;
    for (const evento_& e : m.arquivo.eventos_arquivados) {
        if (e.jogo != partida || !gol(e.tipo)) continue;
        // Any goal whose event club is not the home club counts for the away side, including a
        // club index that matches neither club.
        const bool mandante = e.clube == p->mandante;
        (mandante ? casa : fora) += 1;
        r += mandante ? "<p align=\"left\">" : "<p align=\"right\">";
        r += std::to_string(casa) + "x" + std::to_string(fora) + " " + nome_jogador(m, e.jogador) + " " +
             minuto_e_tempo(e.passo) + " ";
        if (e.tipo == evento_gol_contra) r += "(C)";
        if (e.tipo == evento_gol_falta) r += "(F)";
        if (e.tipo == evento_gol_penalti) r += "(P)";
        r += "</p>";
    }
    // With no goals there is no font wrapper either, so the caller gets an empty string.
    if (r.empty()) return {};
    return "<font size=\"8\" face=\"Arial\">" + r + "</font>";
}

std::string html_cartoes_painel(const Mundo& m, std::int32_t partida, int lado) {
    const partida_arquivada_* p = arquivada(m, partida);
    // Cards are matched by club index, not by side, so a card event carrying neither club shows up
    // in neither list.
    if (!p || (lado != 0 && lado != 1)) return {};
    const std::int32_t clube = clube_do_lado(*p, lado);
    std::string r;
    for (const evento_& e : m.arquivo.eventos_arquivados) {
        if (e.jogo != partida || e.tipo != evento_cartao || e.clube != clube) continue;
        r += imagem(icone_cartao(e.extra)) + " " + nome_jogador(m, e.jogador) + " " +
             minuto_e_tempo(e.passo) + "<BR>";
    }
    return r;
}

std::string html_eventos_relatorio(const Mundo& m, std::int32_t partida) {
    const partida_arquivada_* p = arquivada(m, partida);
    if (!p) return {};
    std::int32_t casa = 0, fora = 0;
    std::string r;
    // Every event of the match is listed, including kinds without an icon. The left or right side
    // is decided as in the goal list.
    for (const evento_& e : m.arquivo.eventos_arquivados) {
        if (e.jogo != partida) continue;
        const bool mandante = e.clube == p->mandante;
        // The minute reads like "23' - 1º" here, unlike the panel's "23/1º".
        const std::string minuto =
            std::to_string(minuto_exibido(e.passo)) + "'" + " - " + std::string(tempo_do_passo(e.passo));
        std::string texto;
        if (gol(e.tipo)) {
            (mandante ? casa : fora) += 1;
            texto = std::to_string(casa) + "x" + std::to_string(fora) + " - " + nome_jogador(m, e.jogador) +
                    " - " + minuto;
        } else if (e.tipo == evento_substituicao || e.tipo == evento_substituicao_lesao) {
            // For substitutions, the name in `jogador` is printed in parentheses, followed by the
            // name in `extra`.
            texto = "(" + nome_jogador(m, e.jogador) + ") " + nome_jogador(m, e.extra) + " " + minuto;
        } else {
            texto = nome_jogador(m, e.jogador) + " " + minuto;
        }
        if (e.tipo == evento_gol_contra) texto += " (contra)";
        if (e.tipo == evento_gol_falta) texto += " (de falta)";
        if (e.tipo == evento_gol_penalti) texto += " (de penalti)";
        // A missed penalty uses the plain text branch above, so it adds no score and only gets
        // this suffix.
        if (e.tipo == evento_penalti_perdido) texto += " (perdeu penalti)";
        const std::string_view icone = icone_do_evento(e);
        r += std::string(mandante ? "<p align=\"left\">" : "<p align=\"right\">") +
             "<font color=\"#DFDF00\" size=\"8\" face=\"Arial\"><b><shad>" +
             (icone.empty() ? std::string() : imagem(icone) + " ") + texto + "</shad></b></font></p>";
    }
    return r;
}

std::string html_escalacao_painel(const Mundo& m, std::int32_t partida, int lado) {
    const partida_arquivada_* p = arquivada(m, partida);
    if (!p || (lado != 0 && lado != 1)) return {};
    const std::int32_t clube = clube_do_lado(*p, lado);
    const auto& arq = m.arquivo;
    // Built once, because every injured player in the list reuses the same tag.
    const std::string lesao = imagem("i_ct");
    // The substitution of this match that brought `jogador` on, or null.
    auto entrada_de = [&](std::int32_t jogador) -> const atuacao_substituido_* {
        for (const atuacao_substituido_& s : arq.atuacoes_substituidos)
            if (s.partida == partida && s.clube == clube && s.entra == jogador) return &s;
        return nullptr;
    };
    std::string r;
    for (const atuacao_& a : arq.atuacoes) {
        if (a.partida != partida || a.clube != clube) continue;
        r += std::string(letra_slot(a.slot)) + "<ind x=\"12\"> - ";
        // The chain of players he replaced, followed back at most three changes, shown earliest first.
        std::vector<const atuacao_substituido_*> cadeia;
        // Walks backwards from the rated player: first the substitution that brought him on, then
        // the one that brought on the player he replaced. It stops at three links or when no
        // earlier entry exists; the cap also keeps repeated entries from looping without end.
        for (const atuacao_substituido_* s = entrada_de(a.jogador); s && cadeia.size() < 3;
             s = entrada_de(s->sai))
            cadeia.push_back(s);
        // Going from the back prints the earliest replaced player first; `i-- > 0` lets the
        // unsigned index stop at 0 without wrapping. Each replaced player's line ends with a break
        // and the substitution icon before the next name.
        for (auto i = cadeia.size(); i-- > 0;) {
            const atuacao_substituido_& s = *cadeia[i];
            r += nome_jogador(m, s.sai) + (s.lesoes > 0 ? lesao : std::string()) + " " +
                 minuto_e_tempo(s.passo) + " <ind x=\"165\">" + texto_nota(s.nota) + "<BR><ind x=\"12\">" +
                 imagem("i_sub") + " ";
        }
        // The rated player comes last on the line, with his own injury mark and rating.
        r += nome_jogador(m, a.jogador) + (a.lesoes > 0 ? lesao : std::string()) + "<ind x=\"165\">" +
             texto_nota(a.nota) + "<BR>";
    }
    return r;
}

std::int32_t primeira_partida_humana(const Mundo& m, std::size_t primeira, std::size_t fim) {
    const auto& lista = m.arquivo.partidas_arquivadas;
    // `fim` is clamped to the list size, so a larger end is accepted; a `primeira` past the end
    // simply finds no match.
    fim = std::min(fim, lista.size());
    auto joga = [&](std::int32_t clube) -> std::int32_t {
        for (std::size_t i = primeira; i < fim; ++i)
            if (lista[i].mandante == clube || lista[i].visitante == clube)
                return static_cast<std::int32_t>(i);
        return -1;
    };
    // The coaches' turn order first, then any club a person runs (a national team of a human coach).
    const std::int32_t n = std::clamp(m.estado.num_humanos, 0, max_humanos);
    for (std::int32_t h = 0; h < n; ++h) {
        const std::int32_t clube = m.estado.clubes_humanos[h];
        if (clube < 0) continue;
        if (const std::int32_t i = joga(clube); i >= 0) return i;
    }
    // As a fallback, matches are scanned in order and the first one with a valid club flagged
    // `humano` wins; the home club is checked before the away club.
    for (std::size_t i = primeira; i < fim; ++i)
        for (const std::int32_t clube : {lista[i].mandante, lista[i].visitante})
            if (indice_valido(m.times, clube) && m.times[static_cast<std::size_t>(clube)].humano)
                return static_cast<std::int32_t>(i);
    return -1;
}
