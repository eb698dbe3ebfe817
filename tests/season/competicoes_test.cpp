/*
 * These tests cover the competition registry. monta_registro fills the world's list of (tipo,
 * dono, subcodigo) records from its countries and game-state flags, numero_competicao maps a
 * lookup to a record's index, and nome_competicao turns a record or an index into a display name.
 * The fixtures build small worlds from country ids and division counts. Index 0 holds the friendly
 * record {0, -1, -1}, and any lookup that finds nothing also returns 0.
 */
#include "season/competicoes.h"

#include "season/tipos_competicao.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

// Compares tipo, dono and subcodigo, the fields the expected braced lists spell out.
bool operator==(const competicao_& a, const competicao_& b) {
    return a.tipo == b.tipo && a.dono == b.dono && a.subcodigo == b.subcodigo;
}

// Adds one country per (id, divisions) pair, kept in the order given, and league records follow
// that order.
Mundo mundo_de(std::initializer_list<std::pair<std::int32_t, std::int32_t>> paises) {
    Mundo m;
    for (auto [id, divisoes] : paises) {
        pais_ p = novo_pais(id);
        p.num_divisoes = divisoes;
        m.paises.push_back(p);
    }
    return m;
}

} // namespace

TEST(Competicoes, SoLigasComTudoDesligado) {
    Mundo m = mundo_de({{29, 4}, {11, 2}});
    monta_registro(m);
    // With every flag off, only the friendly record and the league records appear: one per
    // division, country 29's four before country 11's two.
    const std::vector<competicao_> esperado = {{0, -1, -1}, {1, 29, 1}, {1, 29, 2}, {1, 29, 3},
                                               {1, 29, 4},  {1, 11, 1}, {1, 11, 2}};
    ASSERT_EQ(m.competicoes.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i)
        EXPECT_TRUE(m.competicoes[i] == esperado[i]) << i;
}

TEST(Competicoes, OrdemComTudoLigado) {
    Mundo m = mundo_de({{29, 3}, {3, 1}});
    estado_jogo_& e = m.estado;
    e.jogar_copa = e.jogar_estaduais = e.jogar_continental1 = e.jogar_continental2 = 1;
    e.jogar_copa_mundo = e.jogar_copa_america = e.jogar_eurocopa = 1;
    e.quarta_regional = 1; // Brazil keeps four league records with three divisions playing
    // Indexed by state, each value is how many state championships that state gets: two for state
    // 10 and one for state 25, giving {3,10,1}, {3,10,2} and {3,25,1}.
    std::array<std::int32_t, num_estados> subdivisoes{};
    subdivisoes[10] = 2;
    subdivisoes[25] = 1;
    monta_registro(m, subdivisoes);
    // The order is leagues, national cups per country, state championships, tier-1 continental
    // subcodes 0..3, the club world cup, tier-2 subcodes 0 and 1, and then type 10 before types 7,
    // 8 and 9.
    const std::vector<competicao_> esperado = {
        {0, -1, -1}, {1, 29, 1}, {1, 29, 2},  {1, 29, 3},  {1, 29, 4},  {1, 3, 1},   {2, 29, -1}, {2, 3, -1},
        {3, 10, 1},  {3, 10, 2}, {3, 25, 1},  {4, -1, 0},  {4, -1, 1},  {4, -1, 2},  {4, -1, 3},  {5, -1, -1},
        {6, -1, 0},  {6, -1, 1}, {10, -1, 0}, {10, -1, 1}, {7, -1, -1}, {8, -1, -1}, {9, -1, -1}};
    ASSERT_EQ(m.competicoes.size(), esperado.size());
    for (std::size_t i = 0; i < esperado.size(); ++i)
        EXPECT_TRUE(m.competicoes[i] == esperado[i]) << i;

    struct busca {
        std::int32_t tipo, dono, sub, indice;
    };
    // For types 2, 4, 6, 7 and 10 the subcode passed is not matched; for example {4,3,99} lands on
    // index 11. Continental types resolve from the owner country: 3 goes to subcode 0, 29 and 131
    // to 1, 10 to 2, and 0 to 3.
    for (const busca& b : {busca{1, 29, 1, 1},
                           {1, 29, 4, 4},
                           {1, 3, 1, 5},
                           {2, 3, 7, 7},
                           {3, 10, 2, 9},
                           {3, 25, 1, 10},
                           {4, 3, 99, 11}, // Alemanha: Liga dos Campeões
                           {4, 29, -1, 12},
                           {4, 131, -1, 12}, // México plays the Libertadores
                           {4, 10, -1, 13},
                           {4, 0, -1, 14},
                           {5, -1, -1, 15},
                           {6, 11, -1, 17},
                           {6, 3, -1, 16},
                           {10, 29, -1, 19},
                           {10, 3, -1, 18},
                           {7, 5, 5, 20},
                           {8, -1, -1, 21},
                           {9, -1, -1, 22},
                           // misses: the friendly record
                           {1, 29, 5, 0},
                           {1, 11, 1, 0},
                           {3, 10, 3, 0},
                           {6, 10, -1, 0},
                           {4, 38, -1, 0},
                           {0, -1, -1, 0},
                           {11, -1, -1, 0},
                           {-2, 0, 0, 0}})
        EXPECT_EQ(numero_competicao(m, b.tipo, b.dono, b.sub), b.indice)
            << b.tipo << " " << b.dono << " " << b.sub;
}

