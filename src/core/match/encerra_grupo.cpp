/*
 * Closes the day's group of finished matches held in `m.jogos` from index 1: it checks the
 * records, credits player statistics from the event log, then for each match writes the result
 * into its fixture, adds to the cumulative table, clears the benches, applies results, money, the
 * shown statistics and energy recovery. After the loop a cup's second leg advances the knockout
 * phase, and the group is archived with its events renumbered, the match ratings and the league's
 * team of the round. The range of archive records it filled is pushed as a closed group before the
 * observer is told. The order matters: statistics are adjusted and shootouts kicked before
 * archiving, so the archive stores them. `monta_elencos` builds a per-club player index that a
 * close can reuse while it still matches the world.
 */
#include "match/encerra_grupo.h"

#include "careers/carreira_tecnico.h"
#include "careers/classicos.h"
#include "careers/emails.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "club/financas.h"
#include "match/contexto_partida.h"
#include "match/em_campo.h"
#include "match/estatisticas_jogador.h"
#include "match/notas.h"
#include "season/competicoes.h"
#include "season/copa.h"
#include "season/tabelas.h"
#include "season/tipos_competicao.h"
#include "world/arredonda.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

// Entry 0 is unused, so the array is indexed by `time_casa` and `time_fora` like the match record.
std::array<std::int32_t, 3> posse_exibida(const Mundo& m, const jogo_& j) {
    std::array<std::int32_t, 3> posse{0, j.posse[time_casa], j.posse[time_fora]};
    // The possession counts steps, so tenths of it are whole numbers and an exact half rounds to even.
    const auto reduz = [](std::int32_t& v, std::int64_t decimos) {
        // For example, 45 steps at nine tenths is 40.5, shown as 40.
        v = static_cast<std::int32_t>(rnd_fracao(std::int64_t{v} * decimos, 10));
    };
    // Only the losing side's possession is cut to nine tenths; a draw leaves both unchanged.
    if (j.gols[time_casa] > j.gols[time_fora])
        reduz(posse[time_fora], 9);
    else if (j.gols[time_fora] > j.gols[time_casa])
        reduz(posse[time_casa], 9);
    // Clubs with `estilo_jogo` 2 are cut to seven tenths, on top of any loser's cut: a losing side
    // of that style keeps 0.9 × 0.7 of its steps.
    for (const std::int32_t t : {time_casa, time_fora})
        if (indice_valido(m.times, j.clube[t]) &&
            m.times[static_cast<std::size_t>(j.clube[t])].estilo_jogo == 2)
            reduz(posse[static_cast<std::size_t>(t)], 7);
    return posse;
}

