/*
 * Runs the firings of a played day and the search for each fired coach's successor.
 * demissoes_do_dia walks the game's clubs of national divisions whose board confidence fell below
 * confianca_minima. A human coach goes through demite_humano, which picks the successor with
 * tecnico_substituto, moves coaches with libera_tecnico and contrata_tecnico, and shows the
 * notice. A computer club ranked 6th or worse gets procura_substituto, which tries unemployed
 * coaches before rouba_tecnico poaches one from the country's standings. demite_humano reads
 * m.demissao_pedida, which pede_demissao sets around its call, to word the notice as a
 * resignation.
 */
#include "careers/demissoes.h"

#include <algorithm>

#include "careers/carreira_tecnico.h"
#include "match/decisoes.h"
#include "season/tipos_competicao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

namespace {

// True when m.estado.modo_divisoes is 4, the mode in which rouba_tecnico treats each division as
// 10 clubs.
bool modo_10(const Mundo& m) {
    return m.estado.modo_divisoes == 4;
}

// The first unemployed computer coach (record order) that passes `aceita`, -1 none.
template <class F> std::int32_t primeiro_livre(const Mundo& m, F&& aceita) {
    // The lowest index that passes wins, so the same world state always yields the same coach.
    for (std::size_t i = 0; i < m.tecnicos.size(); ++i) {
        const auto k = static_cast<std::int32_t>(i);
        if (tecnico_livre(m, k) && aceita(m.tecnicos[i])) return k;
    }
    return -1;
}

// A chance of n in 100.
bool chance(Mundo& m, std::int32_t n) {
    return m.Random(100) < n;
}

// The computer club's replacement: the unemployed coach or the poached one with his club.
tecnico_roubado_ procura_substituto(Mundo& m, std::int32_t clube, std::int32_t tipo) {
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    const std::int32_t pais = t.pais, divisao = t.divisao;
    // Tried in order: a free coach of the club's country and division, a coach poached by
    // rouba_tecnico, a free coach of the country, then any free coach. Only the poach returns a
    // club. The last step can still give -1, which demissoes_do_dia skips.
    std::int32_t k =
        primeiro_livre(m, [&](const tecnico_& c) { return c.pais_trabalho == pais && c.divisao == divisao; });
    if (k >= 0) return {k, -1};
    if (const tecnico_roubado_ r = rouba_tecnico(m, pais, divisao, clube, tipo); r.tecnico >= 0) return r;
    k = primeiro_livre(m, [&](const tecnico_& c) { return c.pais_trabalho == pais; });
    if (k >= 0) return {k, -1};
    return {primeiro_livre(m, [](const tecnico_&) { return true; }), -1};
}

} // namespace

const char* texto_motivo_troca(std::int32_t motivo) {
    // Motive 2 and every value other than 0, 1 and 3 give the bad-results text.
    switch (motivo) {
    case 0:
        return "Troca de técnicos";
    case 1:
        return "Crise financeira";
    case 3:
        return "Torcida descontente";
    default:
        return "Maus resultados";
    }
}

