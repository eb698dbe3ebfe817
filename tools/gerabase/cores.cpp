/*
 * Picks a club's colours from a weighted list of common pairs and adds a third colour far from
 * both. It also classifies and converts colours for the files and screens. Colours are 0xRRGGBB
 * integers split into channels by r_, g_ and b_. distancia compares them by the sum of channel
 * differences, and luminancia by weighted brightness. sorteia_cores and terceira_cor draw from the
 * caller's sorteio, so the same stream gives the same colours.
 */
#include "cores.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::uint32_t branco = 0xFFFFFF, preto = 0x141414, vermelho = 0xD01F2B, grena = 0x7A1F2B,
                        vinho = 0x5E1224, azul = 0x1446A0, marinho = 0x1B2A4E, celeste = 0x6CB4EE,
                        verde = 0x0B7A3E, verde_escuro = 0x0E4D2C, verde_claro = 0x3DAE49, amarelo = 0xFFD200,
                        dourado = 0xD9A514, laranja = 0xF47A1F, roxo = 0x5B2C83, bordo = 0x800020,
                        cinza = 0x8C8C8C, grafite = 0x3C3C3C, turquesa = 0x00807F, rosa = 0xE87CA4;

// A main/second colour pair and its relative weight in the draw. The same two colours in the other
// order are a separate entry with their own weight.
struct combinacao {
    std::uint32_t cor1, cor2;
    int peso;
};

// Common pairs of club colours, the frequent ones weighing more.
const std::vector<combinacao> combinacoes{
    {vermelho, branco, 14},   {branco, vermelho, 6}, {preto, branco, 10},    {branco, preto, 8},
    {azul, branco, 12},       {branco, azul, 6},     {verde, branco, 10},    {branco, verde, 4},
    {celeste, branco, 6},     {amarelo, verde, 4},   {amarelo, azul, 4},     {vermelho, preto, 6},
    {preto, vermelho, 3},     {azul, vermelho, 4},   {vermelho, azul, 3},    {grena, branco, 3},
    {marinho, branco, 5},     {marinho, amarelo, 3}, {laranja, preto, 2},    {laranja, branco, 2},
    {roxo, branco, 2},        {verde, amarelo, 3},   {vinho, celeste, 2},    {bordo, branco, 2},
    {preto, amarelo, 3},      {amarelo, preto, 3},   {azul, amarelo, 3},     {verde_escuro, branco, 2},
    {verde_claro, branco, 2}, {celeste, preto, 2},   {turquesa, branco, 1},  {grafite, laranja, 1},
    {branco, celeste, 2},     {dourado, preto, 1},   {vermelho, amarelo, 2}, {rosa, preto, 1},
    {cinza, vermelho, 1},     {azul, preto, 2},      {vermelho, verde, 2},
};

// Candidates for the third colour, drawn with s.um.
const std::vector<std::uint32_t> terceiras{branco,  preto, amarelo, celeste,  laranja, cinza,
                                           marinho, verde, roxo,    vermelho, dourado, turquesa};

int r_(std::uint32_t c) {
    return static_cast<int>((c >> 16) & 0xFF);
}
int g_(std::uint32_t c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
int b_(std::uint32_t c) {
    return static_cast<int>(c & 0xFF);
}

// City-block distance over the three channels, 0..765: white against 0x000000 gives 765.
int distancia(std::uint32_t a, std::uint32_t b) {
    return std::abs(r_(a) - r_(b)) + std::abs(g_(a) - g_(b)) + std::abs(b_(a) - b_(b));
}

} // namespace

// Weights of 299/587/114 per thousand, so green counts most. White gives 255 and 0x000000 gives 0.
int luminancia(std::uint32_t rgb) {
    return (r_(rgb) * 299 + g_(rgb) * 587 + b_(rgb) * 114) / 1000;
}

// Swaps the red and blue bytes: 0x123456 becomes 0x563412.
std::int32_t bgr(std::uint32_t rgb) {
    return static_cast<std::int32_t>((static_cast<std::uint32_t>(b_(rgb)) << 16) |
                                     (static_cast<std::uint32_t>(g_(rgb)) << 8) |
                                     static_cast<std::uint32_t>(r_(rgb)));
}

std::uint32_t terceira_cor(std::uint32_t cor1, std::uint32_t cor2, sorteio& s) {
    // Up to 20 draws for a colour more than 180 away from both. If none is found, black is used on
    // a light main colour and white on a dark one.
    for (int tentativa = 0; tentativa < 20; ++tentativa) {
        const std::uint32_t c = s.um(terceiras);
        if (distancia(c, cor1) > 180 && distancia(c, cor2) > 180) return c;
    }
    return luminancia(cor1) > 128 ? preto : branco;
}

aparencia sorteia_cores(sorteio& s) {
    std::vector<int> pesos;
    for (const auto& c : combinacoes)
        pesos.push_back(c.peso);
    // The index from ponderado matches the table order because the weights were pushed in that
    // order.
    const combinacao& c = combinacoes[static_cast<std::size_t>(s.ponderado(pesos))];
    aparencia a;
    a.cor1 = c.cor1;
    a.cor2 = c.cor2;
    a.cor3 = terceira_cor(c.cor1, c.cor2, s);
    return a;
}

int grupo_da_cor(std::uint32_t rgb) {
    const int r = r_(rgb), g = g_(rgb), b = b_(rgb);
    const int maior = std::max({r, g, b}), menor = std::min({r, g, b});
    if (menor > 200) return 0;                      // white
    if (maior < 80 || maior - menor < 40) return 1; // black, dark and grey shades
    // Red-led colours: a blue above 130 gives 6, a green above 90 gives 5, and anything else gives
    // 2. For example, 0xF0A020 has g=160 and b=32, so it falls in 5.
    if (r >= g && r >= b) return b > 130 ? 6 : (g > 90 ? 5 : 2);
    // Blue-led colours with red more than 30 above green give 6; other blue-led colours give 3.
    if (b >= r && b >= g) return r > g + 30 ? 6 : 3;
    // Green-led colours give 5 when red is above 180, and 4 otherwise.
    return r > 180 ? 5 : 4;
}

std::uint32_t cor_de_texto(std::uint32_t fundo, std::uint32_t segunda) {
    // The second colour is chosen when its brightness differs from the main one by 90 or more, for
    // example 40 against 200.
    if (std::abs(luminancia(fundo) - luminancia(segunda)) >= 90) return segunda;
    return luminancia(fundo) > 140 ? preto : branco;
}
