/*
 * Moves players between computer clubs. janela_transferencias runs the season window. It builds a
 * market of candidates sorted by strength and a buyer list sorted by reputation, then gives every
 * buyer four first-round passes. A second market of surplus players follows, with up to four
 * attempts per buyer, and finally captains and takers are chosen again at clubs that lost them.
 * During the season, transferencias_do_dia makes the day's count of single trades through
 * troca_computador. janela_ holds the window's shared state: club averages, per-round sales per
 * seller, per-player bought flags, and a copy of every club's position counts that each purchase
 * refreshes for both clubs.
 */
#include "transfers/mercado_computador.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "setup/mercado_inicial.h"
#include "transfers/transferencia.h"
#include "world/arredonda.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "world/paises.h"

// Counts national plus foreign clubs, with negative counts read as 0 and the sum taken in 64 bits.
// The result is capped by the stored clubs. For example, 400 national, 200 foreign and 550 stored
// give 550.
std::int32_t fim_clubes(const Mundo& m) {
    const std::int64_t n =
        std::int64_t{std::max(m.estado.num_clubes, 0)} + std::max(m.estado.num_estrangeiros, 0);
    return static_cast<std::int32_t>(std::min<std::int64_t>(n, static_cast<std::int64_t>(m.times.size())));
}

namespace {

// The value is clamped to 0..INT32_MAX because transfere takes a 32-bit price.
std::int32_t valor_em_inteiros(const jogador_& j) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(rnd_fracao(j.passe, escala_dinheiro), 0, INT32_MAX));
}

bool posicao_valida(std::int32_t p) {
    return p >= 0 && p < num_posicoes;
}

// National means an index below num_clubes, itself capped by fim_clubes.
bool clube_nacional(const Mundo& m, std::int32_t c) {
    return c >= 0 && c < std::min(m.estado.num_clubes, fim_clubes(m));
}

bool divisao_nacional(const time_& t) {
    return t.divisao >= 1 && t.divisao <= max_divisoes;
}

// The reputation a rule reads: a foreign club or a club without a national division counts as -1.
std::int32_t reputacao_regra(const Mundo& m, std::int32_t c) {
    const time_& t = m.times[static_cast<std::size_t>(c)];
    if (!clube_nacional(m, c) || !divisao_nacional(t)) return -1;
    return t.reputacao;
}

// The code list is built once, on the first call, by matching nome_pais for codes 0..399 against
// the six names. Later calls only search that list.
bool pais_do_golfo_ou_asia(std::int32_t pais) {
    static const std::vector<std::int32_t> codigos = [] {
        static constexpr std::array<std::string_view, 6> nomes = {
            "Arábia Saudita", "Catar", "China", "Coréia do Sul", "Emirados Árabes", "Japão"};
        std::vector<std::int32_t> r;
        for (std::int32_t p = 0; p < 400; ++p)
            if (std::find(nomes.begin(), nomes.end(), nome_pais(p)) != nomes.end()) r.push_back(p);
        return r;
    }();
    return std::find(codigos.begin(), codigos.end(), pais) != codigos.end();
}

// ---- the season window ----

struct mercado_ {
    // A snapshot taken at entry time of a player on sale and of his club's reputation, division,
    // average and country. ordem is a random tie-break, and ativo is cleared once he is bought.
    std::int32_t jogador = -1;
    std::int32_t forca = 0;
    std::int32_t nacionalidade = 0;
    std::int32_t reputacao = 0;
    std::int32_t divisao = 0;
    std::int32_t media = 0;
    std::int32_t pais = 0;
    std::int32_t clube = -1;
    std::int32_t continente = 0;
    std::int32_t ordem = 0;
    std::int32_t posicao = -1; // the player's position (it does not change during the window)
    bool ativo = true;
};

// A snapshot of a buying club. ordem is a random 0..4999 tie-break among equal reputations.
struct comprador_ {
    std::int32_t clube = -1;
    std::int32_t pais = 0;
    std::int32_t reputacao = 0;
    std::int32_t divisao = 0;
    std::int32_t media = 0;
    std::int32_t continente = 0;
    std::int32_t ordem = 0;
};

