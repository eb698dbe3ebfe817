/*
 * Turns a club's fixtures in the season list into rows and filter choices for the fixture-list
 * screen. `jogos_do_clube` picks the fixtures where the club is home or away, optionally of one
 * kind. It orders their indices by date and fills each row with the date text, the score, the
 * label from `rotulo_competicao` and, once played, the crowd and the income.
 * `filtros_jogos_do_clube` uses the same label, so a continental kind whose label is empty gets no
 * filter. `partida_arquivada_do_jogo` takes a row's `partida` index back to the archive.
 */
#include "season/jogos_do_clube.h"

#include <algorithm>

#include "season/tipos_competicao.h"
#include "world/data.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "world/paises.h"

namespace {

// A cup tie not yet drawn has both clubs -1, so only a call with `clube` -1 would count it.
bool joga(const partida_& p, std::int32_t clube) {
    return p.mandante == clube || p.visitante == clube;
}

} // namespace

std::string rotulo_competicao(const Mundo& m, std::int32_t clube, std::int32_t tipo) {
    if (!indice_valido(m.times, clube)) return "";
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    // Only kind 4 reads the continent itself; kinds 6 and 10 give the European label to every
    // continent other than South America.
    const std::int32_t continente = continente_de(t.pais);
    const bool sul = continente == continente_america_sul;
    switch (tipo) {
    case tipo_amistoso:
        return "Amistoso";
    case tipo_liga:
        return "Campeonato " + adjetivo_liga(t.pais);
    case tipo_copa:
        return "Copa " + pais_com_artigo(t.pais);
    case tipo_estadual:
        return "Camp. " + std::string(adjetivo_estado(t.estado));
    case tipo_continental1:
        switch (continente) {
        case continente_america_sul:
            return "Libertadores";
        case continente_europa:
            return "Liga Campeões";
        case continente_africa:
            return "Liga Africana";
        case continente_asia:
            return "Liga Asiática";
        // A club of any other continent gets "", which also keeps kind 4 out of the filter list.
        default:
            return "";
        }
    case tipo_mundial:
        return "Mundial Interclubes";
    case tipo_continental2:
        return sul ? "Sul-Americana" : "Liga Europa";
    case tipo_recopa:
        return sul ? "Recopa Sul-Americana" : "Recopa Europeia";
    default:
        return "";
    }
}

std::vector<linha_jogo_> jogos_do_clube(const Mundo& m, std::int32_t clube, std::int32_t tipo) {
    std::vector<std::int32_t> indices;
    for (std::size_t i = 0; i < m.partidas.size(); ++i) {
        const partida_& p = m.partidas[i];
        if (joga(p, clube) && (tipo < 0 || p.tipo == tipo)) indices.push_back(static_cast<std::int32_t>(i));
    }
    // The indices start in list order, so the stable sort keeps same-date fixtures in that order.
    std::stable_sort(indices.begin(), indices.end(), [&](std::int32_t a, std::int32_t b) {
        return m.partidas[static_cast<std::size_t>(a)].data < m.partidas[static_cast<std::size_t>(b)].data;
    });
    std::vector<linha_jogo_> linhas;
    linhas.reserve(indices.size());
    for (const std::int32_t i : indices) {
        const partida_& p = m.partidas[static_cast<std::size_t>(i)];
        linha_jogo_ l;
        // This is the index into `m.partidas` that `partida_arquivada_do_jogo` expects.
        l.partida = i;
        l.data = data_curta(p.data) + " - " + std::string(nome_dia_semana_curto(dia_semana(p.data)));
        l.em_casa = p.mandante == clube;
        l.mandante = p.mandante;
        l.visitante = p.visitante;
        l.jogada = p.jogada != 0;
        l.placar = l.jogada ? std::to_string(p.gols_mandante) + "x" + std::to_string(p.gols_visitante) : "x";
        l.campeonato = rotulo_competicao(m, clube, p.tipo);
        // `publico` and `renda` stay empty until the match is played.
        if (l.jogada) {
            l.publico = agrupa_digitos(p.publico);
            l.renda = "$ " + dinheiro_extenso(p.renda);
        }
        linhas.push_back(std::move(l));
    }
    return linhas;
}

std::vector<filtro_jogos_> filtros_jogos_do_clube(const Mundo& m, std::int32_t clube) {
    std::vector<filtro_jogos_> f = {{"Todos os jogos", -1}, {"Nacional", tipo_liga}, {"Amistosos", tipo_amistoso}};
    if (m.estado.jogar_copa) f.push_back({"Copa", tipo_copa});
    if (m.estado.jogar_estaduais) f.push_back({"Estadual", tipo_estadual});
    // A filter is added only when the club has a fixture of that kind this season and the label is
    // not empty.
    for (const std::int32_t tipo : {tipo_continental1, tipo_continental2, tipo_recopa}) {
        const bool tem = std::any_of(m.partidas.begin(), m.partidas.end(),
                                     [&](const partida_& p) { return p.tipo == tipo && joga(p, clube); });
        const std::string rotulo = rotulo_competicao(m, clube, tipo);
        if (tem && !rotulo.empty()) f.push_back({rotulo, tipo});
    }
    return f;
}

std::int32_t partida_arquivada_do_jogo(const Mundo& m, std::int32_t partida) {
    if (!indice_valido(m.partidas, partida)) return -1;
    const partida_& p = m.partidas[static_cast<std::size_t>(partida)];
    // An unplayed fixture returns -1 without scanning the archive.
    if (!p.jogada) return -1;
    const auto& a = m.arquivo.partidas_arquivadas;
    // The newest first: a season's archive is appended day by day.
    for (std::size_t i = a.size(); i-- > 0;) {
        const partida_arquivada_& r = a[i];
        // The first match from the end is returned, so of two identical records the later one
        // wins.
        if (r.mandante == p.mandante && r.visitante == p.visitante && r.tipo == p.tipo && r.data == p.data)
            return static_cast<std::int32_t>(i);
    }
    return -1;
}
