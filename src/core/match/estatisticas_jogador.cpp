/*
 * Turns a match's events into player statistics. registra_estatistica raises the career counters
 * on the player record and the archive's entries: goals and matches per competition, and one entry
 * per (player, season, club). Each entry is found through an indice_jogador_ chain; a missing
 * entry is appended with zero counts and registered in the chain at once, so list and index stay
 * in step. premia_artilheiro reads one competition's goal entries, pairs each with that player's
 * match count, picks the top scorer, records him and pays his club.
 */
#include "match/estatisticas_jogador.h"

#include <algorithm>
#include <vector>

#include "club/financas.h"
#include "season/competicoes.h"
#include "season/tipos_competicao.h"
#include "world/mundo.h"

namespace {

// a goes in the high 32 bits and b in the low 32. The casts through uint32_t keep a negative b
// from sign-extending over the high half: chave(3, 5) is 0x0000000300000005.
std::uint64_t chave(std::int32_t a, std::int32_t b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

// Keys of the season list: player and (season, club) folded into the low half.
std::uint64_t chave_temporada(std::int32_t jogador, std::int32_t temporada, std::int32_t clube) {
    // The low half is temporada * 1000003 + clube in wrapping unsigned arithmetic. Season 2 and
    // club 7 give 2000013, and season 2 and club 8 give 2000014.
    return chave(jogador, static_cast<std::int32_t>(static_cast<std::uint32_t>(temporada) * 1000003u +
                                                    static_cast<std::uint32_t>(clube)));
}

// Only the competition is keyed, because procura already walks one player's chain. That is also
// why a player who changes club keeps adding to the entry created for his first club.
std::uint64_t chave_competicao(const conta_competicao_& e) {
    return static_cast<std::uint32_t>(e.competicao);
}

std::uint64_t chave_temporada(const estatistica_temporada_& e) {
    return chave_temporada(e.jogador, e.temporada, e.clube);
}

// The entry of (player, competition) in a per-competition list, created with count 0 when missing.
conta_competicao_& entrada(const Mundo& m, std::vector<conta_competicao_>& lista, indice_jogador_& indice,
                           std::int32_t jogador, std::int32_t competicao, std::int32_t clube) {
    // procura rebuilds the chains first when the list no longer matches the index. It returns the
    // player's first entry in list order for this competition.
    const std::int32_t i = indice.procura(lista, m.jogadores.size(), jogador,
                                          static_cast<std::uint32_t>(competicao), chave_competicao);
    if (i >= 0) return lista[static_cast<std::size_t>(i)];
    // The club is written only at creation and never updated; premia_artilheiro pays that club.
    lista.push_back({jogador, 0, competicao, clube});
    // This must follow the push_back. Without it the index lags one entry, and the next lookup
    // rebuilds every chain from the whole list.
    indice.acrescentada(jogador);
    // The reference is used by the caller at once. A later push_back into the same list may
    // invalidate it.
    return lista.back();
}

estatistica_temporada_& entrada_temporada(const Mundo& m, arquivos_partidas_& a, std::int32_t jogador,
                                          std::int32_t temporada, std::int32_t clube) {
    auto& lista = a.estatisticas_temporada;
    // Season and club are part of the key, so a transfer within a season opens a second entry for
    // the new club.
    const std::int32_t i = a.chave_temporada.procura(
        lista, m.jogadores.size(), jogador, chave_temporada(jogador, temporada, clube),
        [](const estatistica_temporada_& e) { return chave_temporada(e); });
    if (i >= 0) return lista[static_cast<std::size_t>(i)];
    estatistica_temporada_ e;
    e.jogador = jogador;
    e.temporada = temporada;
    e.clube = clube;
    lista.push_back(e);
    a.chave_temporada.acrescentada(jogador);
    return lista.back();
}

} // namespace

void registra_estatistica(Mundo& m, std::int32_t jogador, std::int32_t clube, std::int32_t competicao,
                          std::string_view tag) {
    // Player 0 is rejected along with indices past the array, so it never gets statistics.
    if (jogador <= 0 || static_cast<std::size_t>(jogador) >= m.jogadores.size()) return;
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    arquivos_partidas_& a = m.arquivo;
    if (tag == "gol") {
        j.gols_partida += 1;
        j.gols_total += 1;
        entrada(m, a.gols_por_competicao, a.chave_gols, jogador, competicao, clube).quantidade += 1;
        // The season is read from m.estado.temporada when the event is logged, not when the match
        // began.
        entrada_temporada(m, a, jogador, m.estado.temporada, clube).gols += 1;
    } else if (tag == "j") {
        j.jogos_total += 1;
        entrada(m, a.jogos_por_competicao, a.chave_jogos, jogador, competicao, clube).quantidade += 1;
        entrada_temporada(m, a, jogador, m.estado.temporada, clube).jogos += 1;
    } else if (tag == "ca") {
        // Cards and injuries reach only the season entry; the per-competition lists hold goals and
        // matches only.
        entrada_temporada(m, a, jogador, m.estado.temporada, clube).amarelos += 1;
    } else if (tag == "cv") {
        entrada_temporada(m, a, jogador, m.estado.temporada, clube).vermelhos += 1;
    } else if (tag == "ct") {
        entrada_temporada(m, a, jogador, m.estado.temporada, clube).lesoes += 1;
    }
}

std::int32_t premia_artilheiro(Mundo& m, std::int32_t tipo, std::int32_t dono, std::int32_t subcodigo) {
    // The kind check rejects an index whose registered competition is of another kind.
    const std::int32_t k = numero_competicao(m, tipo, dono, subcodigo);
    if (k < 0 || static_cast<std::size_t>(k) >= m.competicoes.size() || m.competicoes[k].tipo != tipo)
        return -1;

    struct candidato_ {
        std::int32_t jogador, gols, jogos, clube;
    };
    std::vector<candidato_> lista;
    arquivos_partidas_& a = m.arquivo;
    for (const conta_competicao_& g : a.gols_por_competicao) {
        if (g.competicao != k) continue;
        std::int32_t jogos = 0;
        // This rebuild runs before the branch so that repetidas describes the matches list as it
        // is now.
        a.chave_jogos.confere(a.jogos_por_competicao, m.jogadores.size(), chave_competicao);
        // With a key twice in the list (a loaded one) the last entry counts.
        if (!a.chave_jogos.repetidas) {
            if (const std::int32_t i =
                    a.chave_jogos.procura(a.jogos_por_competicao, m.jogadores.size(), g.jogador,
                                          static_cast<std::uint32_t>(k), chave_competicao);
                i >= 0)
                jogos = a.jogos_por_competicao[static_cast<std::size_t>(i)].quantidade;
        } else {
            // Because every match overwrites jogos, the last duplicate entry wins, while procura
            // would return the first.
            for (const conta_competicao_& c : a.jogos_por_competicao)
                if (c.jogador == g.jogador && c.competicao == k) jogos = c.quantidade;
        }
        // A scorer with no matches entry gets 0 matches, which ranks him above others with equal
        // goals.
        lista.push_back({g.jogador, g.quantidade, jogos, g.clube});
    }
    if (lista.empty()) return -1;
    // Fewer matches first among equal goals; the player index settles full ties.
    const auto melhor =
        std::min_element(lista.begin(), lista.end(), [](const candidato_& x, const candidato_& y) {
            // min_element with a "better than" order yields the best candidate. With A on 10 goals
            // in 20 matches and B on 10 in 18, B wins.
            if (x.gols != y.gols) return x.gols > y.gols;
            if (x.jogos != y.jogos) return x.jogos < y.jogos;
            return x.jogador < y.jogador;
        });
    artilheiro_ r;
    r.temporada = m.estado.temporada;
    r.competicao = k;
    r.clube = melhor->clube;
    r.jogador = melhor->jogador;
    r.gols = melhor->gols;
    m.artilheiros.push_back(r);
    // A negative club still gets the record but no prize and no star.
    if (melhor->clube >= 0) {
        if (tipo == tipo_liga) {
            paga_premio(m, melhor->clube, 1'500'000);
            if (melhor->jogador > 0 && static_cast<std::size_t>(melhor->jogador) < m.jogadores.size())
                m.jogadores[static_cast<std::size_t>(melhor->jogador)].estrela = 1;
        } else if (tipo == tipo_copa) {
            paga_premio(m, melhor->clube, 1'000'000);
        } else if (tipo == tipo_estadual) {
            paga_premio(m, melhor->clube, 500'000);
        }
    }
    // The player is returned even when no prize was paid.
    return melhor->jogador;
}