namespace {

bool clube_valido(const Mundo& m, std::int32_t c) {
    return c >= 0 && static_cast<std::size_t>(c) < m.times.size();
}

// Every record of the group names existing clubs and a fixture that exists (or none).
bool grupo_valido(const Mundo& m) {
    // Record 0 of the group is unused, so checking starts at 1.
    for (std::size_t i = 1; i < m.jogos.size(); ++i) {
        const jogo_& j = m.jogos[i];
        if (!clube_valido(m, j.clube[time_casa]) || !clube_valido(m, j.clube[time_fora])) return false;
        // -1 is the only negative value allowed, meaning no fixture.
        if (j.partida < -1 || (j.partida >= 0 && static_cast<std::size_t>(j.partida) >= m.partidas.size()))
            return false;
    }
    return true;
}

bool conta_acumulado(std::int32_t tipo) {
    // Relies on the kinds from `tipo_liga` to `tipo_continental2` being contiguous; the
    // cup-winners' kind is added apart.
    return (tipo >= tipo_liga && tipo <= tipo_continental2) || tipo == tipo_recopa;
}

// The player statistics of the events of the group, as the event log reports them.
void estatisticas_dos_eventos(Mundo& m) {
    for (std::size_t e = 0; e < m.eventos_do_dia.size(); ++e) {
        const evento_ ev = m.eventos_do_dia[e];
        // Events naming no match of the group are skipped.
        if (ev.jogo < 1 || static_cast<std::size_t>(ev.jogo) >= m.jogos.size()) continue;
        const std::int32_t k = m.jogos[static_cast<std::size_t>(ev.jogo)].competicao;
        std::string_view tag;
        // Every kind of goal counts as "gol". A yellow is "ca", any other card (second yellow or
        // straight red) is "cv", an injury is "ct", and every other event is ignored.
        if (ev.tipo == evento_gol || ev.tipo == evento_gol_falta || ev.tipo == evento_gol_penalti)
            tag = "gol";
        else if (ev.tipo == evento_cartao)
            tag = ev.extra == cartao_amarelo ? "ca" : "cv";
        else if (ev.tipo == evento_lesao)
            tag = "ct";
        else
            continue;
        registra_estatistica(m, ev.jogador, ev.clube, k, tag);
    }
}

void aplica_goleada(Mundo& m, const jogo_& j) {
    const std::int32_t h = j.gols[time_casa];
    const std::int32_t a = j.gols[time_fora];
    for (const std::int32_t t : {time_casa, time_fora}) {
        if (!clube_humano(m, j.clube[t])) continue;
        // Only a human club beaten heavily gets the email and has its `goleada` class stored; the
        // class comes from `classe_goleada` by its side.
        if (const std::int32_t c = classe_goleada(h, a, t == time_casa); c > 0) {
            envia_email(m, j.clube[t], email_goleada, 0);
            m.times[static_cast<std::size_t>(j.clube[t])].goleada = c;
        }
    }
}

void ajusta_estatisticas(Mundo& m, jogo_& j) {
    for (const std::int32_t t : {time_casa, time_fora})
        if (j.finalizacoes[t] == 0) j.finalizacoes[t] = 1;
    // The raw step counts are replaced by the shown values, and the archive pass later copies
    // these.
    const std::array<std::int32_t, 3> posse = posse_exibida(m, j);
    j.posse[time_casa] = posse[time_casa];
    j.posse[time_fora] = posse[time_fora];
}

// The players of each club of the group, in player order: from the day's index of the squads when it
// is still in step with the world, else taken for the group's clubs in one pass over the players. Either
// way a match finds its players without going through the players of the world.
class elencos_grupo {
  public:
    elencos_grupo(const Mundo& m, const elencos_do_dia_* dia) {
        // The day's index is reused only when the player count and the club count still match the
        // world; otherwise lists are built here.
        if (dia && dia->total_jogadores == m.jogadores.size() && dia->inicio.size() == m.times.size() + 1) {
            dia_ = dia;
            return;
        }
        // Each club of the group gets one list, even if it appears in two matches; every other
        // club keeps -1.
        vaga_.assign(m.times.size(), -1);
        for (std::size_t i = 1; i < m.jogos.size(); ++i)
            for (const std::int32_t t : {time_casa, time_fora})
                if (std::int32_t& v = vaga_[static_cast<std::size_t>(m.jogos[i].clube[t])]; v < 0) {
                    v = static_cast<std::int32_t>(listas_.size());
                    listas_.emplace_back();
                }
        // A single pass in player order, so each list is ascending, as the merge in
        // `recupera_energia_partida` needs.
        for (std::size_t p = 1; p < m.jogadores.size(); ++p)
            if (const std::int32_t c = m.jogadores[p].time; clube_valido(m, c))
                if (const std::int32_t v = vaga_[static_cast<std::size_t>(c)]; v >= 0)
                    listas_[static_cast<std::size_t>(v)].push_back(static_cast<std::int32_t>(p));
    }

    // Club `c` of the group (a valid index).
    std::span<const std::int32_t> de(std::int32_t c) const {
        const auto k = static_cast<std::size_t>(c);
        // The day's index stores each club's players in one run, from `inicio[c]` up to `inicio[c
        // + 1]`.
        if (dia_) {
            const auto inicio = static_cast<std::size_t>(dia_->inicio[k]);
            const auto fim = static_cast<std::size_t>(dia_->inicio[k + 1]);
            return std::span<const std::int32_t>(dia_->jogadores).subspan(inicio, fim - inicio);
        }
        // Here `c` must be a club of the group, whose `vaga_` entry is set.
        return listas_[static_cast<std::size_t>(vaga_[k])];
    }