// The state of one window, built in janela_transferencias and used only inside it.
struct janela_ {
    Mundo& m;
    std::vector<std::int32_t> medias;
    std::vector<std::int32_t> vendidos; // per club, in the current round
    std::vector<std::uint8_t> comprado; // per player, bought in this window
    std::vector<mercado_> mercado;
    std::vector<comprador_> compradores;
    // The market's entries of each position, in market order: an attempt only walks the positions the
    // buyer still has room in (an entry of a full position is passed over before any draw).
    std::array<std::vector<std::int32_t>, num_posicoes> por_posicao;
    // Every club's players by position, copied from the clubs so an attempt reads them from one small
    // array; the clubs of each purchase are copied again.
    std::vector<std::int32_t> posicoes;
    std::vector<std::int32_t> sem_capitao; // sellers whose captain or taker left
    std::int32_t inicio = 0;            // first market entry every attempt scans
    std::int32_t ultimo_comprador = -1; // the buyer of the attempt just made
    // Together with ultimo_comprador, tells tentativa whether this same buyer's previous attempt
    // failed. A European buyer in mode 2 then looks only to South America.
    bool ultimo_sucesso = true;

    // A club's counts start at c * num_posicoes. They are valid only after copia_posicoes(c),
    // which the window runs for every club first.
    const std::int32_t* posicoes_clube(std::int32_t c) const {
        return posicoes.data() + static_cast<std::size_t>(c) * num_posicoes;
    }
    void copia_posicoes(std::int32_t c) {
        // The array grows on the first call to hold num_posicoes counts for every stored club.
        if (posicoes.size() < m.times.size() * num_posicoes) posicoes.resize(m.times.size() * num_posicoes);
        const time_& t = m.times[static_cast<std::size_t>(c)];
        std::copy(std::begin(t.nposicao), std::end(t.nposicao),
                  posicoes.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(c) * num_posicoes));
    }

    // Reads the club as it is now. medias is the average taken when the window opened, and ordem
    // is a random draw of 0..4999.
    mercado_ entrada(std::int32_t p) {
        const jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
        const time_& t = m.times[static_cast<std::size_t>(j.time)];
        mercado_ e;
        e.jogador = p;
        e.forca = j.forca;
        e.nacionalidade = j.pais;
        e.reputacao = t.reputacao;
        e.divisao = t.divisao;
        e.media = medias[static_cast<std::size_t>(j.time)];
        e.pais = t.pais;
        e.clube = j.time;
        e.continente = continente_de(t.pais);
        e.ordem = m.Random(5000);
        e.posicao = j.posicao;
        return e;
    }

    void ordena_mercado() {
        // Strongest first, with equal strengths ordered by ordem. Each por_posicao list is rebuilt
        // with ascending market indexes, which the lower_bound in tentativa relies on.
        std::stable_sort(mercado.begin(), mercado.end(), [](const mercado_& a, const mercado_& b) {
            if (a.forca != b.forca) return a.forca > b.forca;
            return a.ordem < b.ordem;
        });
        for (auto& lista : por_posicao)
            lista.clear();
        for (std::size_t i = 0; i < mercado.size(); ++i)
            if (posicao_valida(mercado[i].posicao))
                por_posicao[static_cast<std::size_t>(mercado[i].posicao)].push_back(static_cast<std::int32_t>(i));
    }

    // Clubs whose players the first market takes: national clubs without a human coach, and foreign
    // clubs of Europe or South America of reputation above 2.
    bool vende_na_janela(std::int32_t c) const {
        const time_& t = m.times[static_cast<std::size_t>(c)];
        if (t.humano) return false;
        if (clube_nacional(m, c)) return true;
        const std::int32_t k = continente_de(t.pais);
        return t.reputacao > 2 && (k == continente_europa || k == continente_america_sul);
    }

    // Candidates come from several rules. A player is taken when his strength is 10 or more from
    // his club's average; for example, against an average of 60 a player of 48 or 70 counts but 55
    // does not. Otherwise a non-star counts when he plays the club's first overfull position, and
    // otherwise when he is listed. A candidate star stays only one time in three.
    void primeiro_mercado() {
        const std::int32_t fim = fim_clubes(m);
        for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
            const jogador_& j = m.jogadores[p];
            // Juniors stay in their academies: the window trades professionals.
            if (j.time < 0 || j.time >= fim || j.junior || j.marca_transferencia) continue;
            if (!vende_na_janela(j.time)) continue;
            const time_& t = m.times[static_cast<std::size_t>(j.time)];
            if (!posicao_valida(j.posicao)) continue;
            const std::int32_t media = medias[static_cast<std::size_t>(j.time)];
            bool candidato = j.forca <= media - 10 || j.forca >= media + 10;
            if (!candidato && !j.estrela) {
                const std::int32_t rep = reputacao_regra(m, j.time);
                // Only the first overfull position counts. If positions 1 and 3 are both over
                // their limits, only players of position 1 qualify here.
                for (std::int32_t q = 0; q < num_posicoes; ++q)
                    if (t.nposicao[q] > limite_excedente(rep, q)) {
                        candidato = q == j.posicao;
                        break;
                    }
            }
            if (!candidato) candidato = j.avenda != 0;
            if (candidato && j.estrela) candidato = m.Random(3) == 0;
            if (!candidato) continue;
            // Even a chosen candidate is dropped when his club has fewer than minimo_manter in his
            // position, or when he is on loan (emprestimo 2).
            if (t.nposicao[j.posicao] < minimo_manter[j.posicao] || j.emprestimo == 2) continue;
            mercado.push_back(entrada(static_cast<std::int32_t>(p)));
        }
        ordena_mercado();
        // The mark of the last window has been read: from now on it marks this window's purchases.
        for (jogador_& j : m.jogadores)
            j.marca_transferencia = 0;
    }

    // Buyers are national clubs without a human coach, plus European and South American foreign
    // clubs of reputation above 3, one step stricter than the above 2 asked of sellers. They are
    // sorted by reputation from highest, then by ordem.
    void monta_compradores() {
        const std::int32_t fim = fim_clubes(m);
        for (std::int32_t c = 0; c < fim; ++c) {
            const time_& t = m.times[static_cast<std::size_t>(c)];
            if (t.humano) continue;
            const std::int32_t k = continente_de(t.pais);
            if (!clube_nacional(m, c) &&
                !(t.reputacao > 3 && (k == continente_europa || k == continente_america_sul)))
                continue;
            comprador_ b;
            b.clube = c;
            b.pais = t.pais;
            b.reputacao = t.reputacao;
            b.divisao = t.divisao;
            b.media = medias[static_cast<std::size_t>(c)];
            b.continente = k;
            b.ordem = m.Random(5000);
            compradores.push_back(b);
        }
        std::stable_sort(compradores.begin(), compradores.end(),
                         [](const comprador_& a, const comprador_& b) {
                             if (a.reputacao != b.reputacao) return a.reputacao > b.reputacao;
                             return a.ordem < b.ordem;
                         });
    }

    // Builds the second-round market. The market and every seller's sales count are reset. Only
    // professionals who are not stars, not on loan and not bought in this window are eligible.
    void mercado_de_excedentes() {
        mercado.clear();
        std::fill(vendidos.begin(), vendidos.end(), 0);
        const std::int32_t fim = fim_clubes(m);
        // One list per club and position, at club * num_posicoes + position.
        std::vector<std::vector<std::int32_t>> elegiveis(static_cast<std::size_t>(fim) * num_posicoes);
        for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
            const jogador_& j = m.jogadores[p];
            if (j.time < 0 || j.time >= fim || !posicao_valida(j.posicao)) continue;
            if (j.junior || j.estrela || j.emprestimo >= 2 || comprado[p]) continue;
            elegiveis[static_cast<std::size_t>(j.time) * num_posicoes + static_cast<std::size_t>(j.posicao)]
                .push_back(static_cast<std::int32_t>(p));
        }
        for (std::int32_t c = 0; c < fim; ++c) {
            const time_& t = m.times[static_cast<std::size_t>(c)];
            const std::int32_t k = continente_de(t.pais);
            // Only European and South American clubs without a human coach give up surplus
            // players.
            if (t.humano || (k != continente_europa && k != continente_america_sul)) continue;
            // A foreign or division-less club reads as -1, which uses the lowest row of limits.
            const std::int32_t rep = reputacao_regra(m, c);
            for (std::int32_t q = 0; q < num_posicoes; ++q) {
                // For example, a reputation-3 club with 7 players in position 3 has a limit of 6,
                // so its single weakest player there enters the market.
                const std::int32_t excesso = t.nposicao[q] - limite_excedente(rep, q);
                if (excesso <= 0) continue;
                std::vector<std::int32_t>& lista =
                    elegiveis[static_cast<std::size_t>(c) * num_posicoes + static_cast<std::size_t>(q)];
                // The weakest first; among equals the earlier player.
                std::stable_sort(lista.begin(), lista.end(), [&](std::int32_t a, std::int32_t b) {
                    return m.jogadores[static_cast<std::size_t>(a)].forca <
                           m.jogadores[static_cast<std::size_t>(b)].forca;
                });
                // When fewer players are eligible than the excess, all of them enter.
                const auto n = std::min<std::size_t>(lista.size(), static_cast<std::size_t>(excesso));
                for (std::size_t i = 0; i < n; ++i)
                    mercado.push_back(entrada(lista[i]));
            }
        }
        ordena_mercado();
    }

    // One buying attempt of buyer b for position `querida` (-1: any) in mode 1 (first round) or 2.
    bool tentativa(const comprador_& b, std::int32_t querida, std::int32_t modo) {
        // Margins indexed by the buyer's reputation 0..5. margem1 raises the strength ceiling in
        // mode 1 and margem2 in mode 2. The n_ tables are the odds of looking to the other
        // continent, where 0 means never.
        static constexpr std::int32_t margem1[6] = {0, 5, 5, 10, 20, 50};
        static constexpr std::int32_t margem2[6] = {10, 15, 20, 30, 40, 50};
        static constexpr std::int32_t margem_sul[6] = {0, 5, 5, 5, 5, 10};
        static constexpr std::int32_t n_europa[6] = {0, 0, 6, 5, 5, 4};
        static constexpr std::int32_t n_sul[6] = {0, 0, 10, 4, 3, 2};
        // The buyer's ceiling per position. A position at or over it is closed to this buyer.
        static constexpr std::int32_t teto_posicao[num_posicoes] = {3, 4, 4, 8, 4};
        const time_& tb = m.times[static_cast<std::size_t>(b.clube)];
        // The clamp keeps r a valid index into the six-entry tables.
        const std::int32_t r = std::clamp(b.reputacao, 0, 5);
        // 10 for division 1, 5 for another national division and 0 otherwise. Only mode 1 uses it,
        // because mode 2 overwrites teto.
        const std::int32_t bonus = b.divisao == 1 ? 10 : divisao_nacional(tb) ? 5 : 0;
        // Read before ultimo_comprador and ultimo_sucesso are overwritten below.
        const bool repete_fracasso = ultimo_comprador == b.clube && !ultimo_sucesso;
        // Sales per seller per round. vendidos is reset only when the surplus market is built.
        const std::int32_t limite_vendas = modo == 1 ? 3 : 10;
        ultimo_comprador = b.clube;
        // The attempt counts as failed until a purchase sets ultimo_sucesso back to true.
        ultimo_sucesso = false;
        // No squad grows past the professional limit.
        if (tb.nelenco >= max_profissionais) return false;
        // The positions the buyer may take a player in: the wanted one (any when none) while he has room.
        // Entries of the other positions are passed over before their draws, so they are not visited.
        std::array<bool, num_posicoes> aberta{};
        std::int32_t abertas = 0, uma = -1;
        for (std::int32_t q = 0; q < num_posicoes; ++q) {
            aberta[static_cast<std::size_t>(q)] = (querida < 0 || q == querida) && tb.nposicao[q] < teto_posicao[q];
            if (aberta[static_cast<std::size_t>(q)]) {
                ++abertas;
                uma = q;
            }
        }
        if (abertas == 0) return false;
        // One open position: its own list; several: the market itself, passing over the closed ones.
        const std::vector<std::int32_t>* lista =
            abertas == 1 ? &por_posicao[static_cast<std::size_t>(uma)] : nullptr;
        // The first inicio entries (0..4, drawn once per window) are skipped by every attempt. In
        // a position list, lower_bound finds the first market index at or past inicio.
        std::size_t cursor = lista ? static_cast<std::size_t>(std::lower_bound(lista->begin(), lista->end(), inicio) -
                                                              lista->begin())
                                   : static_cast<std::size_t>(std::max(inicio, 0));
        // Returns the next market index to try, or -1 when none remain. The cursor moves forward
        // only, so every entry is visited at most once per attempt.
        const auto proxima = [&]() -> std::int32_t {
            if (lista) return cursor < lista->size() ? (*lista)[cursor++] : -1;
            while (cursor < mercado.size()) {
                const std::size_t i = cursor++;
                const std::int32_t q = mercado[i].posicao;
                if (posicao_valida(q) && aberta[static_cast<std::size_t>(q)]) return static_cast<std::int32_t>(i);
            }
            return -1;
        };
        for (std::int32_t indice = proxima(); indice >= 0; indice = proxima()) {
            mercado_& e = mercado[static_cast<std::size_t>(indice)];
            // An active entry's player is still at the club and in the position it was entered with:
            // only a purchase of this window moves him, and it ends the entry.
            if (!e.ativo || e.clube == b.clube) continue;
            // The seller keeps what it must in the position even after several sales of the window.
            if (posicoes_clube(e.clube)[e.posicao] <= minimo_manter[e.posicao]) continue;
            if (vendidos[static_cast<std::size_t>(e.clube)] >= limite_vendas) continue;
            // The draws of this entry: the reputation-5 buyer's wider window, then the continent.
            std::int32_t rep_min = r - 2;
            std::int32_t rep_max = r + 1;
            std::int32_t chao = b.media - 10;
            // For example, a buyer with average 60, reputation 4 and division 1 accepts strengths
            // 51..90: the floor is 50, exclusive, and the ceiling is 60 + 20 + 10.
            std::int32_t teto = b.media + margem1[r] + bonus;
            std::int32_t continente = b.continente;
            bool compatriota = false;
            if (modo == 1) {
                if (r == 5 && m.Random(3) == 0) rep_min = r - 3;
                if (e.forca < b.media) rep_max = r + 2;
                if (e.forca < b.media - 30) rep_max = r + 3;
                if (b.continente == continente_europa) {
                    // A European buyer looks to South America one time in n_europa[r]: 1 in 6 at
                    // reputation 2, 1 in 4 at reputation 5, and never at 0 or 1.
                    continente = n_europa[r] > 0 && m.Random(n_europa[r]) == 0 ? continente_america_sul
                                                                               : continente_europa;
                } else if (b.continente == continente_america_sul) {
                    // A South American buyer that looks to Europe takes only a player whose
                    // nationality is the buyer's country.
                    if (n_sul[r] > 0 && m.Random(n_sul[r]) == 0) {
                        continente = continente_europa;
                        compatriota = true;
                    } else {
                        continente = continente_america_sul;
                    }
                    // A seller at least as reputed as this buyer lowers the ceiling to margem_sul.
                    if (e.reputacao >= r) teto = b.media + margem_sul[r];
                }
            } else {
                // Mode 2 has no strength floor. Reputations are 0..3 for buyers below 3 and 0..5
                // otherwise.
                chao = 0;
                teto = b.media + margem2[r];
                rep_min = 0;
                rep_max = r < 3 ? 3 : 5;
                if (b.continente == continente_europa) {
                    continente = repete_fracasso                                 ? continente_america_sul
                                 : n_europa[r] > 0 && m.Random(n_europa[r]) == 0 ? continente_america_sul
                                                                                 : continente_europa;
                } else if (b.continente == continente_america_sul) {
                    continente = continente_america_sul;
                } else {
                    // A buyer from another continent draws its wanted continent code as 0 or 1 for
                    // each entry.
                    continente = m.Random(2);
                }
            }
            // The floor is exclusive and the ceiling inclusive.
            if (e.forca <= chao || e.forca > teto) continue;
            if (e.reputacao < rep_min || e.reputacao > rep_max) continue;
            if (e.continente != continente) continue;
            if (compatriota && e.nacionalidade != b.pais) continue;
            // Bought.
            e.ativo = false;
            ++vendidos[static_cast<std::size_t>(e.clube)];
            comprado[static_cast<std::size_t>(e.jogador)] = 1;
            jogador_& j = m.jogadores[static_cast<std::size_t>(e.jogador)];
            j.marca_transferencia = 1;
            // A captain or taker sold is replaced once the window is over (the same choice: the first
            // starters in player order that are left).
            const time_& ts = m.times[static_cast<std::size_t>(e.clube)];
            const bool deixa_cargo = ts.capitao == e.jogador || ts.batedor == e.jogador;
            if (j.time != e.clube || !transfere(m, e.jogador, b.clube, valor_em_inteiros(j), false, false)) continue;
            if (deixa_cargo) sem_capitao.push_back(e.clube);
            // Both clubs' copies are refreshed, so later attempts see the new position counts.
            copia_posicoes(e.clube);
            copia_posicoes(b.clube);
            ultimo_sucesso = true;
            return true;
        }
        return false;
    }
};

} // namespace

