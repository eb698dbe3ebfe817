/*
 * Moves coaches between clubs and keeps their standing. A hire or a release updates the club and
 * the coach records together and resets the club's account; for a human coach it also resets the
 * squad and the human-club list. After each match, confianca_pos_jogo adjusts the club's cd and ct
 * from position tables, and credita_tecnicos_partida writes both coaches' season history through
 * registra_tecnico. procura_historico caches each coach's current record index in
 * m.historico_atual, and registra_tecnico also sets that cache when it appends a record.
 * carreira_tecnico pages that history newest first.
 */
#include "careers/carreira_tecnico.h"

#include <algorithm>
#include <array>

#include "careers/classicos.h"
#include "careers/emails.h"
#include "club/financas.h"
#include "season/amistosos.h"
#include "season/tipos_competicao.h"
#include "world/contrato.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

namespace {

constexpr std::array<const char*, 11> primeiros_nomes = {"João",    "Paulo",    "André",     "Salvador",
                                                         "Juarez",  "Epitácio", "Jacozinho", "Gerard",
                                                         "Firmino", "Sandro",   "Vítor"};
constexpr std::array<const char*, 11> sobrenomes = {"Silva",     "Pinto",      "Souza", "Oliveira",
                                                    "Magalhães", "Ferreira",   "Peres", "Batista",
                                                    "Silveira",  "Nascimento", "Santos"};

bool modo_10(const Mundo& m) {
    return m.estado.modo_divisoes == 4;
}

// A club counts only when its index is valid and its country is one of the countries in play;
// confianca_pos_jogo and the classic bonus leave other clubs untouched.
bool no_jogo(const Mundo& m, std::int32_t clube) {
    return indice_valido(m.times, clube) &&
           indice_pais(m, m.times[static_cast<std::size_t>(clube)].pais) >= 0;
}

// A human club's players as a coach comes or goes: nobody left for sale or offered for loan (academy
// players included: whatever the club listed before is not the new coach's choice), and for the
// professionals morale "Boa", the squad screens' counter at 1 and a new contract of 10 to 39 weeks. A
// borrowed player's contract date is his loan's end, and stays.
void renova_elenco(Mundo& m, std::int32_t clube) {
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        jogador_& j = m.jogadores[p];
        if (j.time != clube) continue;
        j.avenda = 0;
        // Only the loan-offer state 1 is withdrawn; a player in state 2 keeps it, and the check
        // below keeps his contract date.
        if (j.emprestimo == 1) j.emprestimo = 0;
        if (j.junior) continue;
        j.moral = 3;
        j.jogos_sem_jogar = 1;
        if (j.emprestimo == 2) continue;
        define_contrato(m, static_cast<std::int32_t>(p), 10 + m.Random(30));
    }
}

// The cash a club's new coach finds, whole units, by its division.
std::int64_t caixa_contratacao(Mundo& m, std::int32_t divisao) {
    // Division 1 draws from 6,000,000 upward and division 4 from 1,000,000. Any other value,
    // including 0 or one beyond 4, falls to the smallest range. The result is in whole units, and
    // nova_conta multiplies it by escala_dinheiro.
    switch (divisao) {
    case 1:
        return 6'000'000 + m.Random(2'000'000);
    case 2:
        return 4'000'000 + m.Random(1'000'000);
    case 3:
        return 2'000'000 + m.Random(1'000'000);
    case 4:
        return 1'000'000 + m.Random(500'000);
    default:
        return 500'000 + m.Random(200'000);
    }
}

// The club's new account: the cash drawn for the new coach, the bank loan written off, and the season's
// ledger started again from that cash, so that the statement and the world's check of the cash speak
// of the new coach's money from his first day.
void nova_conta(Mundo& m, std::int32_t clube, std::int64_t caixa) {
    time_& t = m.times[static_cast<std::size_t>(clube)];
    t.caixa = caixa * escala_dinheiro;
    // The ledger is cleared first and recalcula_folha runs after it, on the emptied record;
    // without a ledger for the club only the cash and the season-start cash change.
    if (financas_* f = financas_do_clube(m, clube)) {
        *f = financas_{};
        recalcula_folha(m, clube);
    }
    if (indice_valido(m.caixa_inicio_temporada, clube))
        m.caixa_inicio_temporada[static_cast<std::size_t>(clube)] = t.caixa;
}