  private:
    const elencos_do_dia_* dia_ = nullptr;
    std::vector<std::int32_t> vaga_; // by club: its list in `listas_`, -1 = not of the group
    std::vector<std::vector<std::int32_t>> listas_;
};

// Energy recovery after one match: every player of the home or the away club, in player order (the
// two squads merged).
void recupera_energia_partida(Mundo& m, const elencos_grupo& elencos, std::int32_t casa, std::int32_t fora) {
    const std::span<const std::int32_t> a = elencos.de(casa);
    // When both sides are the same club, the second list is empty so nobody recovers twice.
    const std::span<const std::int32_t> b = casa == fora ? std::span<const std::int32_t>{} : elencos.de(fora);
    std::size_t i = 0, k = 0;
    while (i < a.size() || k < b.size()) {
        // Merges two ascending lists into one ascending pass. For example, a = {3, 8} and b = {5}
        // give 3, 5, 8.
        const bool de_casa = k >= b.size() || (i < a.size() && a[i] < b[k]);
        const std::int32_t p = de_casa ? a[i++] : b[k++];
        // Players whose club no longer matches the list's club are skipped.
        if (m.jogadores[static_cast<std::size_t>(p)].time == (de_casa ? casa : fora)) recupera_energia(m, p);
    }
}

partida_arquivada_ registro_arquivo(const Mundo& m, const jogo_& j, std::int32_t rodada,
                                    std::int32_t contador) {
    partida_arquivada_ a;
    a.mandante = j.clube[time_casa];
    a.visitante = j.clube[time_fora];
    a.gols_mandante = j.gols[time_casa];
    a.gols_visitante = j.gols[time_fora];
    a.renda = j.renda;
    a.publico = j.publico;
    for (std::size_t s = 0; s < 4; ++s)
        a.publico_setor[s] = j.publico_setor[s];
    a.tipo = m.estado.tipo_dia;
    a.rodada = rodada;
    a.turno = m.estado.turno_liga;
    a.contador = contador;
    a.data = m.calendario.data(m.estado.dia_atual);
    a.disputa_penaltis = j.disputa_penaltis;
    a.penaltis_mandante = j.gols_disputa[time_casa];
    a.penaltis_visitante = j.gols_disputa[time_fora];
    // Match records keep entries 1..11; the archive stores them from 0.
    for (std::size_t k = 0; k < 11; ++k) {
        a.titulares_mandante[k] = j.titulares_inicio[time_casa][k + 1];
        a.titulares_visitante[k] = j.titulares_inicio[time_fora][k + 1];
        a.posicoes_mandante[k] = j.posicoes_inicio[time_casa][k + 1];
        a.posicoes_visitante[k] = j.posicoes_inicio[time_fora][k + 1];
    }
    // The six archived statistics are, in order: possession, steals, shots, missed passes, fouls
    // and completed passes.
    const auto estatisticas = [&](std::int32_t t, std::int32_t(&e)[6]) {
        e[0] = j.posse[t];
        e[1] = j.roubadas[t];
        e[2] = j.finalizacoes[t];
        e[3] = j.passes_errados[t];
        e[4] = j.faltas[t];
        e[5] = j.passes_certos[t];
    };
    estatisticas(time_casa, a.estatisticas_mandante);
    estatisticas(time_fora, a.estatisticas_visitante);
    for (const std::int32_t t : {time_casa, time_fora}) {
        const time_& c = m.times[static_cast<std::size_t>(j.clube[t])];
        // Sides 1 and 2 map to archive slots 0 and 1.
        a.estilo_jogo[t - 1] = c.estilo_jogo;
        a.foco_ataque[t - 1] = c.foco_ataque;
        a.marcacao[t - 1] = c.marcacao;
    }
    return a;
}

// Room for everything the archive pass appends, taken before the first record is written, so that the
// pass cannot stop half-way for want of memory.
void reserva_arquivo(Mundo& m) {
    arquivos_partidas_& a = m.arquivo;
    // `n` counts the group's matches, leaving out unused record 0. `jogadores` bounds the players
    // of both sides, starters and reserves.
    const std::size_t n = m.jogos.size() - 1;
    const std::size_t jogadores = n * 2 * (num_titulares + num_reservas);
    const auto cabe = [](auto& v, std::size_t mais) {
        // Reserving at least double the current capacity keeps growth geometric across repeated
        // groups.
        if (v.capacity() < v.size() + mais) v.reserve(std::max(v.size() + mais, v.capacity() * 2));
    };
    cabe(a.partidas_arquivadas, n);
    cabe(a.eventos_arquivados, m.eventos_do_dia.size());
    cabe(a.atuacoes, jogadores);
    cabe(a.atuacoes_substituidos, jogadores);
    cabe(a.candidatos_rodada, jogadores);
    cabe(a.jogos_por_competicao, jogadores);
    cabe(a.estatisticas_temporada, jogadores);
    cabe(a.notas_competicao, jogadores);
    cabe(a.times_rodada, max_divisoes);
    cabe(a.chave_jogos.anterior, jogadores);
    cabe(a.chave_temporada.anterior, jogadores);
    cabe(a.chave_notas.anterior, jogadores);
}

void arquiva_grupo(Mundo& m, const dados_grupo_& dados) {
    reserva_arquivo(m);
    arquivos_partidas_& a = m.arquivo;
    // One round number serves every record of the group.
    const std::int32_t r = rodada_arquivo(m);
    // The round's candidates are rebuilt from this group only.
    a.candidatos_rodada.clear();
    // Events in log order, bucketed by match once.
    std::vector<std::vector<std::size_t>> eventos(m.jogos.size());
    for (std::size_t e = 0; e < m.eventos_do_dia.size(); ++e) {
        const std::int32_t jg = m.eventos_do_dia[e].jogo;
        if (jg >= 1 && static_cast<std::size_t>(jg) < m.jogos.size())
            eventos[static_cast<std::size_t>(jg)].push_back(e);
    }
    // The ratings only read the event log, so one index of it serves every match.
    const eventos_por_jogador_ do_jogador(m.eventos_do_dia);
    for (std::size_t i = 1; i < m.jogos.size(); ++i) {
        // The archive position becomes the match's id there, and its events are renumbered to it.
        const auto indice = static_cast<std::int32_t>(a.partidas_arquivadas.size());
        a.partidas_arquivadas.push_back(registro_arquivo(m, m.jogos[i], r, dados.contador));
        for (const std::size_t e : eventos[i]) {
            evento_ ev = m.eventos_do_dia[e];
            ev.jogo = indice;
            a.eventos_arquivados.push_back(ev);
        }
        // The ratings get both the day's match index and the archive index.
        avalia_partida(m, static_cast<std::int32_t>(i), indice, m.jogos[i].competicao, &do_jogador);
    }
    // A team of the round is only built on league days, from the league of the first match when
    // its owner resolves to a country.
    if (m.estado.tipo_dia == tipo_liga && m.jogos.size() > 1) {
        const std::int32_t k = m.jogos[1].competicao;
        if (k >= 0 && static_cast<std::size_t>(k) < m.competicoes.size() &&
            m.competicoes[static_cast<std::size_t>(k)].tipo == tipo_liga)
            if (const std::int32_t p = indice_pais(m, m.competicoes[static_cast<std::size_t>(k)].dono);
                p >= 0)
                monta_time_da_rodada(m, p, r);
    }
}

} // namespace

