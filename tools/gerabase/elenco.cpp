/*
 * Generates a club's squad: 25 professionals in a fixed spread of positions, then the juniors.
 * Each player gets a nationality, age, side, two characteristics and a talent scaled by the club's
 * level. Professionals are sorted by position and, within a position, by age capped at 29.
 * marca_titulares then picks the eleven starters in that order, and gera_elenco hands out stars by
 * club level. One name set is shared by professionals and juniors to keep names apart within the
 * club. Every draw comes from the caller's sorteio, so the order of calls fixes the result.
 */
#include "elenco.h"

#include <algorithm>
#include <set>

#include "nomes_gerados.h"
#include "world/tipos.h"

namespace {

// Characteristic weights per outfield position (index = characteristic 4..13).
const std::vector<std::vector<int>> pesos_habilidades{
    //  Arm Cab Cru Des Dri Fin Mar Pas Res Vel
    {},
    {0, 0, 3, 2, 1, 0, 2, 1, 2, 3}, // lateral
    {0, 3, 0, 3, 0, 0, 3, 1, 1, 1}, // zagueiro
    {3, 0, 1, 2, 2, 1, 2, 3, 2, 1}, // meio campo
    {1, 2, 0, 0, 3, 4, 0, 0, 0, 3}, // atacante
};

// Share of foreign players in the strongest clubs of a country.
int estrangeiros_pct(const pais_base& p) {
    // Fixed shares per country id: 45, 30, 22 or 8 for the ids listed, 6 for 29, and 15 for all
    // others.
    switch (p.id) {
    case 97:
    case 65:
    case 104:
    case 3:
        return 45;
    case 72:
    case 154:
    case 85:
    case 162:
    case 192:
        return 30;
    case 29:
        return 6;
    case 131:
    case 9:
    case 39:
    case 59:
    case 43:
    case 107:
    case 49:
        return 22;
    default:
        break;
    }
    if (p.id == 11 || p.id == 195 || p.id == 150 || p.id == 46 || p.id == 42 || p.id == 60 || p.id == 26 ||
        p.id == 151 || p.id == 198)
        return 8;
    return 15;
}

// A source country of foreign players and its weight in the draw.
struct origem {
    int pais;
    int peso;
};

// Where foreign players come from: South American leagues take their neighbours, others the big exporters.
const std::vector<origem> origens_sul{{29, 6}, {11, 8}, {195, 5}, {150, 5}, {46, 5},
                                      {42, 3}, {60, 3}, {151, 2}, {26, 1},  {198, 2}};
const std::vector<origem> origens_mundo{
    {29, 12}, {11, 9},  {72, 5},  {65, 3},  {154, 4}, {195, 4}, {46, 4},  {141, 3}, {75, 3},
    {50, 3},  {169, 3}, {36, 3},  {85, 3},  {52, 3},  {171, 3}, {3, 2},   {21, 3},  {150, 2},
    {42, 2},  {60, 2},  {127, 2}, {129, 2}, {10, 2},  {54, 2},  {179, 2}, {152, 2}, {159, 1},
    {63, 1},  {107, 1}, {49, 1},  {14, 1},  {68, 1},  {131, 1}, {97, 1},  {62, 1},  {100, 1},
    {198, 1}, {151, 1}, {27, 1},  {78, 1},  {180, 1}, {15, 1},  {162, 1}, {193, 1}, {192, 1},
    {76, 1},  {142, 1}, {102, 1}, {106, 1}, {157, 2}, {81, 1},
};

int nacionalidade(const pais_base& p, int nivel, sorteio& s) {
    // The share grows with the club's level, and levels below 4 count as 4. A share of 30 stays 30
    // at level 25 and becomes 12 at level 10.
    const int pct = estrangeiros_pct(p) * std::max(nivel, 4) / 25;
    if (!s.chance(pct)) return p.id;
    // Country 29 and the nine ids listed with it draw from origens_sul; all others draw from
    // origens_mundo.
    const auto& origens = (p.id == 29 || p.id == 11 || p.id == 195 || p.id == 150 || p.id == 46 ||
                           p.id == 42 || p.id == 60 || p.id == 26 || p.id == 151 || p.id == 198)
                              ? origens_sul
                              : origens_mundo;
    std::vector<int> pesos;
    for (const auto& o : origens)
        pesos.push_back(o.pais == p.id ? 0 : o.peso);
    return origens[static_cast<std::size_t>(s.ponderado(pesos))].pais;
}

// Goalkeepers take s.n(4). Outfield players take a weighted index over their position's row of
// ten, shifted by 4 into 4..13.
int habilidade(int posicao, sorteio& s) {
    if (posicao == goleiro) return s.n(4);
    return 4 + s.ponderado(pesos_habilidades[static_cast<std::size_t>(posicao)]);
}

// Chance of a left side per position. For professional laterals, gera_elenco overwrites it.
int lado_natural(int posicao, sorteio& s) {
    switch (posicao) {
    case zagueiro:
        return s.chance(20) ? lado_esquerdo : lado_direito;
    case meio_campo:
        return s.chance(25) ? lado_esquerdo : lado_direito;
    case atacante:
        return s.chance(22) ? lado_esquerdo : lado_direito;
    default:
        return s.chance(15) ? lado_esquerdo : lado_direito;
    }
}

// A name not yet used in the squad.
std::string nome_unico(int pais, std::set<std::string>& usados, sorteio& s) {
    // If all 12 drawn names are taken, the last one is returned even though it repeats.
    std::string nome;
    for (int tentativa = 0; tentativa < 12; ++tentativa) {
        nome = nome_jogador(lingua_do_pais(pais, s), s);
        if (usados.insert(nome).second) return nome;
    }
    return nome;
}

int posicao_junior(sorteio& s) {
    // Junior positions by weight. Further goalkeepers can be drawn besides the first junior, who
    // is always one.
    static const std::vector<int> pesos{1, 2, 2, 3, 2};
    return s.ponderado(pesos);
}

} // namespace