// Draws a country index from m.paises and returns the first national club whose country maps to
// it. Returns -1 when there are no countries or no club matches.
std::int32_t primeiro_clube_sorteado(Mundo& m) {
    if (m.paises.empty()) return -1;
    const std::int32_t indice = m.Random(static_cast<std::int32_t>(m.paises.size()));
    const std::int32_t fim = std::min(m.estado.num_clubes, fim_clubes(m));
    for (std::int32_t c = 0; c < fim; ++c)
        if (indice_pais(m, m.times[static_cast<std::size_t>(c)].pais) == indice) return c;
    return -1;
}

// The row depends on reputation: 4 or more uses the last row, 3 the middle row, and anything else,
// including -1, the first. For example, reputation 3 and position 3 give 6. An invalid position
// gives 0.
std::int32_t limite_excedente(std::int32_t reputacao, std::int32_t posicao) {
    static constexpr std::int32_t limites[3][num_posicoes] = {
        {2, 3, 3, 5, 3}, {2, 3, 4, 6, 4}, {2, 4, 4, 6, 4}};
    if (!posicao_valida(posicao)) return 0;
    const std::int32_t linha = reputacao >= 4 ? 2 : reputacao == 3 ? 1 : 0;
    return limites[linha][posicao];
}

// The integer average strength of every player with a valid club, juniors and loans included. For
// example, 50, 61 and 70 give 181/3 = 60. A club without players gets 0.
std::vector<std::int32_t> medias_dos_clubes(const Mundo& m) {
    std::vector<std::int64_t> soma(m.times.size(), 0);
    std::vector<std::int32_t> n(m.times.size(), 0);
    for (const jogador_& j : m.jogadores)
        if (indice_valido(m.times, j.time)) {
            soma[static_cast<std::size_t>(j.time)] += j.forca;
            ++n[static_cast<std::size_t>(j.time)];
        }
    std::vector<std::int32_t> r(m.times.size(), 0);
    for (std::size_t c = 0; c < r.size(); ++c)
        if (n[c] > 0) r[c] = static_cast<std::int32_t>(soma[c] / n[c]);
    return r;
}

