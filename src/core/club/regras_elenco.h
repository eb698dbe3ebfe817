#pragma once
// Which squad commands the main screen allows for a player of `clube_atual`: the buttons under the
// squad list and the player's context menu.
#include <cstdint>

struct Mundo;

// Loan states of a player (`emprestimo`).
inline constexpr std::int32_t emprestimo_oferecido = 1; // offered for loan by his club
inline constexpr std::int32_t emprestimo_aqui = 2;      // on loan at his current club

// Days left on a player's contract (negative once it has ended), counted from today's date.
double dias_de_contrato(const Mundo& m, std::int32_t jogador);
bool contrato_expirado(const Mundo& m, std::int32_t jogador);

struct regras_jogador_ {
    // Buttons.
    bool vender = false;
    bool contrato = false;
    bool aposentar = false;
    bool retirar_lista = false; // "Retirar da lista de venda" is shown
    // Context menu.
    bool menu_propor_contrato = false;
    bool menu_vender = false;
    bool menu_aposentar = false;
    bool menu_cancelar_emprestimo_visivel = false;
    bool menu_comprar_visivel = false;
    bool menu_comprar = false;
    bool menu_emprestimo_visivel = false; // "Pôr para empréstimo" / "Não pôr para empréstimo"
    bool menu_emprestimo = false;
    bool menu_nao_emprestar = false; // the entry reads "Não pôr para empréstimo"
};

// The rules for player `jogador` of his club: selling needs at least 12 professionals and 11 available,
// and is refused for a borrowed player and for a goalkeeper whose contract has ended while the club has
// fewer than 2 goalkeepers (the menu entry ignores that last rule); retiring from age 32; a borrowed
// player gets no contract, sale or retirement, and may be bought when the cash covers his asking price;
// a player offered for loan may be withdrawn; another may be offered while fewer than 2 players of the
// club are offered for loan. Everything false for a player index outside the array or without a club.
regras_jogador_ regras_do_jogador(const Mundo& m, std::int32_t jogador);

// Shirt numbers a coach may give ("Escolher número").
inline constexpr std::int32_t numero_minimo = 1;
inline constexpr std::int32_t numero_maximo = 99;

// Gives shirt number `numero` (1..99) to `jogador`. A team-mate who wore it takes the player's old
// number, so two players of a club never share one. Returns false and changes nothing for a number
// outside 1..99, a player index outside the array, or a player without a club.
bool da_numero(Mundo& m, std::int32_t jogador, std::int32_t numero);
