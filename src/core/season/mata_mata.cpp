/*
 * Decides knockout ties from the season's fixture list and carries their winners forward.
 * confrontos_da_fase groups a phase's fixtures into ties by tie number. decide_e_desempata settles
 * each tie through decide_confronto and, when every key is level, through a shootout that
 * desempata kicks or reads. avanca_chave runs this over a whole phase and writes the winners into
 * the next phase's fixtures with define_confronto. confianca_mata_mata then adjusts the confidence
 * values of a decided tie's two clubs.
 */
#include "season/mata_mata.h"

#include <algorithm>
#include <map>

#include "match/disputa_penaltis.h"
#include "match/jogo.h"
#include "season/tipos_competicao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

namespace {

bool clube_valido(const Mundo& m, std::int32_t c) {
    return indice_valido(m.times, c);
}

partida_* partida_em(Mundo& m, std::int32_t i) {
    return indice_valido(m.partidas, i) ? &m.partidas[static_cast<std::size_t>(i)] : nullptr;
}

// The day's match record of a fixture, 0 when the fixture is not among them.
std::int32_t jogo_da_partida(const Mundo& m, std::int32_t partida) {
    // Index 0 is never searched, which lets 0 mean not found.
    for (std::size_t i = 1; i < m.jogos.size(); ++i)
        if (m.jogos[i].partida == partida) return static_cast<std::int32_t>(i);
    return 0;
}

// The shootout of a level tie, kicked after the fixture `ultima` (its home club kicks first). Returns
// true when the fixture's home club won.
bool desempata(Mundo& m, std::int32_t ultima) {
    partida_& p = m.partidas[static_cast<std::size_t>(ultima)];
    // A shootout already stored is never kicked again (a score of at least 1 always decides one).
    if (p.penaltis_mandante != p.penaltis_visitante) return p.penaltis_mandante > p.penaltis_visitante;
    // A fixture being played today takes its shootout through the day's match record. Otherwise
    // decide_disputa draws one and its goals are stored in the fixture, so the first check returns
    // them on any later call.
    if (const std::int32_t jogo = jogo_da_partida(m, ultima); jogo > 0)
        return disputa_penaltis(m, jogo) == time_casa;
    const disputa_penaltis_ d = decide_disputa(m, p.mandante, p.visitante);
    p.penaltis_mandante = d.gols_casa;
    p.penaltis_visitante = d.gols_fora;
    return d.vencedor == time_casa;
}

std::int32_t limita(std::int64_t v) {
    // Callers widen to 64 bits so adding or subtracting cannot overflow before the clamp.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, 0, 100));
}

} // namespace

std::int32_t decide_confronto(std::int32_t a, std::int32_t b, std::int32_t e, std::int32_t f,
                              const regra_confronto_& regra) {
    // X wins leg 1 at home with a > b and leg 2 away with f > e; a drawn leg counts for nobody.
    // Example a=1, b=0, e=3, f=1: one leg each, then aggregate X 2 against Y 3, so Y goes through.
    const std::int32_t pernas_x = (a > b) + (f > e);
    const std::int32_t pernas_y = (b > a) + (e > f);
    if (pernas_x != pernas_y) return pernas_x > pernas_y ? passa_x : passa_y;
    const std::int64_t total_x = std::int64_t{a} + f, total_y = std::int64_t{b} + e;
    if (total_x != total_y) return total_x > total_y ? passa_x : passa_y;
    // Away goals compare X's goals in leg 2 (f) with Y's goals in leg 1 (b). Example a=2, b=1,
    // e=2, f=1: one leg each, 3-3 on aggregate and 1-1 away, so the tie falls to the table rule or
    // a shootout.
    if (regra.gols_fora && f != b) return f > b ? passa_x : passa_y;
    // Both positions must be set; equal positions send Y through.
    if (regra.posicao_x > 0 && regra.posicao_y > 0)
        return regra.posicao_x < regra.posicao_y ? passa_x : passa_y;
    return vai_aos_penaltis;
}

