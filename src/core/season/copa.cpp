/*
 * Runs each country's national knockout cup through a season. gera_copa lays empty two-leg ties
 * for every phase on the calendar's cup dates. sorteia_copas draws clubs into each country's first
 * phase: a 64-club preliminary form for the big cup, otherwise a 32- or 16-club draw from pots.
 * encerra_dia_copa, called after each cup day, alternates the legs and after leg 2 decides the
 * phase through avanca_fase. The per-club flag na_copa_nacional is the shared state: draws set it,
 * decided ties clear it, and fase_pendente reads it so no phase is decided twice.
 */
#include "season/copa.h"

#include <algorithm>
#include <array>

#include "careers/carreira_tecnico.h"
#include "club/financas.h"
#include "match/em_campo.h"
#include "match/estatisticas_jogador.h"
#include "season/competicoes.h"
#include "season/mata_mata.h"
#include "season/monta_ligas.h"
#include "season/titulos.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

namespace {

// A pot holds 16 places: 16 ties of pot A against pot B in the 32-club form, or 8 ties inside pot
// A in the 16-club form.
constexpr std::int32_t lugares_pote = 16;
// Each of the four rows of the 64-club form holds 20 places.
constexpr std::int32_t lugares_fila = 20;

// A pot filled in order: places beyond its size and clubs already in it are refused.
struct pote_ {
    std::vector<std::int32_t> clubes;
    std::size_t tamanho;
    explicit pote_(std::size_t n) : tamanho(n) {}
    bool cheio() const { return clubes.size() >= tamanho; }
    void poe(std::int32_t c) {
        // Negative ids, the -1 of an empty division place, are dropped, so callers can pour raw
        // division lists in.
        if (c < 0 || cheio() || std::find(clubes.begin(), clubes.end(), c) != clubes.end()) return;
        clubes.push_back(c);
    }
    // The places, -1 where no club came.
    std::vector<std::int32_t> lugares() const {
        std::vector<std::int32_t> l = clubes;
        // Pads to the pot size so the pairing loops can index every place; for example, a pot with
        // 13 clubs ends in three -1 places.
        l.resize(tamanho, -1);
        return l;
    }
};

// Each place p in order exchanged with a place drawn over the whole list.
void embaralha(Mundo& m, std::vector<std::int32_t>& l) {
    const auto n = static_cast<std::int32_t>(l.size());
    for (std::size_t p = 0; p < l.size(); ++p)
        std::swap(l[p], l[static_cast<std::size_t>(m.Random(n))]);
}

// Club at place `i` (1-based) of division `d` (1-based), -1 for an empty place or one outside the lists.
std::int32_t da_divisao(const pais_& p, std::int32_t d, std::int32_t i) {
    if (d < 1 || d > max_divisoes || d > p.num_divisoes || i < 1 || i > max_clubes_divisao) return -1;
    return p.divisoes[d - 1][i - 1];
}

// The clubs of the countries in play: the first `num_clubes` of the club array.
std::int32_t clubes_nacionais(const Mundo& m) {
    // Clamped to the club array, so a count larger than m.times, or a negative one, never indexes
    // outside it.
    return static_cast<std::int32_t>(
        std::min<std::size_t>(static_cast<std::size_t>(std::max(m.estado.num_clubes, 0)), m.times.size()));
}

// The humans of divisions `de`..`ate`, in division-list order.
void poe_humanos(const Mundo& m, const pais_& p, pote_& pote, std::int32_t de, std::int32_t ate,
                 std::int32_t tamanho) {
    for (std::int32_t d = de; d <= ate; ++d)
        for (std::int32_t i = 1; i <= tamanho; ++i)
            if (const std::int32_t c = da_divisao(p, d, i); clube_humano(m, c)) pote.poe(c);
}

// The computer clubs of division `d`, in division-list order.
void poe_computador(const Mundo& m, const pais_& p, pote_& pote, std::int32_t d, std::int32_t tamanho) {
    for (std::int32_t i = 1; i <= tamanho; ++i)
        if (const std::int32_t c = da_divisao(p, d, i); c >= 0 && !clube_humano(m, c)) pote.poe(c);
}

// Every club of the country is out of the cup before a draw marks the ones it takes.
void limpa_marcas(Mundo& m, std::int32_t pais) {
    for (time_& t : m.times)
        if (t.pais == pais) t.na_copa_nacional = 0;
}

void marca(Mundo& m, std::int32_t c) {
    if (indice_valido(m.times, c)) m.times[static_cast<std::size_t>(c)].na_copa_nacional = 1;
}

// Clubs into the ties of a phase in order, leg 1 at home for the first of each pair.
void preenche(Mundo& m, std::int32_t indice_pais, std::int32_t fase,
              const std::vector<std::pair<std::int32_t, std::int32_t>>& pares) {
    // Ties and pairs are matched by position; extra pairs are dropped, and ties beyond the pairs
    // keep what they held.
    const std::vector<eliminatoria_> ties = confrontos_da_fase(m.partidas, tipo_copa, indice_pais, fase);
    for (std::size_t i = 0; i < ties.size() && i < pares.size(); ++i) {
        define_confronto(m.partidas, ties[i], pares[i].first, pares[i].second);
        // Marking after limpa_marcas leaves only drawn clubs flagged; marca ignores the -1 of an
        // empty place.
        marca(m, pares[i].first);
        marca(m, pares[i].second);
    }
}

// The 64-club form's ties: H at home in leg 1 against V, each as (row, place).
struct lugar_ {
    std::int8_t fila, lugar;
};
// Rows 1 to 3 are divisions 1 to 3 in drawn order, and row 4 holds the division-4 and division-0
// clubs. The 32 ties use all 20 places of rows 1 to 3 and only places 1 to 4 of row 4, 64 clubs in
// all. A row-1 club is always at home in leg 1; row 2 hosts with places 1 to 12 and visits with
// places 13 to 20.
constexpr std::array<std::array<lugar_, 2>, 32> chave_grande{{
    {{{1, 1}, {3, 1}}},   {{{2, 1}, {4, 1}}},   {{{1, 2}, {3, 2}}},   {{{2, 2}, {3, 3}}},
    {{{1, 3}, {3, 4}}},   {{{2, 3}, {3, 5}}},   {{{1, 4}, {3, 6}}},   {{{2, 4}, {3, 7}}},
    {{{1, 5}, {3, 8}}},   {{{2, 5}, {4, 2}}},   {{{1, 6}, {3, 9}}},   {{{2, 6}, {3, 10}}},
    {{{1, 7}, {3, 11}}},  {{{2, 7}, {3, 12}}},  {{{1, 8}, {3, 13}}},  {{{2, 8}, {3, 14}}},
    {{{1, 9}, {2, 13}}},  {{{2, 9}, {3, 15}}},  {{{1, 10}, {3, 16}}}, {{{2, 10}, {2, 14}}},
    {{{1, 11}, {3, 17}}}, {{{2, 11}, {3, 18}}}, {{{1, 12}, {2, 15}}}, {{{2, 12}, {3, 19}}},
    {{{1, 13}, {4, 3}}},  {{{1, 14}, {3, 20}}}, {{{1, 15}, {2, 16}}}, {{{1, 16}, {4, 4}}},
    {{{1, 17}, {2, 17}}}, {{{1, 18}, {2, 18}}}, {{{1, 19}, {2, 19}}}, {{{1, 20}, {2, 20}}},
}};

// The cup's consequences of one decided tie of phase `fase`.
void tie_decidido(Mundo& m, const pais_& pais, std::int32_t fase, const desfecho_& d) {
    // A loser, when there is one, leaves the cup and has its exit phase recorded.
    if (indice_valido(m.times, d.perdedor)) {
        m.times[static_cast<std::size_t>(d.perdedor)].na_copa_nacional = 0;
        // A club out in the first phase is written as out in phase 0.
        registra_resultado_competicao(m, d.perdedor, tipo_copa, fase == fase_primeira ? 0 : fase, pais.pais);
        confianca_mata_mata(m, tipo_copa, fase, d.perdedor, d.vencedor);
    }
    // Only the final goes on to titles, prizes and coach credit.
    if (fase != fase_final || !indice_valido(m.times, d.vencedor)) return;
    m.times[static_cast<std::size_t>(d.vencedor)].na_copa_nacional = 0;
    registra_resultado_competicao(m, d.vencedor, tipo_copa, fase_campeao, pais.pais);
    premia_artilheiro(m, tipo_copa, pais.pais, -1);
    // Places 1 and 2 are the winner and loser in that order, worth 10 and 7 placing points
    // respectively.
    const std::int32_t finalistas[2] = {d.vencedor, d.perdedor};
    for (std::int32_t colocacao = 1; colocacao <= 2; ++colocacao) {
        const std::int32_t c = finalistas[colocacao - 1];
        if (!indice_valido(m.times, c)) continue; // a walkover final has no runner-up
        registra_titulo(m, tipo_copa, c, pais.pais, colocacao, -1);
        registra_titulo_tecnico(m, tipo_copa, c, -1, colocacao, pais.pais);
        paga_premio(m, c, colocacao == 1 ? premio_campeao_copa : premio_vice_copa);
        // pontos_colocacao is indexed by kind minus one, while titulos_tecnico below is indexed by
        // the kind itself.
        m.times[static_cast<std::size_t>(c)].pontos_colocacao[tipo_copa - 1] += colocacao == 1 ? 10 : 7;
    }
    const std::int32_t tecnico = m.times[static_cast<std::size_t>(d.vencedor)].tecnico;
    if (indice_valido(m.tecnicos, tecnico))
        ++m.tecnicos[static_cast<std::size_t>(tecnico)].titulos_tecnico[tipo_copa];
    credita_titulo_tecnico(m, d.vencedor, 20);
}

bool na_copa(const Mundo& m, std::int32_t c) {
    return indice_valido(m.times, c) && m.times[static_cast<std::size_t>(c)].na_copa_nacional;
}

// Phase `fase` of a country's cup still waits for its decision: a tie whose two clubs are both still in
// the cup, a final whose club is still in it, or winners not yet in the next phase. Deciding a phase
// twice would eliminate and pay twice.
bool fase_pendente(const Mundo& m, std::int32_t indice_pais, std::int32_t fase) {
    const std::vector<eliminatoria_> ties = confrontos_da_fase(m.partidas, tipo_copa, indice_pais, fase);
    bool algum = false;
    for (const eliminatoria_& c : ties) {
        // A final stays pending while either finalist is flagged, because both flags are cleared
        // only once it is decided.
        if (fase == fase_final && (na_copa(m, c.clube_x) || na_copa(m, c.clube_y))) return true;
        // In earlier phases the winner keeps its flag, so a decided tie has at most one flagged
        // club.
        if (na_copa(m, c.clube_x) && na_copa(m, c.clube_y)) return true;
        // algum records whether any club was drawn into the phase; a phase without clubs has
        // nothing to decide.
        algum = algum || c.clube_x >= 0 || c.clube_y >= 0;
    }
    if (fase == fase_final || !algum) return false;
    const std::vector<eliminatoria_> seguintes =
        confrontos_da_fase(m.partidas, tipo_copa, indice_pais, fase + 1);
    // With no ties in a following phase, the phase counts as decided.
    if (seguintes.empty()) return false;
    // Any club already placed in the next phase means the winners were moved on.
    for (const eliminatoria_& c : seguintes)
        if (c.clube_x >= 0 || c.clube_y >= 0) return false;
    return true;
}

} // namespace