// Returns the lowest-numbered position below minimo_posicao, or -1 when every position is filled.
std::int32_t posicao_abaixo_minimo(const time_& t) {
    for (std::int32_t q = 0; q < num_posicoes; ++q)
        if (t.nposicao[q] < minimo_posicao[q]) return q;
    return -1;
}

// Gathers each club's players, leaving out emprestimo 2 and above, in index order. Each list is
// moved into lista_excedentes, one call per club below fim_clubes.
void lista_excedentes_temporada(Mundo& m) {
    std::vector<std::vector<std::int32_t>> elencos(m.times.size());
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        const jogador_& j = m.jogadores[p];
        if (indice_valido(m.times, j.time) && j.emprestimo < 2)
            elencos[static_cast<std::size_t>(j.time)].push_back(static_cast<std::int32_t>(p));
    }
    const std::int32_t fim = fim_clubes(m);
    for (std::int32_t c = 0; c < fim; ++c)
        lista_excedentes(m, c, std::move(elencos[static_cast<std::size_t>(c)]));
}

resumo_janela_ janela_transferencias(Mundo& m) {
    resumo_janela_ r;
    // Aggregate order follows the fields: medias, vendidos, comprado, then empty mercado,
    // compradores, por_posicao, posicoes and sem_capitao, then inicio, ultimo_comprador and
    // ultimo_sucesso.
    janela_ w{m,
              medias_dos_clubes(m),
              std::vector<std::int32_t>(m.times.size(), 0),
              std::vector<std::uint8_t>(m.jogadores.size(), 0),
              {},
              {},
              {},
              {},
              {},
              0,
              -1,
              true};
    // Every club's copy must exist before the first attempt, because posicoes_clube reads it
    // directly.
    for (std::size_t c = 0; c < m.times.size(); ++c)
        w.copia_posicoes(static_cast<std::int32_t>(c));
    w.inicio = m.Random(5);
    w.primeiro_mercado();
    r.mercado = static_cast<std::int32_t>(w.mercado.size());
    w.monta_compradores();
    r.compradores = static_cast<std::int32_t>(w.compradores.size());
    // Four passes, with one attempt per buyer in each pass. The attempt targets the buyer's first
    // under-minimum position, or any position when none is under.
    for (std::int32_t passe = 0; passe < 4; ++passe)
        for (const comprador_& b : w.compradores) {
            const time_& t = m.times[static_cast<std::size_t>(b.clube)];
            if (t.nelenco >= max_profissionais) continue;
            if (w.tentativa(b, posicao_abaixo_minimo(t), 1)) ++r.compras_rodada1;
        }
    w.mercado_de_excedentes();
    r.excedentes = static_cast<std::int32_t>(w.mercado.size());
    // Round 2 gives each buyer up to four attempts, failures included, and stops as soon as every
    // position meets its minimum.
    for (const comprador_& b : w.compradores)
        for (std::int32_t vez = 0; vez < 4; ++vez) {
            const std::int32_t q = posicao_abaixo_minimo(m.times[static_cast<std::size_t>(b.clube)]);
            if (q < 0) break;
            if (w.tentativa(b, q, 2)) ++r.compras_rodada2;
        }
    // This runs after every move, so the replacements come from the final squads.
    define_capitaes_e_batedores(m, w.sem_capitao);
    return r;
}