// Unknown country ids fall back to English. Otherwise the second language is picked with the
// country's pct_lingua2 chance.
idioma lingua_do_pais(int pais, sorteio& s) {
    const pais_base* p = pais_base_de(pais);
    if (!p) return idioma::ingles;
    return s.chance(p->pct_lingua2) ? p->lingua2 : p->lingua;
}

jogador_gerado gera_jogador(int posicao, int pais, int nivel, int idade_min, int idade_max, sorteio& s) {
    jogador_gerado j;
    j.pais = pais;
    j.posicao = posicao;
    const int faixa = idade_max - idade_min;
    // Age is the minimum plus two draws, each over half the range. For 18..34 the range of 16 is
    // split into 8 and 8.
    j.idade = idade_min + (s.n(faixa / 2 + 1) + s.n(faixa - faixa / 2 + 1));
    j.lado = lado_natural(posicao, s);
    j.habilidade1 = habilidade(posicao, s);
    // The second characteristic starts equal to the first. With s.chance(80), up to six redraws
    // look for a different one, so it may still match.
    j.habilidade2 = j.habilidade1;
    if (s.chance(80)) {
        for (int tentativa = 0; tentativa < 6 && j.habilidade2 == j.habilidade1; ++tentativa)
            j.habilidade2 = habilidade(posicao, s);
    }
    // Talent is the club's level divided by 3, plus a shift from s.entre(-1, 2), plus 1 for
    // players aged 21 or younger, clamped to 1..10. Level 24 with a shift of 0 gives 8, or 9 at
    // age 20.
    j.talento = std::clamp(nivel / 3 + s.entre(-1, 2) + (j.idade <= 21 ? 1 : 0), 1, 10);
    return j;
}

// Positions of a 25-player national squad: 3 goalkeepers, 4 laterals, 4 zagueiros, 8 midfielders
// and 6 forwards.
const std::vector<int>& posicoes_selecao() {
    static const std::vector<int> p{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3,
                                    3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4};
    return p;
}