std::int32_t classe_goleada(std::int32_t h, std::int32_t a, bool mandante) {
    // A home side loses class d - 3 from four goals down, capped at 4; an away side loses class d
    // - 4 from five down, capped at 3. For example, home losing 0-6 gives 3, and away losing 7-2
    // gives 1.
    if (mandante) {
        const std::int32_t d = a - h;
        return d < 4 ? 0 : std::min(d - 3, 4);
    }
    const std::int32_t d = h - a;
    return d < 5 ? 0 : std::min(d - 4, 3);
}

std::int32_t rodada_arquivo(const Mundo& m) {
    const estado_jogo_& e = m.estado;
    switch (e.tipo_dia) {
    case tipo_liga:
        // A second turn continues the numbering: +19 for `modo_divisoes` 2, +9 for 4, and 0 for
        // any other mode. For example, round 3 of the second turn in mode 2 is archived as 22.
        if (e.turno_liga == 1) return e.rodada_liga;
        if (e.turno_liga == 2)
            return e.modo_divisoes == 2 ? e.rodada_liga + 19 : e.modo_divisoes == 4 ? e.rodada_liga + 9 : 0;
        return 0;
    case tipo_copa:
        return e.fase_copa;
    case tipo_mundial:
        return 1;
    default:
        return 0;
    }
}