std::vector<eliminatoria_> confrontos_da_fase(const std::vector<partida_>& partidas, std::int32_t tipo,
                                              std::int32_t competicao, std::int32_t fase) {
    std::vector<eliminatoria_> lista;
    std::map<std::int32_t, std::size_t> por_numero; // tie number -> entry of the list
    for (std::size_t i = 0; i < partidas.size(); ++i) {
        const partida_& p = partidas[i];
        if (p.tipo != tipo || p.competicao != competicao || p.rodada != fase) continue;
        const auto indice = static_cast<std::int32_t>(i);
        // The first fixture of a tie number opens the tie and fixes its clubs; when that fixture
        // is leg 2, its away club is X.
        auto it = por_numero.find(p.auxiliar);
        if (it == por_numero.end()) {
            por_numero.emplace(p.auxiliar, lista.size());
            eliminatoria_ c;
            if (p.turno == 2) {
                c.volta = indice;
                c.clube_x = p.visitante;
                c.clube_y = p.mandante;
            } else {
                c.ida = indice;
                c.clube_x = p.mandante;
                c.clube_y = p.visitante;
            }
            lista.push_back(c);
        } else if (eliminatoria_& c = lista[it->second]; p.turno == 2 && c.volta < 0) {
            c.volta = indice;
        } else if (p.turno != 2 && c.ida < 0) {
            c.ida = indice;
        }
    }
    // A tie known only by its second leg still reads as one of two legs, leg 1 first.
    for (eliminatoria_& c : lista)
        if (c.ida < 0) std::swap(c.ida, c.volta);
    return lista;
}

void define_confronto(std::vector<partida_>& partidas, const eliminatoria_& c, std::int32_t x,
                      std::int32_t y) {
    if (indice_valido(partidas, c.ida)) {
        partidas[static_cast<std::size_t>(c.ida)].mandante = x;
        partidas[static_cast<std::size_t>(c.ida)].visitante = y;
    }
    if (indice_valido(partidas, c.volta)) {
        partidas[static_cast<std::size_t>(c.volta)].mandante = y;
        partidas[static_cast<std::size_t>(c.volta)].visitante = x;
    }
}

desfecho_ decide_e_desempata(Mundo& m, const eliminatoria_& c, const regra_confronto_& regra) {
    desfecho_ d;
    const bool tem_x = clube_valido(m, c.clube_x), tem_y = clube_valido(m, c.clube_y);
    // With one club present, that club goes through and perdedor stays -1. With neither club
    // present, vencedor stays -1 and wo stays false.
    if (!tem_x || !tem_y) {
        d.vencedor = tem_x ? c.clube_x : tem_y ? c.clube_y : -1;
        d.wo = d.vencedor >= 0;
        return d;
    }
    const partida_* ida = partida_em(m, c.ida);
    const partida_* volta = partida_em(m, c.volta);
    // If leg 1 is missing or unplayed, or leg 2 is set but out of range or unplayed, the tie is
    // left undecided.
    if (!ida || !ida->jogada || (c.volta >= 0 && (!volta || !volta->jogada))) return d;
    std::int32_t r = 0;
    if (volta) {
        r = decide_confronto(ida->gols_mandante, ida->gols_visitante, volta->gols_mandante,
                             volta->gols_visitante, regra);
        if (r == vai_aos_penaltis) {
            d.penaltis = true;
            r = desempata(m, c.volta) ? passa_y : passa_x; // leg 2's home club is Y
        }
    } else if (ida->gols_mandante != ida->gols_visitante) {
        r = ida->gols_mandante > ida->gols_visitante ? passa_x : passa_y;
    } else {
        d.penaltis = true;
        r = desempata(m, c.ida) ? passa_x : passa_y;
    }
    d.vencedor = r == passa_x ? c.clube_x : c.clube_y;
    d.perdedor = r == passa_x ? c.clube_y : c.clube_x;
    return d;
}