void marca_pais_humano(Mundo& m, std::int32_t pais) {
    const std::int32_t k = indice_pais(m, pais);
    if (k < 0) return;
    bool humano = false;
    // The flag is rebuilt from the whole human-club list rather than toggled, so the same call
    // serves a hire and a release. After a release the country stays marked while another human
    // club of it remains.
    for (std::int32_t h = 0; h < m.estado.num_humanos && h < max_humanos; ++h) {
        const std::int32_t c = m.estado.clubes_humanos[h];
        if (indice_valido(m.times, c) && m.times[static_cast<std::size_t>(c)].pais == pais) humano = true;
    }
    m.paises[static_cast<std::size_t>(k)].tem_humano = humano ? 1 : 0;
}

std::int32_t limita_confianca(std::int32_t v) {
    return std::clamp(v, 0, 100);
}

// Points of a table position p from rows {first, last, value}; 0 outside every row.
struct faixa_ {
    std::int32_t de, ate, valor;
};
// Rows are checked in order and the first one that contains p wins; a position in no row,
// including 0 for an unranked club, scores 0.
template <std::size_t N> std::int32_t por_faixa(const std::array<faixa_, N>& faixas, std::int32_t p) {
    for (const faixa_& f : faixas)
        if (p >= f.de && p <= f.ate) return f.valor;
    return 0;
}

// Board's change of a league match for one club.
std::int32_t cd_liga(const Mundo& m, const time_& t, std::int32_t resultado, bool em_casa, bool dez) {
    // Example: a human club with negative cash wins at position 2 of a 20-club table, giving -9 +
    // 5 = -4. An away loss at position 12, with cash below zero and nivel 25, gives -12 - 2 - 5 =
    // -19.
    const std::int32_t p = t.colocacao[tipo_liga];
    const bool sem_dinheiro = t.caixa < 0;
    std::int32_t d = 0;
    if (resultado > 0) {
        if (t.humano && sem_dinheiro) d -= 9;
        static constexpr std::array<faixa_, 3> v20{{{1, 2, 5}, {3, 6, 3}, {7, 10, 1}}};
        static constexpr std::array<faixa_, 4> v10{{{1, 2, 7}, {3, 4, 5}, {5, 6, 3}, {7, 8, 1}}};
        d += dez ? por_faixa(v10, p) : por_faixa(v20, p);
    } else if (resultado == 0) {
        if (t.humano && sem_dinheiro) d -= 10;
        static constexpr std::array<faixa_, 4> casa20{{{1, 1, 2}, {2, 2, 1}, {10, 16, -2}, {17, 20, -5}}};
        static constexpr std::array<faixa_, 4> fora20{{{1, 2, 3}, {3, 6, 1}, {14, 16, -2}, {17, 20, -4}}};
        static constexpr std::array<faixa_, 4> e10{{{1, 2, 5}, {3, 4, 4}, {7, 8, -3}, {9, 10, -5}}};
        d += dez ? por_faixa(e10, p) : por_faixa(em_casa ? casa20 : fora20, p);
    } else {
        // Unlike a win or a draw, a loss takes the money penalty whether or not the club is human.
        if (sem_dinheiro) d -= 12;
        if (t.nivel > 20) d -= 2;
        static constexpr std::array<faixa_, 5> fora20{
            {{1, 3, -1}, {4, 8, -2}, {9, 10, -3}, {11, 16, -5}, {17, 20, -7}}};
        static constexpr std::array<faixa_, 4> fora10{{{1, 2, -1}, {3, 4, -2}, {5, 8, -5}, {9, 10, -7}}};
        static constexpr std::array<faixa_, 4> casa20{{{4, 8, -1}, {9, 10, -2}, {11, 16, -4}, {17, 20, -7}}};
        static constexpr std::array<faixa_, 3> casa10{{{3, 4, -1}, {5, 8, -5}, {9, 10, -7}}};
        if (em_casa)
            d += dez ? por_faixa(casa10, p) : por_faixa(casa20, p);
        else
            d += dez ? por_faixa(fora10, p) : por_faixa(fora20, p);
    }
    (void)m;
    return d;
}