tecnico_roubado_ rouba_tecnico(Mundo& m, std::int32_t pais, std::int32_t divisao, std::int32_t clube,
                               std::int32_t tipo) {
    const std::int32_t k = indice_pais(m, pais);
    if (k < 0 || !indice_valido(m.times, clube)) return {};
    const bool dez = modo_10(m);
    // The window of standing positions. The own division is scanned from i up to e, the division
    // below from j down to i. With 10-club divisions the window is fixed (10..3 and 2..10).
    // Otherwise i is 17 to 19, e is 5 and j is 2 to 4, drawn on each call.
    std::int32_t i = 10, e = 3, j = 2;
    if (!dez) {
        i = 17 + m.Random(3);
        e = 5;
        j = 2 + m.Random(3);
    }
    // f picks the direction: 0 searches the club's own division, 1 the one below. It starts as a
    // coin flip. On a league day a low club gets a fixed chance instead: in 20-club play, 16th or
    // worse takes the division below with 79 in 100, and 6th to 10th with 29. A club 5th or better
    // keeps the flip.
    std::int32_t f = m.Random(2);
    if (tipo == tipo_liga) {
        const std::int32_t p = m.times[static_cast<std::size_t>(clube)].colocacao[tipo_liga];
        if (!dez) {
            if (p >= 16)
                f = chance(m, 79) ? 1 : 0;
            else if (p >= 11)
                f = chance(m, 49) ? 1 : 0;
            else if (p >= 6)
                f = chance(m, 29) ? 1 : 0;
        } else if (p > 5) {
            f = chance(m, 79) ? 1 : 0;
        }
    }
    const pais_& pp = m.paises[static_cast<std::size_t>(k)];
    const std::int32_t n = std::clamp(pp.num_divisoes, 0, max_divisoes);
    const std::int32_t modo = m.estado.modo_divisoes;
    // No search below when the club's division equals the mode value, or when the country has
    // fewer divisions than that value.
    if (divisao == modo || n < modo) f = 0;
    const std::int32_t tamanho = dez ? 10 : max_clubes_divisao;
    // Rejects positions outside the table, the asking club itself, human clubs, missing coaches,
    // human coaches and any coach whose marca_contratacao is set. Otherwise it offers that club's
    // coach together with his club.
    const auto candidato = [&](std::int32_t d, std::int32_t pos) -> tecnico_roubado_ {
        if (d < 1 || d > n || pos < 1 || pos > tamanho) return {};
        const std::int32_t c = pp.classificacao[d - 1][pos - 1];
        if (!indice_valido(m.times, c) || c == clube) return {};
        const time_& t = m.times[static_cast<std::size_t>(c)];
        if (t.humano || !indice_valido(m.tecnicos, t.tecnico)) return {};
        const tecnico_& tc = m.tecnicos[static_cast<std::size_t>(t.tecnico)];
        if (tc.marca_contratacao != 0 || tc.humano) return {};
        return {t.tecnico, c};
    };
    if (f == 0) {
        const std::int32_t d = std::min(divisao, n);
        // Own division, from the bottom of the window upward: with i=18 and e=5, positions 18, 17,
        // … 5 are tried, and the first acceptable coach wins. A division of 0 finds nobody, since
        // candidato rejects it.
        for (std::int32_t pos = i; pos >= e; --pos)
            if (const tecnico_roubado_ r = candidato(d, pos); r.tecnico >= 0) return r;
    } else {
        // The division below, or the country's last division when there is none below, scanned
        // from the top of the window down to i.
        const std::int32_t d = std::min(divisao + 1, n);
        for (std::int32_t pos = j; pos <= i; ++pos)
            if (const tecnico_roubado_ r = candidato(d, pos); r.tecnico >= 0) return r;
    }
    return {};
}

std::int32_t tecnico_substituto(Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return -1;
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    const std::int32_t pais = t.pais, divisao = t.divisao;
    std::int32_t k =
        primeiro_livre(m, [&](const tecnico_& c) { return c.pais_trabalho == pais && c.divisao == divisao; });
    if (k >= 0) return k;
    k = primeiro_livre(m, [&](const tecnico_& c) { return c.pais_trabalho == pais; });
    if (k >= 0) return k;
    // Unlike procura_substituto, this never poaches from the standings. For a club of division 2
    // or lower, the coach of a computer regional club (division 0) of the same country is returned
    // while still hired there; demite_humano then releases him and refills that club.
    if (divisao >= 2)
        for (std::int32_t c = 0; c < num_clubes_jogo(m); ++c) {
            const time_& r = m.times[static_cast<std::size_t>(c)];
            if (c != clube && r.pais == pais && r.divisao == 0 && !r.humano &&
                indice_valido(m.tecnicos, r.tecnico) &&
                !m.tecnicos[static_cast<std::size_t>(r.tecnico)].humano)
                return r.tecnico;
        }
    k = primeiro_livre(m, [](const tecnico_&) { return true; });
    if (k >= 0) return k;
    // With nobody free anywhere, a new computer coach is made for the club's country and division.
    return novo_tecnico_computador(m, pais, divisao);
}

std::string frase_demissao(const Mundo& m, std::int32_t clube, std::int32_t tecnico, bool pedido) {
    if (!indice_valido(m.times, clube) || !indice_valido(m.tecnicos, tecnico)) return {};
    const time_& t = m.times[static_cast<std::size_t>(clube)];
    std::string motivo;
    // The reasons override each other in order. t.ct above 14 picks debt (negative caixa) or
    // failed approval, otherwise fan pressure. A regional club replaces either of these, and a
    // resignation replaces everything.
    if (t.ct > 14)
        motivo = t.caixa >= 0
                     ? ", pois você não foi aprovado como treinador do clube. Da próxima vez tente ter "
                       "melhores resultados"
                     : ", pois você estava levando nosso clube para um pântano de dívidas sem fim";
    else
        motivo = " porque a pressão da torcida foi grande, pois seus resultados não estavam sendo bons";
    if (t.divisao == 0)
        motivo = ": nosso time está fora do próximo campeonato nacional. Boa sorte em um novo clube.";
    if (pedido) motivo = " conforme solicitado, boa sorte no próximo clube";
    std::string frase = m.tecnicos[static_cast<std::size_t>(tecnico)].nome.utf8() + ", " + t.nome.utf8() +
                        " resolveu lhe demitir" + motivo;
    // Adds the final period that the resignation and the other non-regional texts lack.
    if (frase.empty() || frase.back() != '.') frase += '.';
    return frase;
}