// For example, in modo_divisoes 2 day 100 gives 1. In the other mode day 95 gives 5..7. From
// season 6 onward, 3 more are added.
std::int32_t trocas_do_dia(Mundo& m, std::int32_t dia, std::int32_t temporada) {
    std::int32_t n = 0;
    if (m.estado.modo_divisoes == 2) {
        if (dia < 63)
            n = 3;
        else if (dia <= 119)
            n = 1;
        else if (dia <= 135)
            n = m.Random(2);
        else
            n = 2 + m.Random(2);
    } else {
        if (dia < 60)
            n = 3;
        else if (dia <= 92)
            n = 1;
        else if (dia <= 101)
            n = 5 + m.Random(3);
        else
            n = 3 + m.Random(3);
    }
    if (temporada >= 6) n += 3;
    return n;
}

// Picks a seller, then one of its players in a position above the minimum, then a buyer, and moves
// the player at his value. Returns the player, or -1 when any step finds nothing.
std::int32_t troca_computador(Mundo& m) {
    const std::int32_t fim = fim_clubes(m);
    const std::int32_t primeiro = primeiro_clube_sorteado(m);
    if (primeiro < 0 || primeiro >= fim) return -1;
    // 1. The seller.
    std::int32_t vendedor = -1;
    for (std::int32_t c = primeiro; c < fim && vendedor < 0; ++c) {
        const time_& t = m.times[static_cast<std::size_t>(c)];
        // First the scan from primeiro. Only when it finds nothing, up to 500 random draws with
        // stricter tests.
        if (!t.humano && t.nelenco > 25 && t.disponiveis > 11 && divisao_nacional(t)) vendedor = c;
    }
    for (std::int32_t k = 0; k < 500 && vendedor < 0; ++k) {
        const std::int32_t c = primeiro + m.Random(fim - primeiro);
        const time_& t = m.times[static_cast<std::size_t>(c)];
        if (!t.humano && t.disponiveis > 16 && t.nivel > 6 && divisao_nacional(t)) vendedor = c;
    }
    if (vendedor < 0) return -1;
    const time_& ts = m.times[static_cast<std::size_t>(vendedor)];
    // 2. The player.
    std::vector<std::int32_t> lista;
    // The walk ends once every professional of the seller was seen (`nelenco` counts them exactly):
    // a club's players mostly sit together in the array, so it rarely runs through the whole world.
    std::int32_t vistos = 0;
    for (std::size_t p = 1; p < m.jogadores.size() && lista.size() < 30 && vistos < ts.nelenco; ++p) {
        const jogador_& j = m.jogadores[p];
        if (j.time != vendedor || j.junior) continue;
        ++vistos;
        if (!posicao_valida(j.posicao)) continue;
        // Only players of positions the seller holds above minimo_posicao are collected, at most
        // 30 of them.
        if (ts.nposicao[j.posicao] > minimo_posicao[j.posicao]) lista.push_back(static_cast<std::int32_t>(p));
    }
    std::int32_t jogador = -1;
    for (std::int32_t k = 0; k < 250 && jogador < 0; ++k) {
        // Draws over 30 slots. With 10 candidates, each draw hits one with chance 10 in 30; a miss
        // or a player on loan lets the next of the 250 draws try.
        const auto slot = static_cast<std::size_t>(m.Random(30));
        if (slot < lista.size() && m.jogadores[static_cast<std::size_t>(lista[slot])].emprestimo < 2)
            jogador = lista[slot];
    }
    if (jogador < 0) return -1;
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    // 3. The buyer.
    static constexpr std::int32_t teto_posicao[num_posicoes] = {3, 4, 4, 10, 5};
    const std::int32_t continente = continente_de(ts.pais);
    std::int32_t comprador = -1;
    for (std::int32_t k = 0; k < 500 && comprador < 0; ++k) {
        const std::int32_t c = primeiro + m.Random(fim - primeiro);
        const time_& b = m.times[static_cast<std::size_t>(c)];
        if (c == vendedor || b.humano || b.disponiveis >= 27 || !divisao_nacional(b)) continue;
        // Room in the squad: no club grows past the professional limit.
        if (b.nelenco >= max_profissionais) continue;
        // The buyer's reputation must be within one of the seller's.
        if (b.reputacao < ts.reputacao - 1 || b.reputacao > ts.reputacao + 1) continue;
        if (b.nposicao[j.posicao] > teto_posicao[j.posicao]) continue;
        const bool europeu = continente_de(b.pais) == continente_europa;
        // A European seller sells to a European club or to a club in the player's own country, and
        // a star only to a European club of level 19 or more. A South American seller also allows
        // the six listed Gulf and Asian countries. Sellers from other continents have no such
        // limit.
        if (continente == continente_europa) {
            if (b.pais != j.pais && !europeu) continue;
            if (j.estrela && !(europeu && b.nivel >= 19)) continue;
        } else if (continente == continente_america_sul) {
            if (b.pais != j.pais && !europeu && !pais_do_golfo_ou_asia(b.pais)) continue;
        }
        comprador = c;
    }
    if (comprador < 0) return -1;
    // 4. The move.
    return transfere(m, jogador, comprador, valor_em_inteiros(j)) ? jogador : -1;
}

// Returns how many of the day's trades produced a move.
std::int32_t transferencias_do_dia(Mundo& m) {
    const std::int32_t n = trocas_do_dia(m, m.estado.dia_atual, m.estado.temporada);
    std::int32_t feitas = 0;
    for (std::int32_t k = 0; k < n; ++k)
        if (troca_computador(m) >= 0) ++feitas;
    return feitas;
}