// Fans' change of a league match for one club.
std::int32_t ct_liga(const time_& t, std::int32_t resultado, bool dez) {
    // A win always adds 5 before the position bonus and a loss always takes 5 before the position
    // penalty; a draw has only the table. Example: a loss at position 18 of 20 gives -5 - 7 = -12,
    // and a win at 3 gives 5 + 1 = 6.
    const std::int32_t p = t.colocacao[tipo_liga];
    if (resultado > 0) {
        static constexpr std::array<faixa_, 2> v20{{{1, 2, 3}, {3, 4, 1}}};
        static constexpr std::array<faixa_, 2> v10{{{1, 2, 5}, {3, 4, 3}}};
        return 5 + (dez ? por_faixa(v10, p) : por_faixa(v20, p));
    }
    if (resultado == 0) {
        static constexpr std::array<faixa_, 4> e20{{{1, 2, 3}, {5, 10, -1}, {11, 16, -3}, {17, 20, -5}}};
        static constexpr std::array<faixa_, 3> e10{{{1, 2, 2}, {5, 8, -5}, {9, 10, -7}}};
        return dez ? por_faixa(e10, p) : por_faixa(e20, p);
    }
    static constexpr std::array<faixa_, 2> d20{{{13, 17, -3}, {18, 20, -7}}};
    static constexpr std::array<faixa_, 2> d10{{{5, 7, -7}, {8, 10, -10}}};
    return -5 + (dez ? por_faixa(d10, p) : por_faixa(d20, p));
}

// The position of the coach's latest season record in the history, -1 when he has none for (club,
// season).
std::int32_t procura_historico(Mundo& m, std::int32_t tecnico, std::int32_t clube, std::int32_t temporada) {
    // The cache grows with the coach list, with new entries set to -1, so an entry for any valid
    // coach exists before it is read.
    if (m.historico_atual.size() < m.tecnicos.size()) m.historico_atual.resize(m.tecnicos.size(), -1);
    std::int32_t& atual = m.historico_atual[static_cast<std::size_t>(tecnico)];
    const auto confere = [&](std::int32_t i) {
        if (!indice_valido(m.historico_tecnicos, i)) return false;
        const historico_tecnico_& h = m.historico_tecnicos[static_cast<std::size_t>(i)];
        return h.tecnico == tecnico && h.clube == clube && h.temporada == temporada;
    };
    // Fast path: the cached index still points at this coach's record for the same club and
    // season.
    if (confere(atual)) return atual;
    // The current season's records are at the end of the list.
    for (std::size_t i = m.historico_tecnicos.size(); i-- > 0;) {
        const historico_tecnico_& h = m.historico_tecnicos[i];
        // The backward scan stops at the first older season, relying on records being appended
        // with the current season. A record found is cached for the next call.
        if (h.temporada < temporada) break;
        if (confere(static_cast<std::int32_t>(i))) return atual = static_cast<std::int32_t>(i);
    }
    return -1;
}

} // namespace

std::int32_t num_clubes_jogo(const Mundo& m) {
    // The sum is taken in 64 bits so two large counts cannot overflow, then clamped into
    // 0..m.times.size() so the result can bound loops over m.times.
    const std::int64_t n = std::int64_t{m.estado.num_clubes} + m.estado.num_estrangeiros;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(n, 0, static_cast<std::int64_t>(m.times.size())));
}

bool tecnico_livre(const Mundo& m, std::int32_t tecnico) {
    if (!indice_valido(m.tecnicos, tecnico)) return false;
    const tecnico_& c = m.tecnicos[static_cast<std::size_t>(tecnico)];
    return c.time == -1 && !c.humano && !c.saiu && !c.nome.vazio();
}