std::string_view nome_fase_copa(std::int32_t fase) {
    static constexpr std::string_view nomes[] = {"Fase preliminar", "1ª fase", "Oitavas", "Quartas",
                                                 "Semi-final",      "Final",   "Campeão"};
    // An out-of-range phase gives an empty view instead of reading past the table.
    if (fase < 0 || fase > fase_campeao) return {};
    return nomes[fase];
}

std::string nome_copa(std::int32_t pais) {
    if (pais == pais_brasil) return "Copa do Brasil";
    if (pais == pais_personalizado) return "Copa Internacional";
    return "Copa " + std::string(nome_pais(pais));
}

std::string titulo_copa(std::int32_t pais, std::int32_t fase, std::int32_t jogo) {
    static constexpr std::string_view nomes[] = {"Fase preliminar",  "1ª fase",    "Oitavas de Final",
                                                 "Quartas de Final", "Semi-final", "Final"};
    std::string t = nome_copa(pais);
    // For example, titulo_copa(pais_brasil, fase_final, 2) gives "Copa do Brasil - Final - 2º
    // jogo".
    if (fase >= fase_preliminar && fase <= fase_final) t += " - " + std::string(nomes[fase]) + " - ";
    return t + std::to_string(jogo) + "º jogo";
}

bool copa_grande_do_pais(const pais_& p, std::int32_t modo_divisoes) {
    return modo_divisoes == 2 && p.pais == pais_brasil && p.tamanho_copa > 80;
}