std::int32_t demite_humano(Mundo& m, std::int32_t clube, decisoes& d) {
    // The flag is read and cleared before any check, so an early return never leaves it set for
    // the next firing.
    const bool pedido = m.demissao_pedida;
    m.demissao_pedida = false;
    if (!indice_valido(m.times, clube)) return -1;
    const std::int32_t humano = m.times[static_cast<std::size_t>(clube)].tecnico;
    if (!indice_valido(m.tecnicos, humano) || !m.tecnicos[static_cast<std::size_t>(humano)].humano) return -1;
    aviso_demissao_ a;
    a.tecnico = humano;
    a.clube = clube;
    a.pedido = pedido;
    a.frase = frase_demissao(m, clube, humano, pedido);
    // The successor is chosen while the human still holds the club. The human is then released
    // before the successor is hired.
    const std::int32_t novo = tecnico_substituto(m, clube);
    libera_tecnico(m, clube, humano);
    // A successor taken from another club (the regional case of tecnico_substituto) is released
    // there first, so he does not stay on that club's books.
    const std::int32_t antigo_clube = m.tecnicos[static_cast<std::size_t>(novo)].time;
    if (indice_valido(m.times, antigo_clube)) {
        libera_tecnico(m, antigo_clube, novo);
        // The regional club that gave its coach is not left without one.
        contrata_tecnico(m, antigo_clube,
                         novo_tecnico_computador(m, m.times[static_cast<std::size_t>(antigo_clube)].pais, 0));
    }
    contrata_tecnico(m, clube, novo);
    a.substituto = novo;
    d.mostra_demissao(m, a);
    return novo;
}

bool pede_demissao(Mundo& m, std::int32_t tecnico, decisoes& d) {
    if (!indice_valido(m.tecnicos, tecnico)) return false;
    const std::int32_t clube = m.tecnicos[static_cast<std::size_t>(tecnico)].time;
    if (!indice_valido(m.times, clube) || m.times[static_cast<std::size_t>(clube)].tecnico != tecnico)
        return false;
    // The flag only changes the wording of the notice; demite_humano clears it itself.
    m.demissao_pedida = true;
    const bool feito = demite_humano(m, clube, d) >= 0;
    m.demissao_pedida = false;
    return feito;
}

std::int32_t demissoes_do_dia(Mundo& m, std::int32_t tipo, decisoes& d) {
    // The list holds only this day's computer changes. Human firings get their own notice and are
    // not listed.
    m.trocas_tecnicos.clear();
    std::int32_t demitidos = 0;
    const std::int32_t n = num_clubes_jogo(m);
    for (std::int32_t c = 0; c < n; ++c) {
        const time_& t = m.times[static_cast<std::size_t>(c)];
        // Regional clubs (division 0 or below) and clubs whose confidence is at or above
        // confianca_minima are skipped.
        if (t.divisao <= 0 || t.cd >= confianca_minima) continue;
        if (t.humano) {
            if (demite_humano(m, c, d) >= 0) ++demitidos;
            continue;
        }
        // A computer club changes coach only when its position for this day's kind is worse than
        // 5th. An out-of-range tipo changes nobody.
        if (tipo < 0 || tipo >= num_tipos_time || t.colocacao[tipo] <= 5) continue;
        const std::int32_t antigo = t.tecnico;
        const tecnico_roubado_ r = procura_substituto(m, c, tipo);
        if (r.tecnico < 0) continue;
        // A swap counts as one firing, even though it adds two entries to the list.
        ++demitidos;
        if (r.clube < 0) {
            libera_tecnico(m, c, antigo);
            contrata_tecnico(m, c, r.tecnico);
            // A free coach taken: the entry's last field is drawn from 1 to 4, while a swap writes
            // 0.
            m.trocas_tecnicos.push_back({c, antigo, r.tecnico, 1 + m.Random(4)});
            continue;
        }
        // The poached coach's club takes the fired one in his place.
        libera_tecnico(m, c, antigo);
        // Both coaches are released before either is hired, so neither is held by two clubs at
        // once.
        libera_tecnico(m, r.clube, r.tecnico);
        contrata_tecnico(m, c, r.tecnico);
        contrata_tecnico(m, r.clube, antigo);
        m.trocas_tecnicos.push_back({c, antigo, r.tecnico, 0});
        m.trocas_tecnicos.push_back({r.clube, r.tecnico, antigo, 0});
    }
    if (!m.trocas_tecnicos.empty() && m.estado.opvertrocatecnicos)
        d.mostra_trocas_tecnicos(m, m.trocas_tecnicos);
    return demitidos;
}