void recupera_energia(Mundo& m, std::int32_t jogador) {
    if (jogador <= 0 || static_cast<std::size_t>(jogador) >= m.jogadores.size()) return;
    jogador_& p = m.jogadores[static_cast<std::size_t>(jogador)];
    const std::int32_t idade = p.idade;
    std::int32_t ganho = 0;
    // A player who played recovers by age band, goalkeepers less: for example, 20 for an outfield
    // player of 30, and 10 for a goalkeeper of that age. One who did not play recovers more, such
    // as 55 up to age 25.
    if (p.jogou) {
        const std::int32_t faixa = idade <= 26 ? 0 : idade <= 33 ? 1 : idade <= 45 ? 2 : idade <= 55 ? 3 : 4;
        static constexpr std::int32_t linha[5] = {10, 20, 30, 40, 50};
        static constexpr std::int32_t goleiros[5] = {5, 10, 14, 18, 20};
        ganho = p.posicao == goleiro ? goleiros[faixa] : linha[faixa];
    } else {
        ganho = idade <= 25   ? 55
                : idade <= 35 ? 40
                : idade <= 45 ? 30
                : idade <= 55 ? 20
                : idade <= 70 ? 10
                              : 5;
    }
    if (p.estrela) ganho += 3;
    std::int64_t energia = static_cast<std::int64_t>(p.energia) + ganho;
    // A computer club's player below 30 is redrawn from 20 up; a friendly then adds 5 on top.
    if (!clube_humano(m, p.time) && energia < 30) energia = 20 + m.Random(20);
    if (m.estado.tipo_dia == tipo_amistoso) energia += 5;
    if (energia > 100) energia = 100;
    // Any negative result becomes 5 rather than 0.
    if (energia < 0) energia = 5;
    p.energia = static_cast<std::int32_t>(energia);
    // A professional left out of his club's matches for long enough complains on the coach's turn.
    if (!p.junior) p.jogos_sem_jogar = p.jogou ? 0 : p.jogos_sem_jogar + 1;
}

elencos_do_dia_ monta_elencos(const Mundo& m) {
    elencos_do_dia_ r;
    r.total_jogadores = m.jogadores.size();
    r.inicio.assign(m.times.size() + 1, 0);
    // Counts each club's players into slot c + 1 so the prefix sum below turns the counts into
    // start offsets.
    for (std::size_t p = 1; p < m.jogadores.size(); ++p)
        if (const std::int32_t c = m.jogadores[p].time; clube_valido(m, c))
            r.inicio[static_cast<std::size_t>(c) + 1] += 1;
    for (std::size_t c = 1; c < r.inicio.size(); ++c)
        r.inicio[c] += r.inicio[c - 1];
    r.jogadores.resize(static_cast<std::size_t>(r.inicio.back()));
    // A write cursor per club, starting at its offset; filling in player order keeps each club's
    // run ascending.
    std::vector<std::int32_t> proximo(r.inicio.begin(), r.inicio.end() - 1);
    for (std::size_t p = 1; p < m.jogadores.size(); ++p)
        if (const std::int32_t c = m.jogadores[p].time; clube_valido(m, c))
            r.jogadores[static_cast<std::size_t>(proximo[static_cast<std::size_t>(c)]++)] =
                static_cast<std::int32_t>(p);
    return r;
}