std::int32_t primeira_fase_copa(const pais_& p, std::int32_t modo_divisoes) {
    // Only division modes 2 and 4 have a cup; any other mode gives -1, and gera_copa and
    // sorteia_copa then do nothing.
    if (modo_divisoes != 2 && modo_divisoes != 4) return -1;
    if (copa_grande_do_pais(p, modo_divisoes)) return fase_preliminar;
    // For example, mode 4 with three divisions starts at the 32-club first phase, while mode 4
    // with two divisions starts at the round of 16.
    const bool trinta_e_dois =
        (modo_divisoes == 2 && p.num_divisoes >= 2) || (modo_divisoes == 4 && p.num_divisoes >= 3);
    return trinta_e_dois ? fase_primeira : fase_oitavas;
}

std::int32_t gera_copa(std::vector<partida_>& partidas, const calendario_& cal,
                       const std::vector<pais_>& paises, std::int32_t modo_divisoes, std::int32_t indice,
                       bool grande) {
    if (!indice_valido(paises, indice)) return 0;
    const pais_& p = paises[static_cast<std::size_t>(indice)];
    const std::int32_t primeira = primeira_fase_copa(p, modo_divisoes);
    if (primeira < 0) return 0;
    // Dates come in slot order, and each phase uses two consecutive dates, leg 1 then leg 2.
    const std::vector<double> datas = datas_do_tipo(cal, tipo_copa);
    // With the big cup, the first two cup dates belong to the preliminary round, which shifts
    // every later phase by two dates.
    const std::size_t f = grande ? 2 : 0;
    // Tie numbers count down across all phases, from 63 when the preliminary round is present
    // (32+16+8+4+2+1 ties) or from 31 otherwise, so later phases get lower numbers.
    std::int32_t numero = primeira == fase_preliminar ? 63 : 31;
    const std::size_t antes = partidas.size();
    for (std::int32_t fase = primeira; fase <= fase_final; ++fase) {
        // The final has one tie and each earlier phase doubles it: 2 semi-finals, 4
        // quarter-finals, and so on.
        const std::int32_t ties = 1 << (fase_final - fase);
        const std::size_t d = fase == fase_preliminar ? 0 : f + 2 * static_cast<std::size_t>(fase - 1);
        // When dates run out, this phase and all later ones are skipped; the returned count shows
        // how many matches were actually added.
        if (d + 1 >= datas.size()) break; // the calendar holds no dates for this phase nor the next
        // Clubs are left as -1 here, to be filled by the draw or by avanca_fase.
        for (std::int32_t t = 0; t < ties; ++t, --numero)
            for (std::int32_t perna = 1; perna <= 2; ++perna)
                acrescenta_partida(partidas, -1, -1, numero, perna, indice, tipo_copa, fase,
                                   datas[d + static_cast<std::size_t>(perna - 1)]);
    }
    return static_cast<std::int32_t>(partidas.size() - antes);
}