void contrata_tecnico(Mundo& m, std::int32_t clube, std::int32_t tecnico) {
    if (!indice_valido(m.times, clube) || !indice_valido(m.tecnicos, tecnico)) return;
    time_& t = m.times[static_cast<std::size_t>(clube)];
    tecnico_& c = m.tecnicos[static_cast<std::size_t>(tecnico)];
    t.tecnico = tecnico;
    c.time = clube;
    c.ativo = 1;
    t.cd = 100;
    t.ct = 80;
    c.marca_contratacao = 5;
    // Prices are copied only for a division in 0..max_divisoes, the rows of precos_sugeridos; any
    // other division keeps the club's old prices.
    if (t.divisao >= 0 && t.divisao <= max_divisoes) {
        const auto& precos = m.precos_sugeridos[static_cast<std::size_t>(t.divisao)];
        std::copy(precos.begin(), precos.end(), std::begin(t.precos));
    }
    if (c.humano) {
        t.humano = 1;
        // When the human list is full, the club is still marked human and its squad renewed, but
        // it is not added to the list.
        if (m.estado.num_humanos < max_humanos) {
            m.estado.clubes_humanos[std::max(m.estado.num_humanos, 0)] = clube;
            ++m.estado.num_humanos;
        }
        marca_pais_humano(m, t.pais);
        renova_elenco(m, clube);
    }
    // Every hire, a computer coach's included, replaces the club's cash with a fresh draw for its
    // division.
    nova_conta(m, clube, caixa_contratacao(m, t.divisao));
    m.contratacoes_tecnicos.push_back({tecnico, m.estado.temporada, clube});
}

void libera_tecnico(Mundo& m, std::int32_t clube, std::int32_t tecnico) {
    if (!indice_valido(m.times, clube) || !indice_valido(m.tecnicos, tecnico)) return;
    time_& t = m.times[static_cast<std::size_t>(clube)];
    tecnico_& c = m.tecnicos[static_cast<std::size_t>(tecnico)];
    c.divisao = t.divisao;
    // A human coach leaving a division-2 club of a two-division country, while modo_10 holds, is
    // given division 4 instead of 2.
    if (c.humano && modo_10(m) && t.divisao == 2) {
        const std::int32_t k = indice_pais(m, t.pais);
        if (k >= 0 && m.paises[static_cast<std::size_t>(k)].num_divisoes == 2) c.divisao = 4;
    }
    c.time = -1;
    c.time_anterior = clube;
    // The club's coach field is cleared only while it still names this coach, so a club already
    // given another coach keeps that one.
    if (t.tecnico == tecnico) t.tecnico = -1;
    c.ativo = 0;
    // Computer coaches, and human coaches whose club is not marked human, stop here with no change
    // to the squad, the list or the messages.
    if (!c.humano || !t.humano) return;
    renova_elenco(m, clube);
    // The friendlies he booked were his, not the club's; on a friendly day they are played all the same.
    if (m.estado.tipo_dia != tipo_amistoso) cancela_amistosos(m, clube);
    t.humano = 0;
    // The human clubs' list keeps its turn order without gaps.
    std::int32_t n = std::clamp(m.estado.num_humanos, 0, max_humanos);
    std::int32_t* lista = m.estado.clubes_humanos;
    // Example: with list {7, 3, 9} and n = 3, releasing club 3 leaves {7, 9, -1, ...} and
    // num_humanos becomes 2.
    std::int32_t* fim = std::remove(lista, lista + n, clube);
    const auto sobra = static_cast<std::int32_t>(fim - lista);
    std::fill(fim, lista + max_humanos, -1);
    m.estado.num_humanos = sobra;
    desliga_emails(m, clube);
    // This runs after t.humano and the list are updated, so the country's flag reflects only the
    // human clubs that remain.
    marca_pais_humano(m, t.pais);
}