bool encerra_grupo(Mundo& m, const dados_grupo_& dados, const elencos_do_dia_* elencos) {
    // An empty or inconsistent group changes nothing and returns false.
    if (m.jogos.empty() || !grupo_valido(m)) return false;
    const std::int32_t tipo = m.estado.tipo_dia;
    estatisticas_dos_eventos(m);

    const elencos_grupo elencos_do_grupo(m, elencos);

    for (std::size_t i = 1; i < m.jogos.size(); ++i) {
        jogo_& j = m.jogos[i];
        const std::int32_t casa = j.clube[time_casa];
        const std::int32_t fora = j.clube[time_fora];
        const std::int32_t gc = j.gols[time_casa];
        const std::int32_t gf = j.gols[time_fora];
        // The fixture gets zeros for penalties unless a shootout was kicked, and its crowd is the
        // sum of the four sectors.
        if (j.partida >= 0) {
            partida_& p = m.partidas[static_cast<std::size_t>(j.partida)];
            p.gols_mandante = gc;
            p.gols_visitante = gf;
            p.penaltis_mandante = j.disputa_penaltis ? j.gols_disputa[time_casa] : 0;
            p.penaltis_visitante = j.disputa_penaltis ? j.gols_disputa[time_fora] : 0;
            p.renda = j.renda;
            p.publico = j.publico_setor[0] + j.publico_setor[1] + j.publico_setor[2] + j.publico_setor[3];
            p.jogada = 1;
        }
        // Rows are indexed by kind - 1. Column 0 holds points (3 for a win, 1 each for a draw),
        // column 1 goals for and column 2 goals against.
        if (conta_acumulado(tipo)) {
            auto& ac = m.times[static_cast<std::size_t>(casa)].acumulado_geral[tipo - 1];
            auto& af = m.times[static_cast<std::size_t>(fora)].acumulado_geral[tipo - 1];
            if (gc > gf)
                ac[0] += 3;
            else if (gf > gc)
                af[0] += 3;
            else {
                ac[0] += 1;
                af[0] += 1;
            }
            ac[1] += gc;
            ac[2] += gf;
            af[1] += gf;
            af[2] += gc;
        }
        // Bench entries 1..`num_reservas` of both line-ups are cleared after the match.
        for (const std::int32_t t : {time_casa, time_fora})
            if (escalacao_* e = escalacao_em(m, j.escalacao[t]))
                for (std::int32_t k = 1; k <= num_reservas; ++k)
                    e->reservas[static_cast<std::size_t>(k)] = 0;
        // Results, coaches, confidence, derby messages and heavy-defeat emails apply only to a
        // kind above 0.
        if (tipo > 0) {
            contabiliza_resultado(m, tipo, casa, gc, gf, fora);
            credita_tecnicos_partida(m, tipo, casa, fora, gc, gf);
            confianca_pos_jogo(m, tipo, casa, fora, gc, gf);
            mensagem_classico(m, casa, fora, gc, gf);
            aplica_goleada(m, j);
        }
        // Head-to-head records are kept for friendlies through `tipo_continental2` plus the
        // cup-winners' kind.
        if ((tipo >= tipo_amistoso && tipo <= tipo_continental2) || tipo == tipo_recopa) {
            m.arquivo.confrontos.push_back({casa, fora, gc, gf, m.estado.temporada, tipo});
        }
        // Match money, the shown statistics and energy recovery run for every kind.
        dinheiro_da_partida(m, tipo, casa, fora, j.renda);
        ajusta_estatisticas(m, j);
        recupera_energia_partida(m, elencos_do_grupo, casa, fora);
    }

    observador_partida& obs = observador_do_dia(m);
    // The final-whistle sound plays only outside the quick flow.
    if (!m.fluxo_rapido) obs.som(som_fim_jogo);
    // The knockout step: after a cup's second leg its ties are decided, shootouts kicked here so that
    // they go into this group's records.
    if (tipo == tipo_copa && m.estado.jogo_copa == 2) avanca_fase(m, tipo_copa, dados.contador);

    grupo_encerrado_ g;
    g.titulo = dados.titulo;
    g.tipo = tipo;
    g.contador = dados.contador;
    // `primeira` and `fim` bracket the archive records this group appends.
    g.primeira = m.arquivo.partidas_arquivadas.size();
    arquiva_grupo(m, dados);
    g.fim = m.arquivo.partidas_arquivadas.size();
    m.arquivo.grupos_encerrados.push_back(std::move(g));
    // The observer is told only after the group's records and range are stored.
    obs.fim_grupo(m);
    return true;
}