void sorteia_copa(Mundo& m, std::int32_t indice_pais) {
    if (!indice_valido(m.paises, indice_pais)) return;
    const pais_& p = m.paises[static_cast<std::size_t>(indice_pais)];
    const std::int32_t modo = m.estado.modo_divisoes;
    const std::int32_t fase = primeira_fase_copa(p, modo);
    // The big cup's preliminary form is drawn by sorteia_copa_grande, and countries without a cup
    // (-1) are skipped.
    if (fase != fase_primeira && fase != fase_oitavas) return;
    const std::int32_t n = clubes_por_divisao(modo);
    pote_ a(lugares_pote), b(lugares_pote);
    if (fase == fase_primeira && modo == 2) {
        if (p.pais == pais_brasil && m.estado.temporada >= 2 && m.estado.jogar_continental1) {
            // The clubs in this season's tier-1 continental cup stay out; the places go further down.
            // Without the continental cups the ordinary draw holds (its human clubs of the second
            // division always enter).
            for (std::int32_t d = 1; d <= 2; ++d)
                for (std::int32_t i = 1; i <= n; ++i) {
                    const std::int32_t c = da_divisao(p, d, i);
                    // Eligible clubs of divisions 1 and 2 in list order: the first 16 fill pot A,
                    // the next ones go to pot B until it also holds 16.
                    if (c < 0 || m.times[static_cast<std::size_t>(c)].no_continental1) continue;
                    if (!a.cheio())
                        a.poe(c);
                    else
                        b.poe(c);
                }
        } else {
            // Places 1 to 16 of division 1 form pot A and places 17 to 20 open pot B. The rest of
            // B goes to division 2, human clubs first, so a full pot leaves out computer clubs.
            for (std::int32_t i = 1; i <= 16; ++i)
                a.poe(da_divisao(p, 1, i));
            for (std::int32_t i = 17; i <= 20; ++i)
                b.poe(da_divisao(p, 1, i));
            poe_humanos(m, p, b, 2, 2, n);
            poe_computador(m, p, b, 2, n);
        }
    } else if (fase == fase_primeira) {
        // Mode 4: the top 10 of division 1 and top 6 of division 2 form pot A. Pot B starts with
        // places 7 to 10 of division 2, then takes the human clubs of divisions 3 and 4, then the
        // computer clubs of divisions 3 and 4.
        for (std::int32_t i = 1; i <= 10; ++i)
            a.poe(da_divisao(p, 1, i));
        for (std::int32_t i = 1; i <= 6; ++i)
            a.poe(da_divisao(p, 2, i));
        for (std::int32_t i = 7; i <= 10; ++i)
            b.poe(da_divisao(p, 2, i));
        poe_humanos(m, p, b, 3, 4, n);
        poe_computador(m, p, b, 3, n);
        poe_computador(m, p, b, 4, n);
        // With only three divisions, clubs of division 0 in club-array order fill whatever is
        // still free in pot B.
        if (p.num_divisoes == 3)
            for (std::int32_t c = 0; c < clubes_nacionais(m) && !b.cheio(); ++c)
                if (m.times[static_cast<std::size_t>(c)].pais == p.pais &&
                    m.times[static_cast<std::size_t>(c)].divisao == 0)
                    b.poe(c);
    } else if (modo == 2) {
        // Round-of-16 form: all 16 places are in pot A and are paired among themselves.
        poe_humanos(m, p, a, 1, 1, n);
        poe_computador(m, p, a, 1, n);
    } else {
        poe_humanos(m, p, a, 1, max_divisoes, n);
        poe_computador(m, p, a, 1, n);
        poe_computador(m, p, a, 2, n);
    }

    // Pot B is shuffled only in the 32-club form, the only form that reads it.
    std::vector<std::int32_t> pa = a.lugares();
    std::vector<std::int32_t> pb = b.lugares();
    embaralha(m, pa);
    if (fase == fase_primeira) embaralha(m, pb);
    // Marks are cleared after the pots are built and before preenche, so a club of the country
    // that was not drawn ends out of the cup.
    limpa_marcas(m, p.pais);
    std::vector<std::pair<std::int32_t, std::int32_t>> pares;
    if (fase == fase_primeira)
        for (std::size_t i = 0; i < lugares_pote; ++i)
            pares.emplace_back(pa[i], pb[i]);
    else
        for (std::size_t i = 0; i < lugares_pote / 2; ++i)
            pares.emplace_back(pa[i], pa[i + lugares_pote / 2]);
    preenche(m, indice_pais, fase, pares);
}