std::vector<std::int32_t> avanca_chave(Mundo& m, std::int32_t tipo, std::int32_t competicao,
                                       std::int32_t fase, std::int32_t proxima, const regra_confronto_& regra,
                                       const ao_decidir_fn& ao_decidir) {
    const std::vector<eliminatoria_> confrontos = confrontos_da_fase(m.partidas, tipo, competicao, fase);
    std::vector<std::int32_t> vencedores;
    vencedores.reserve(confrontos.size());
    for (const eliminatoria_& c : confrontos) {
        const desfecho_ d = decide_e_desempata(m, c, regra);
        // Each tie adds one entry, -1 included, so positions in vencedores match tie positions;
        // only ties with a winner reach the callback.
        vencedores.push_back(d.vencedor);
        if (d.vencedor >= 0 && ao_decidir) ao_decidir(c, d);
    }
    if (proxima >= 0) {
        const std::vector<eliminatoria_> seguintes =
            confrontos_da_fase(m.partidas, tipo, competicao, proxima);
        for (std::size_t j = 0; j < seguintes.size(); ++j) {
            // Counting from 0, tie j takes the winners of ties 2j and 2j+1, and the first of them
            // plays at home in leg 1. With winners w0..w3, tie 0 is w0 against w1 and tie 1 is w2
            // against w3. A place with no winner, or one past the list, is written as -1.
            const std::size_t a = 2 * j, b = 2 * j + 1;
            define_confronto(m.partidas, seguintes[j], a < vencedores.size() ? vencedores[a] : -1,
                             b < vencedores.size() ? vencedores[b] : -1);
        }
    }
    return vencedores;
}

void confianca_mata_mata(Mundo& m, std::int32_t tipo, std::int32_t fase, std::int32_t eliminado,
                         std::int32_t classificado) {
    struct valores_ {
        std::int32_t d, c;
    };
    valores_ v{-1, -1};
    // Each entry is {d, c}: d is the qualified club's gain and c the eliminated club's loss. The
    // national cup covers phases 0..5 and the first continental kind phases 4..7. The second
    // continental kind uses {0, 0} in every phase, and v.d stays -1 for anything else.
    if (tipo == tipo_copa && fase >= 0 && fase <= 5) {
        static constexpr valores_ copa[6] = {{0, 0}, {3, 7}, {5, 5}, {7, 2}, {10, 1}, {12, 1}};
        v = copa[fase];
    } else if (tipo == tipo_continental1 && fase >= 4 && fase <= 7) {
        static constexpr valores_ continental[4] = {{5, 7}, {7, 5}, {10, 2}, {12, 1}};
        v = continental[fase - 4];
    } else if (tipo == tipo_continental2) {
        v = {0, 0};
    }
    if (v.d < 0) return;
    const auto no_jogo = [&m](std::int32_t c) {
        return clube_valido(m, c) && indice_pais(m, m.times[static_cast<std::size_t>(c)].pais) >= 0;
    };
    if (no_jogo(classificado)) {
        time_& t = m.times[static_cast<std::size_t>(classificado)];
        // Example, national cup phase 1 {3, 7}: the qualified club gains 3 on ct and 0 on cd. The
        // eliminated club loses 10 on ct and 7 on cd. With {0, 0} the fixed 3 still applies: the
        // qualified club loses 3 on cd and the eliminated one loses 3 on ct.
        t.ct = limita(std::int64_t{t.ct} + v.d);
        t.cd = limita(std::int64_t{t.cd} + v.d - 3);
    }
    if (no_jogo(eliminado)) {
        time_& t = m.times[static_cast<std::size_t>(eliminado)];
        t.ct = limita(std::int64_t{t.ct} - v.c - 3);
        t.cd = limita(std::int64_t{t.cd} - v.c);
    }
}