void confianca_pos_jogo(Mundo& m, std::int32_t tipo, std::int32_t casa, std::int32_t fora,
                        std::int32_t gols_casa, std::int32_t gols_fora) {
    if (!indice_valido(m.times, casa) || !indice_valido(m.times, fora)) return;
    // Both levels are read before either club is updated. The loop then applies the same rules to
    // the home club and the away club, each with its own result r and gap g.
    const bool dez = modo_10(m);
    const std::int32_t nivel_casa = m.times[static_cast<std::size_t>(casa)].nivel;
    const std::int32_t nivel_fora = m.times[static_cast<std::size_t>(fora)].nivel;
    for (const bool em_casa : {true, false}) {
        const std::int32_t c = em_casa ? casa : fora;
        if (!no_jogo(m, c)) continue;
        time_& t = m.times[static_cast<std::size_t>(c)];
        const std::int32_t pro = em_casa ? gols_casa : gols_fora;
        const std::int32_t contra = em_casa ? gols_fora : gols_casa;
        const std::int32_t r = pro > contra ? 1 : pro < contra ? -1 : 0;
        // g is the club's nivel minus the opponent's. A positive gap makes a draw cost 1 and a
        // loss 2; a negative gap makes a draw worth 1 and a win 2.
        const std::int32_t g = em_casa ? nivel_casa - nivel_fora : nivel_fora - nivel_casa;
        // The values are summed in 64 bits and clamped to ±1000 before narrowing, so the final
        // clamp to 0..100 works on a value that fits.
        std::int64_t cd = t.cd;
        std::int64_t ct = t.ct;
        if (g > 0 && r == 0) cd -= 1;
        if (g > 0 && r < 0) cd -= 2;
        if (g < 0 && r == 0) cd += 1;
        if (g < 0 && r > 0) cd += 2;
        // Only league and state matches use the tables. Other kinds change cd by the gap and the
        // ct check alone, and change ct only through the classic bonus.
        if (tipo == tipo_liga) {
            cd += cd_liga(m, t, r, em_casa, dez);
            ct += ct_liga(t, r, dez);
        } else if (tipo == tipo_estadual) {
            // Not ranked yet counts as near the top.
            const std::int32_t q = t.colocacao[tipo_estadual] < 1 ? 0 : t.colocacao[tipo_estadual];
            if (t.humano && t.caixa < 0) cd -= 10;
            // Example: an unranked club (q 0) that wins gets +5. A draw at q 5 gives 0 - 2 = -2,
            // and a loss at q 4 gives -2 - 3 = -5.
            if (r > 0) cd += q < 3 ? 5 : 2;
            if (r == 0) cd += (q < 3 ? 3 : 0) - (q > 4 ? 2 : 0);
            if (r < 0) cd -= 2 + (q > 3 ? 3 : 0);
            if (r > 0) ct += 3 + m.Random(3);
            if (r < 0) ct -= 3 + m.Random(3);
        }
        // The test uses ct after this match's change, so a low fan value also pulls cd down by 5.
        if (ct < 35) cd -= 5;
        t.ct = limita_confianca(static_cast<std::int32_t>(std::clamp<std::int64_t>(ct, -1000, 1000)));
        t.cd = limita_confianca(static_cast<std::int32_t>(std::clamp<std::int64_t>(cd, -1000, 1000)));
    }
    // A classic won: the bonus comes after the bounds, so it may lift a value above 100 until the next
    // match brings it back.
    if (gols_casa == gols_fora || !e_classico(m, casa, fora)) return;
    const std::int32_t vencedor = gols_casa > gols_fora ? casa : fora;
    if (!no_jogo(m, vencedor)) return;
    time_& t = m.times[static_cast<std::size_t>(vencedor)];
    std::int32_t bonus_cd = 1, bonus_ct = 1;
    // Kinds not listed here, such as the cup, get 1 and 1.
    if (tipo == tipo_liga || tipo == tipo_estadual) {
        bonus_cd = 2;
        bonus_ct = 5;
    } else if (tipo == tipo_continental1) {
        bonus_cd = 10;
        bonus_ct = 20;
    } else if (tipo == tipo_continental2) {
        bonus_cd = 3;
        bonus_ct = 10;
    }
    t.cd += bonus_cd;
    t.ct += bonus_ct;
}

void registra_tecnico(Mundo& m, std::int32_t tecnico, std::int32_t clube, std::int32_t valor,
                      std::string_view codigo) {
    if (!indice_valido(m.tecnicos, tecnico)) return;
    const std::int32_t temporada = m.estado.temporada;
    // When no record exists, one is appended holding one match and nothing else; this call's
    // codigo and valor are not applied to it.
    const std::int32_t i = procura_historico(m, tecnico, clube, temporada);
    if (i < 0) {
        historico_tecnico_ h;
        h.tecnico = tecnico;
        h.clube = clube;
        h.temporada = temporada;
        h.jogos = 1;
        // The cache takes the new record's index before the push, which is the index the record
        // will have.
        m.historico_atual[static_cast<std::size_t>(tecnico)] =
            static_cast<std::int32_t>(m.historico_tecnicos.size());
        m.historico_tecnicos.push_back(h);
        return;
    }
    historico_tecnico_& h = m.historico_tecnicos[static_cast<std::size_t>(i)];
    tecnico_& c = m.tecnicos[static_cast<std::size_t>(tecnico)];
    if (codigo == "j")
        ++h.jogos;
    else if (codigo == "v")
        ++h.vitorias;
    else if (codigo == "d")
        ++h.derrotas;
    else if (codigo == "t" || codigo == "tit")
        ++h.titulos;
    else if (codigo == "pr") {
        h.pontos += valor;
        c.pontos_pais += valor;
        // Points always go to the record and to the country total. The world total skips
        // state-championship days, judged by the day's type rather than the match's.
        if (m.estado.tipo_dia != tipo_estadual) c.pontos_mundo += valor;
    }
}

