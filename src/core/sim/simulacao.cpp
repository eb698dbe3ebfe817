/*
 * Builds a game without screens and plays it one day at a time. novo_jogo_simulado prepares the
 * leagues in a scratch world, draws the human coaches' clubs from the choosable ones and builds
 * the world, and hands it to the caller only at the end. Each day then pairs joga_dia_simulado
 * (the coaches' turns, line-ups, preparation and the quick matches) with avanca_dia_simulado (the
 * move to the next day and its auctions). The two share one andamento_simulacao_ record:
 * dia_preparado tells the next day whether avanca_dia already prepared it, and fim_temporada stops
 * both. joga_dias alternates the two calls, with an optional check between them.
 */
#include "sim/simulacao.h"

#include <algorithm>

#include "club/entrada_principal.h"
#include "club/vez_tecnico.h"
#include "database/varre_clubes.h"
#include "match/decisoes.h"
#include "match/em_campo.h"
#include "match/rodada.h"
#include "match/tecnico_computador.h"
#include "setup/escolha_clubes.h"
#include "transfers/propostas.h"
#include "world/aleatorio.h"
#include "world/mundo.h"

namespace {

// Mixed into the seed so the clubs' draw is not the world's first draws over again.
constexpr std::uint64_t mistura_humanos = 0x48756d616e6f73ULL;

} // namespace

// The order matters, since sorteia_clubes_humanos draws indices into this list: the same world and
// seed give the same clubs only while this order stays fixed.
std::vector<std::int32_t> clubes_escolhiveis(const Mundo& m) {
    std::vector<std::int32_t> r;
    for (std::size_t p = 0; p < m.paises.size(); ++p) {
        const auto indice = static_cast<std::int32_t>(p);
        for (std::int32_t d = 1; d <= divisoes_escolha(m, indice); ++d)
            for (std::int32_t c : clubes_da_divisao(m, indice, d))
                r.push_back(c);
    }
    return r;
}

// Draws without replacement: each pick takes an index into the clubs still left and erases that
// club, so no club is drawn twice. Example: with clubes {5,8,9}, n=2 and a first draw of 1, the
// pick is 8 and {5,9} is left; a second draw of 0 then gives 5, so the result is {8,5}. A zero or
// negative n gives an empty list.
std::vector<std::int32_t> sorteia_clubes_humanos(const std::vector<std::int32_t>& clubes, std::int32_t n,
                                                 std::uint64_t semente) {
    std::vector<std::int32_t> resto = clubes;
    std::vector<std::int32_t> r;
    // This generator is separate from the world's, so drawing the clubs uses up none of the
    // world's draws.
    aleatorio sorteio(semente ^ mistura_humanos);
    while (n-- > 0 && !resto.empty()) {
        const auto k = static_cast<std::size_t>(sorteio.Random(static_cast<std::int32_t>(resto.size())));
        r.push_back(resto[k]);
        resto.erase(resto.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return r;
}

bool novo_jogo_simulado(config_novo_jogo_ cfg, const lista_clubes_& lista, std::uint64_t semente, Mundo& m,
                        std::string& erro) {
    // Everything is built in a scratch world, so a failure at any step leaves `m` as it was.
    Mundo preparado;
    // Seeded first, so every draw made during preparation and construction follows from `semente`.
    preparado.rng.semeia(semente);
    if (!prepara_ligas(cfg, lista, preparado, erro)) return false;
    const std::vector<std::int32_t> clubes =
        sorteia_clubes_humanos(clubes_escolhiveis(preparado), cfg.num_humanos, semente);
    // A shorter result means the draw ran out of clubs and returned every club it had.
    if (static_cast<std::int32_t>(clubes.size()) != cfg.num_humanos) {
        erro = "As ligas do jogo têm só " + std::to_string(clubes.size()) + " times para " +
               std::to_string(cfg.num_humanos) + " técnicos humanos.";
        return false;
    }
    cfg.humanos.clear();
    // Coach numbers start at 1. Each coach is recorded in cfg.humanos and placed on his club
    // before constroi_mundo reads cfg.
    for (std::size_t h = 0; h < clubes.size(); ++h) {
        cfg.humanos.push_back({clubes[h], "Técnico " + std::to_string(h + 1), pais_brasil});
        if (!escolhe_clube(preparado, static_cast<std::int32_t>(h + 1), clubes[h], erro)) return false;
    }
    if (!constroi_mundo(preparado, cfg, erro, {}, &lista)) return false;
    m = std::move(preparado);
    return true;
}

void vezes_simuladas(Mundo& m, bool primeira_tela, andamento_simulacao_* a) {
    decisoes_computador d;
    // proxima_vez(m, 0) gives the first coach whose turn is due, and a result of 0 ends the walk.
    for (std::int32_t vez = proxima_vez(m, 0); vez != 0; vez = proxima_vez(m, vez)) {
        entra_tela_principal(m, primeira_tela);
        eventos_apos_entrada(m, primeira_tela);
        const propostas_do_dia_ p = propostas_do_dia(m, d, primeira_tela);
        if (a) {
            a->propostas += (p.compra ? 1 : 0) + (p.emprestimo ? 1 : 0);
            a->propostas_aceitas += (p.vendido ? 1 : 0) + (p.emprestado ? 1 : 0);
        }
        // The market move needs the progress record with `mercado` on, and it is skipped on the
        // first turns after the new game.
        if (a && a->mercado && !primeira_tela) negocia_substituto(m, d, a->negocios);
    }
}

void prepara_dia_simulado(Mundo& m) {
    const std::vector<std::int32_t> clubes = clubes_do_dia(m);
    for (std::int32_t c : clubes)
        if (clube_humano(m, c)) monta_escalacao(m, c);
    prepara_dia(m, clubes);
}

std::int32_t joga_dia_simulado(Mundo& m, andamento_simulacao_& a) {
    if (a.fim_temporada) return 0;
    // When avanca_dia already prepared the day, no coach has a turn, so the turns and line-ups are
    // skipped.
    if (!a.dia_preparado) {
        vezes_simuladas(m, a.primeira_tela, &a);
        // Cleared after the first turns, so later days run the daily events.
        a.primeira_tela = false;
        prepara_dia_simulado(m);
    }
    const std::int32_t n = joga_dia_rapido(m);
    // Cleared so the next day is prepared here, unless avanca_dia_simulado sets it again.
    a.dia_preparado = false;
    ++a.dias;
    a.partidas += n;
    return n;
}

void avanca_dia_simulado(Mundo& m, andamento_simulacao_& a) {
    if (a.fim_temporada) return;
    const avanco_dia_ r = avanca_dia(m);
    a.trocas += r.trocas;
    decisoes_computador d;
    // Only the number of auctions held is kept.
    a.leiloes += static_cast<std::int64_t>(leiloes_do_dia(m, d, r).size());
    a.fim_temporada = r.tela == proxima_tela::fim_temporada;
    // Without a human in the day avanca_dia has prepared it already.
    a.dia_preparado = r.tela == proxima_tela::rodada;
}

bool joga_dias(Mundo& m, andamento_simulacao_& a, std::int64_t dias, const apos_dia_fn& apos_dia) {
    // A negative `dias` plays until fim_temporada. The check before each day also stops a run that
    // starts after the season is over.
    for (std::int64_t d = 0; (dias < 0 || d < dias) && !a.fim_temporada; ++d) {
        joga_dia_simulado(m, a);
        // The stop falls between playing and advancing, so the world is left at a day that was
        // played but not yet advanced.
        if (apos_dia && !apos_dia(m, a)) return false;
        avanca_dia_simulado(m, a);
    }
    return true;
}