void sorteia_copa_grande(Mundo& m, std::int32_t indice_pais) {
    if (!indice_valido(m.paises, indice_pais)) return;
    const pais_& p = m.paises[static_cast<std::size_t>(indice_pais)];
    if (m.estado.modo_divisoes != 2) return;
    // Rows 1 to 3 hold places 1 to 20 of divisions 1 to 3, with -1 where a division is shorter or
    // missing.
    std::array<std::vector<std::int32_t>, 4> filas;
    for (std::int32_t d = 1; d <= 3; ++d)
        for (std::int32_t i = 1; i <= lugares_fila; ++i)
            filas[static_cast<std::size_t>(d - 1)].push_back(da_divisao(p, d, i));
    std::vector<std::int32_t>& quarta = filas[3];
    // Row 4 takes the country's clubs of division 4 or 0 in club-array order, up to 20, and is
    // then padded with -1.
    for (std::int32_t c = 0; c < clubes_nacionais(m) && quarta.size() < lugares_fila; ++c) {
        const time_& t = m.times[static_cast<std::size_t>(c)];
        if (t.pais == p.pais && (t.divisao == 4 || t.divisao == 0)) quarta.push_back(c);
    }
    quarta.resize(lugares_fila, -1);
    for (std::vector<std::int32_t>& fila : filas)
        embaralha(m, fila);
    // The extras, when all valid (an empty list counts as valid), overwrite the first places of
    // the shuffled row 4; of that row, the bracket reads only places 1 to 4.
    if (std::all_of(m.extras_copa.begin(), m.extras_copa.end(),
                    [&m](std::int32_t c) { return indice_valido(m.times, c); }))
        std::copy(m.extras_copa.begin(), m.extras_copa.end(), quarta.begin());
    limpa_marcas(m, p.pais);
    const auto clube = [&filas](lugar_ l) {
        return filas[static_cast<std::size_t>(l.fila - 1)][static_cast<std::size_t>(l.lugar - 1)];
    };
    std::vector<std::pair<std::int32_t, std::int32_t>> pares;
    for (const auto& [h, v] : chave_grande)
        pares.emplace_back(clube(h), clube(v));
    preenche(m, indice_pais, fase_preliminar, pares);
}

