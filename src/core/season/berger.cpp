#include "season/berger.h"

#include <array>
#include <utility>

namespace {

// The Berger table of n clubs, first turn, built once by the classic rule: round 1 pairs i with
// n + 1 - i; each following round moves every position but n by n / 2 places in the ring of the
// other n - 1, keeps the order of the pairs, and puts n away in odd rounds and at home in even ones.
template <int32_t N> struct tabela_berger {
    static constexpr int32_t rodadas = N - 1;
    static constexpr int32_t jogos = N / 2;
    std::array<std::array<par_, jogos>, rodadas> pares{};

    constexpr tabela_berger() {
        for (int32_t j = 0; j < jogos; ++j)
            pares[0][j] = par_{j + 1, N - j};
        for (int32_t r = 1; r < rodadas; ++r) {
            const bool impar = (r + 1) % 2 == 1;
            for (int32_t j = 0; j < jogos; ++j) {
                const par_ antes = pares[r - 1][j];
                auto move = [](int32_t p) { return p == N ? N : ((p - 1 + N / 2) % (N - 1)) + 1; };
                par_ novo{move(antes.mandante), move(antes.visitante)};
                if (novo.mandante == N || novo.visitante == N) {
                    const int32_t outro = novo.mandante == N ? novo.visitante : novo.mandante;
                    novo = impar ? par_{outro, N} : par_{N, outro};
                }
                pares[r][j] = novo;
            }
        }
    }

    constexpr par_ par(int32_t rodada, int32_t turno, int32_t jogo) const {
        if (rodada < 1 || rodada > rodadas || jogo < 1 || jogo > jogos || (turno != 1 && turno != 2))
            return {};
        const par_ p = pares[rodada - 1][jogo - 1];
        return turno == 1 ? p : par_{p.visitante, p.mandante};
    }
};

constexpr tabela_berger<20> berger20;
constexpr tabela_berger<10> berger10;

// Sanity of the derived tables against the rounds the game is known by.
static_assert(berger20.pares[1][0] == par_{20, 11} && berger20.pares[1][1] == par_{12, 10} &&
              berger20.pares[1][9] == par_{1, 2});
static_assert(berger10.pares[1][0] == par_{10, 6} && berger10.pares[1][4] == par_{1, 2});

constexpr std::array<std::array<par_, 2>, 3> grupo4{{
    {{{1, 2}, {3, 4}}},
    {{{1, 3}, {4, 2}}},
    {{{4, 1}, {2, 3}}},
}};

} // namespace

par_ par_berger20(int32_t rodada, int32_t turno, int32_t jogo) {
    return berger20.par(rodada, turno, jogo);
}

par_ par_berger10(int32_t rodada, int32_t turno, int32_t jogo) {
    return berger10.par(rodada, turno, jogo);
}

par_ par_grupo4(int32_t rodada, int32_t turno, int32_t jogo) {
    if (rodada < 1 || rodada > 3 || jogo < 1 || jogo > 2 || (turno != 1 && turno != 2)) return {};
    const par_ p = grupo4[rodada - 1][jogo - 1];
    return turno == 1 ? p : par_{p.visitante, p.mandante};
}

std::vector<rodada_> tabela_circular(int32_t n) {
    std::vector<rodada_> tabela;
    if (n < 2 || n > max_clubes_circular || n % 2 != 0) return tabela;
    // P[1..n]: P[n] stays, P[1..n-1] turns one place to the right after each round.
    std::vector<int32_t> P(n + 1);
    for (int32_t i = 1; i <= n; ++i)
        P[i] = i;
    tabela.reserve(n - 1);
    for (int32_t r = 1; r <= n - 1; ++r) {
        const bool impar = r % 2 == 1;
        rodada_ rodada;
        rodada.reserve(n / 2);
        for (int32_t g = 1; g <= n / 2 - 1; ++g) {
            const par_ p{P[g], P[n - 1 - g]};
            rodada.push_back(impar ? p : par_{p.visitante, p.mandante});
        }
        rodada.push_back(impar ? par_{P[n], P[n - 1]} : par_{P[n - 1], P[n]});
        tabela.push_back(std::move(rodada));
        const int32_t ultimo = P[n - 1];
        for (int32_t i = n - 1; i > 1; --i)
            P[i] = P[i - 1];
        P[1] = ultimo;
    }
    return tabela;
}