void credita_tecnicos_partida(Mundo& m, std::int32_t tipo, std::int32_t casa, std::int32_t fora,
                              std::int32_t gols_casa, std::int32_t gols_fora) {
    if (!indice_valido(m.times, casa) || !indice_valido(m.times, fora)) return;
    const time_& tc = m.times[static_cast<std::size_t>(casa)];
    const time_& tf = m.times[static_cast<std::size_t>(fora)];
    const std::int32_t a = tc.tecnico, b = tf.tecnico;
    // The match credits come first for both coaches, so each has a season record before any
    // points, win or loss is added. A coach of -1 is ignored by registra_tecnico.
    registra_tecnico(m, a, casa, 0, "j");
    registra_tecnico(m, b, fora, 0, "j");
    // Divisions 1 to 4 map to the array's entries and any other division gives 0; pr drops zero or
    // negative points.
    const auto por_divisao = [](std::int32_t divisao, std::array<std::int32_t, 4> pontos) {
        return divisao >= 1 && divisao <= 4 ? pontos[static_cast<std::size_t>(divisao - 1)] : 0;
    };
    const auto pr = [&](std::int32_t tecnico, std::int32_t clube, std::int32_t pontos) {
        if (pontos > 0) registra_tecnico(m, tecnico, clube, pontos, "pr");
    };
    if (gols_casa == gols_fora) {
        switch (tipo) {
        case tipo_liga:
            // Example: a league draw between two division-2 clubs gives the home coach 2 points
            // and the away coach 3.
            pr(a, casa, por_divisao(tc.divisao, {3, 2, 1, 0}));
            pr(b, fora, por_divisao(tf.divisao, {4, 3, 2, 1}));
            break;
        case tipo_copa:
        case tipo_copa_mundo:
        case tipo_copa_america:
        case tipo_eurocopa:
            pr(a, casa, 2);
            pr(b, fora, 2);
            break;
        case tipo_estadual: {
            const auto vaga = [&](const time_& t) {
                return t.divisao_estadual == 1 ? 2 : t.divisao_estadual == 2 ? 1 : 0;
            };
            pr(a, casa, vaga(tc));
            pr(b, fora, vaga(tf));
            break;
        }
        case tipo_continental1:
            pr(a, casa, 3);
            pr(b, fora, 4);
            break;
        case tipo_continental2:
            pr(a, casa, 3);
            pr(b, fora, 2);
            break;
        default:
            break;
        }
        return;
    }
    const bool casa_venceu = gols_casa > gols_fora;
    const std::int32_t vencedor = casa_venceu ? casa : fora;
    const std::int32_t perdedor = casa_venceu ? fora : casa;
    const std::int32_t tv = casa_venceu ? a : b;
    const std::int32_t tp = casa_venceu ? b : a;
    const time_& v = casa_venceu ? tc : tf;
    const time_& p = casa_venceu ? tf : tc;
    switch (tipo) {
    case tipo_liga:
        pr(tv, vencedor, por_divisao(v.divisao, {5, 4, 3, 2}));
        break;
    case tipo_copa:
        // A cup win earns points only against a loser of division 1 to 4.
        if (p.divisao >= 1 && p.divisao <= 4) pr(tv, vencedor, 5);
        break;
    case tipo_estadual:
        pr(tv, vencedor,
           v.divisao_estadual == 1                             ? 3
           : v.divisao_estadual == 2                           ? 2
           : v.divisao_estadual <= 4 && v.divisao_estadual > 0 ? 1
                                                               : 0);
        break;
    case tipo_continental1:
    case tipo_copa_mundo:
    case tipo_copa_america:
    case tipo_eurocopa:
        pr(tv, vencedor, 5);
        break;
    case tipo_continental2:
        pr(tv, vencedor, 4);
        break;
    default:
        break;
    }
    // Wins and losses are recorded after the points for every kind of match, including kinds that
    // award no points.
    registra_tecnico(m, tv, vencedor, 0, "v");
    registra_tecnico(m, tp, perdedor, 0, "d");
}