void sorteia_copas(Mundo& m) {
    // fase_copa is shared by all countries and starts at the preliminary round only when the world
    // holds the big cup.
    const bool grande = copa_grande(m);
    for (std::size_t c = 0; c < m.paises.size(); ++c) {
        const auto i = static_cast<std::int32_t>(c);
        if (copa_grande_do_pais(m.paises[c], m.estado.modo_divisoes))
            sorteia_copa_grande(m, i);
        else
            sorteia_copa(m, i);
    }
    m.estado.fase_copa = grande ? fase_preliminar : fase_primeira;
    m.estado.jogo_copa = 1;
    m.estado.rodada_copa = 1;
}

void avanca_fase(Mundo& m, std::int32_t tipo, std::int32_t competicao) {
    // Only the national cup is handled here, and competicao is the country index.
    if (tipo != tipo_copa || !indice_valido(m.paises, competicao)) return;
    const std::int32_t fase = m.estado.fase_copa;
    if (fase < fase_preliminar || fase > fase_final || !fase_pendente(m, competicao, fase)) return;
    // The callback holds its own copy of the country while tie_decidido changes m.
    const pais_ pais = m.paises[static_cast<std::size_t>(competicao)];
    // The final passes -1 as the next phase, so nothing moves on after it.
    avanca_chave(m, tipo_copa, competicao, fase, fase == fase_final ? -1 : fase + 1, regra_confronto_{},
                 [&](const eliminatoria_&, const desfecho_& d) { tie_decidido(m, pais, fase, d); });
}