void marca_titulares(std::vector<jogador_gerado>& jogadores) {
    // Starting places per position index 0..4, 11 in all.
    int vagas[5] = {1, 2, 2, 4, 2};
    bool lateral_lado[2] = {false, false};
    for (auto& j : jogadores) {
        j.titular = false;
        const int p = j.posicao;
        if (p < 0 || p > 4 || vagas[p] == 0) continue;
        // At first only one lateral per side starts. Because the list is sorted, the earlier,
        // older player of each side takes the place.
        if (p == lateral) {
            const int l = j.lado == lado_esquerdo ? 1 : 0;
            if (lateral_lado[l]) continue;
            lateral_lado[l] = true;
        }
        j.titular = true;
        --vagas[p];
    }
    // Laterals of one side only: the second starter comes from the same side.
    for (auto& j : jogadores)
        if (vagas[lateral] > 0 && j.posicao == lateral && !j.titular) {
            j.titular = true;
            --vagas[lateral];
        }
}

void gera_elenco(clube_gerado& c, const pais_base& p, sorteio& s) {
    std::set<std::string> usados;
    c.profissionais.clear();
    c.juniores.clear();

    // 3 goalkeepers, 4 laterals (two a side), 5 zagueiros, 8 midfielders, 5 forwards.
    static const std::vector<int> posicoes{0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3,
                                           3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4};
    // Professional laterals alternate right, left, right, left, whatever lado_natural drew.
    int laterais = 0;
    for (int posicao : posicoes) {
        const int pais = nacionalidade(p, c.nivel, s);
        jogador_gerado j = posicao == goleiro ? gera_jogador(posicao, pais, c.nivel, 19, 36, s)
                                              : gera_jogador(posicao, pais, c.nivel, 18, 34, s);
        if (posicao == lateral) j.lado = (laterais++ % 2 == 0) ? lado_direito : lado_esquerdo;
        j.nome = nome_unico(pais, usados, s);
        c.profissionais.push_back(std::move(j));
    }
    // Within each position the more experienced players come first and start.
    std::stable_sort(c.profissionais.begin(), c.profissionais.end(), [](const auto& a, const auto& b) {
        // Ages above 29 count as 29, so veterans tie with 29-year-olds and stable_sort keeps their
        // drawn order.
        if (a.posicao != b.posicao) return a.posicao < b.posicao;
        const int ia = std::min(a.idade, 29), ib = std::min(b.idade, 29);
        return ia > ib;
    });
    marca_titulares(c.profissionais);

    int estrelas = 0;
    if (c.nivel >= 22)
        estrelas = s.entre(2, 4);
    else if (c.nivel >= 19)
        estrelas = s.entre(1, 2);
    else if (c.nivel >= 15)
        estrelas = s.n(2);
    else if (c.nivel >= 10)
        estrelas = s.chance(20) ? 1 : 0;
    // For each star, s.chance(85) decides whether it should be a starter. Up to 30 random picks
    // then look for a non-star of that kind, so a club can end with fewer stars than drawn.
    for (int k = 0; k < estrelas; ++k) {
        const bool entre_titulares = s.chance(85);
        for (int tentativa = 0; tentativa < 30; ++tentativa) {
            auto& j =
                c.profissionais[static_cast<std::size_t>(s.n(static_cast<int>(c.profissionais.size())))];
            if (j.estrela || j.titular != entre_titulares) continue;
            j.estrela = true;
            // A star gains 2 talent, capped at 10.
            j.talento = std::min(10, j.talento + 2);
            break;
        }
    }

    const int juniores = s.entre(8, 12);
    for (int k = 0; k < juniores; ++k) {
        const int posicao = k == 0 ? goleiro : posicao_junior(s);
        // Juniors are home-grown unless s.chance(96) misses; a foreign junior uses the share for
        // level 25.
        const int pais = s.chance(96) ? p.id : nacionalidade(p, 25, s);
        jogador_gerado j = gera_jogador(posicao, pais, c.nivel, 16, 20, s);
        // Junior talent replaces the gera_jogador value with 2 + level/4 + s.n(5). Level 20 gives
        // 7 plus the draw.
        j.talento = std::clamp(2 + c.nivel / 4 + s.n(5), 1, 10);
        j.estrela = s.chance(4);
        j.nome = nome_unico(pais, usados, s);
        c.juniores.push_back(std::move(j));
    }
    // Juniors are ordered by position only, and stable_sort keeps their drawn order within each
    // position.
    std::stable_sort(c.juniores.begin(), c.juniores.end(),
                     [](const auto& a, const auto& b) { return a.posicao < b.posicao; });
}