void credita_titulo_tecnico(Mundo& m, std::int32_t clube, std::int32_t pontos) {
    if (!indice_valido(m.times, clube)) return;
    const std::int32_t tecnico = m.times[static_cast<std::size_t>(clube)].tecnico;
    // The title is counted even when pontos is 0.
    registra_tecnico(m, tecnico, clube, 0, "t");
    if (pontos > 0) registra_tecnico(m, tecnico, clube, pontos, "pr");
}

std::string nome_tecnico_aleatorio(Mundo& m) {
    // Two independent draws over eleven first names and eleven surnames give 121 possible names,
    // and two coaches may share one.
    const auto a = static_cast<std::size_t>(m.Random(static_cast<std::int32_t>(primeiros_nomes.size())));
    const auto b = static_cast<std::size_t>(m.Random(static_cast<std::int32_t>(sobrenomes.size())));
    return std::string(primeiros_nomes[a]) + " " + sobrenomes[b];
}

std::int32_t novo_tecnico_computador(Mundo& m, std::int32_t pais, std::int32_t divisao) {
    tecnico_ c;
    c.nome.define(nome_tecnico_aleatorio(m));
    c.time = -1;
    c.time_anterior = -1;
    c.pais_trabalho = pais;
    c.nacionalidade = pais;
    c.divisao = divisao;
    m.tecnicos.push_back(c);
    // The index returned is that of the record just appended, the last one.
    return static_cast<std::int32_t>(m.tecnicos.size()) - 1;
}

pagina_carreira_ carreira_tecnico(const Mundo& m, std::int32_t tecnico, std::int32_t inicio) {
    pagina_carreira_ p;
    std::vector<const historico_tecnico_*> registros;
    // Walking the history backwards collects this coach's records newest first, since records are
    // appended with the current season.
    for (auto it = m.historico_tecnicos.rbegin(); it != m.historico_tecnicos.rend(); ++it)
        if (it->tecnico == tecnico) registros.push_back(&*it);
    for (const historico_tecnico_* h : registros) {
        p.jogos += h->jogos;
        p.vitorias += h->vitorias;
        p.derrotas += h->derrotas;
        p.pontos += h->pontos;
    }
    const auto n = static_cast<std::int32_t>(registros.size());
    // inicio is clamped into 0..n, so a start past the end yields an empty page that still carries
    // the totals.
    p.inicio = std::clamp(inicio, 0, n);
    const std::int32_t fim = std::min(n, p.inicio + linhas_carreira_tecnico);
    std::int32_t ano_acima = -1;
    for (std::int32_t i = p.inicio; i < fim; ++i) {
        const historico_tecnico_& h = *registros[static_cast<std::size_t>(i)];
        linha_carreira_ l;
        const std::int32_t ano = ano_base_temporada + h.temporada;
        // The first row of a page always shows its year; later rows leave ano empty when it equals
        // the row above.
        if (ano != ano_acima) l.ano = std::to_string(ano);
        ano_acima = ano;
        l.clube = h.clube;
        l.jogos = h.jogos;
        l.vitorias = h.vitorias;
        l.derrotas = h.derrotas;
        l.pontos = h.pontos;
        p.linhas.push_back(std::move(l));
    }
    // Example: with 40 records and inicio 15, the page holds rows 15 to 29, proximo is 30 and
    // anterior is 0. With inicio 30 it holds rows 30 to 39, proximo is -1 and anterior is 15.
    p.proximo = p.inicio + linhas_carreira_tecnico < n ? p.inicio + linhas_carreira_tecnico : -1;
    p.anterior = p.inicio > 0 ? std::max(0, p.inicio - linhas_carreira_tecnico) : -1;
    return p;
}