void encerra_dia_copa(Mundo& m, bool jogado) {
    estado_jogo_& e = m.estado;
    // jogo_copa tracks the leg. After leg 1 it only flips to 2. After leg 2, each country's phase
    // is decided unless that country's cup was closed in the archive on a played day, and the
    // shared phase then advances.
    if (e.jogo_copa == 2) {
        for (std::size_t c = 0; c < m.paises.size(); ++c) {
            const auto i = static_cast<std::int32_t>(c);
            // On a day not played, no country counts as closed, so every country goes through
            // avanca_fase, which skips phases that are not pending.
            const bool decidida =
                jogado && std::any_of(m.arquivo.grupos_encerrados.begin(), m.arquivo.grupos_encerrados.end(),
                                      [i](const grupo_encerrado_& g) {
                                          return g.tipo == tipo_copa && g.contador == i;
                                      });
            if (!decidida) avanca_fase(m, tipo_copa, i);
        }
        e.jogo_copa = 1;
        ++e.fase_copa;
    } else {
        e.jogo_copa = 2;
    }
    // rodada_copa counts every cup day, both legs included.
    ++e.rodada_copa;
}

bool copa_joga_hoje(const Mundo& m) {
    // A fixture counts only if its date equals today's slot date and both clubs are set; ties
    // still holding a -1 club are ignored.
    const double hoje = m.calendario.data(m.estado.dia_atual);
    for (const partida_& p : m.partidas)
        if (p.tipo == tipo_copa && p.data == hoje && !p.jogada && indice_valido(m.times, p.mandante) &&
            indice_valido(m.times, p.visitante))
            return true;
    return false;
}

bool humano_na_copa_hoje(const Mundo& m) {
    // Uses the same test as copa_joga_hoje, limited to fixtures with a human club on either side.
    const double hoje = m.calendario.data(m.estado.dia_atual);
    for (const partida_& p : m.partidas)
        if (p.tipo == tipo_copa && p.data == hoje && !p.jogada && indice_valido(m.times, p.mandante) &&
            indice_valido(m.times, p.visitante) &&
            (clube_humano(m, p.mandante) || clube_humano(m, p.visitante)))
            return true;
    return false;
}

namespace {

std::int32_t colocado_copa(const Mundo& m, std::int32_t pais, std::int32_t temporada,
                           std::int32_t colocacao) {
    const std::int32_t k = numero_competicao(m, tipo_copa, pais, -1);
    // A k of 0 means the registry holds no cup for the country, since 0 is the friendly record; -1
    // is returned then.
    if (k <= 0) return -1;
    // The search runs from the newest record, so the latest entry for that season and place wins.
    for (auto r = m.registro_titulos.rbegin(); r != m.registro_titulos.rend(); ++r)
        if (r->temporada == temporada && r->competicao == k && r->colocacao == colocacao) return r->clube;
    return -1;
}

} // namespace

std::int32_t campeao_copa(const Mundo& m, std::int32_t pais, std::int32_t temporada) {
    return colocado_copa(m, pais, temporada, 1);
}

std::int32_t vice_copa(const Mundo& m, std::int32_t pais, std::int32_t temporada) {
    return colocado_copa(m, pais, temporada, 2);
}