// With only the tier-2 flag on, the registry holds four records and the tier-2 record sits at
// index 2 after the friendly and the single league. No recopa record exists, so that lookup falls
// back to 0.
TEST(Competicoes, SegundoNivelSoComOPrimeiro) {
    Mundo m = mundo_de({{29, 1}});
    m.estado.jogar_continental2 = 1;
    monta_registro(m);
    ASSERT_EQ(m.competicoes.size(), 4u);
    EXPECT_EQ(m.competicoes[2].tipo, tipo_continental2);
    EXPECT_EQ(numero_competicao(m, tipo_recopa, 29, -1), 0);
}

// A world with no registry still answers: lookups give 0, and names for index 0 or a negative
// index are empty.
TEST(Competicoes, SemRegistroABuscaDaZero) {
    Mundo m;
    EXPECT_EQ(numero_competicao(m, tipo_liga, 29, 1), 0);
    EXPECT_EQ(nome_competicao(m, 0), "");
    EXPECT_EQ(nome_competicao(m, -1), "");
}

TEST(Competicoes, Nomes) {
    struct caso {
        competicao_ c;
        const char* nome;
    };
    // Division 1 carries no suffix, 2..4 get "Nª divisão", and 5 is "Regional". For continental
    // types the subcode picks the name, and an unknown type or subcode gives "".
    for (const caso& c : {caso{{1, 29, 1}, "Camp. Brasil"},
                          {{1, 29, 2}, "Camp. Brasil - 2ª divisão"},
                          {{1, 104, 3}, "Camp. Itália - 3ª divisão"},
                          {{1, 29, 4}, "Camp. Brasil - 4ª divisão"},
                          {{1, 29, 5}, "Camp. Brasil - Regional"},
                          {{2, 11, -1}, "Copa Argentina"},
                          {{3, 25, 1}, "Camp. Paulista"},
                          {{4, -1, 1}, "Libertadores"},
                          {{4, -1, 0}, "Liga dos Campeões"},
                          {{4, -1, 2}, "Liga Africana"},
                          {{4, -1, 3}, "Liga Asiática"},
                          {{5, -1, -1}, "Mundial de Clubes"},
                          {{6, -1, 1}, "Sul-Americana"},
                          {{6, -1, 0}, "Liga Europa da UEFA"},
                          {{7, -1, -1}, "Copa do Mundo"},
                          {{8, -1, -1}, "Copa América"},
                          {{9, -1, -1}, "Eurocopa"},
                          {{10, -1, 1}, "Recopa Sul-Americana"},
                          {{10, -1, 0}, "Recopa Europeia"},
                          {{0, -1, -1}, ""},
                          {{4, -1, 7}, ""},
                          {{42, -1, -1}, ""}})
        EXPECT_EQ(nome_competicao(c.c), c.nome);
    // Names by index read the built registry: friendly, then Brazil's divisions 1 and 2, so index
    // 3 is past the end and yields "".
    Mundo m = mundo_de({{29, 2}});
    monta_registro(m);
    EXPECT_EQ(nome_competicao(m, 2), "Camp. Brasil - 2ª divisão");
    EXPECT_EQ(nome_competicao(m, 3), "");
}
