#include "brasil.h"

#include <numeric>

namespace {

// AC AL AM AP BA CE DF ES GO MA MG MS MT PA PB PE PI PR RJ RN RO RR RS SC SE SP TO
constexpr std::array<estado_base, 27> estados{{
    {6, 0, 0}, {8, 1, 2},  {8, 1, 2},  {6, 0, 0},  {16, 5, 6},   {12, 4, 5}, {8, 1, 2},
    {8, 1, 2}, {12, 4, 4}, {8, 1, 1},  {20, 7, 9}, {7, 1, 1},    {8, 1, 2},  {10, 3, 3},
    {8, 1, 1}, {12, 5, 5}, {7, 1, 1},  {16, 6, 7}, {22, 8, 10},  {8, 1, 1},  {6, 0, 0},
    {6, 0, 0}, {22, 7, 9}, {14, 6, 5}, {7, 1, 1},  {32, 14, 14}, {6, 0, 0},
}};

} // namespace

const std::array<estado_base, 27>& estados_base() {
    return estados;
}

int total_clubes_brasil() {
    return std::accumulate(estados.begin(), estados.end(), 0,
                           [](int s, const estado_base& e) { return s + e.total; });
}

int nacionais_brasil() {
    return std::accumulate(estados.begin(), estados.end(), 0,
                           [](int s, const estado_base& e) { return s + e.nacionais; });
}

int rivais_da_capital(int estado) {
    switch (estado) {
    case 18:
        return 4;
    case 25:
    case 10:
        return 3;
    case 22:
    case 17:
    case 4:
    case 15:
    case 5:
    case 23:
    case 8:
        return 2;
    default:
        return 0;
    }
}

std::vector<int> ids_fixos_estado(int estado) {
    switch (estado) {
    case 25: // São Paulo: the three mutual rivals and the fourth big club head the real groups
        return {48, 45, 52, 53, 82, 63, 106, 151, 138, 146, 92, 128, 184, 149, 172, 181, 190, 154, 141, 79};
    case 18: // Rio de Janeiro: four clubs, every pair a classic
        return {54, 49, 65, 51};
    case 10: // Minas Gerais: three mutual rivals
        return {69, 58, 68};
    case 22: // Rio Grande do Sul
        return {44, 46};
    case 17: // Paraná
        return {47, 50};
    case 4: // Bahia
        return {55, 56};
    case 15: // Pernambuco
        return {59, 61};
    case 5: // Ceará
        return {64, 70};
    case 23: // Santa Catarina
        return {66, 87};
    case 8: // Goiás
        return {74, 116};
    default:
        return {};
    }
}
