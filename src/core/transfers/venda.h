#pragma once
// The sale dialog of a human coach's player: listing him at a fixed price, the rescission fine the sale
// will cost, and the amounts typed in thousands.
#include <cstdint>
#include <optional>
#include <string_view>

struct Mundo;

// The share of the price, in percent, that selling `jogador` today costs his human club as rescission
// fine: the share the transfer will charge (at most 30), 0 once the contract has ended or for a computer
// club.
std::int32_t multa_da_venda(const Mundo& m, std::int32_t jogador);

// "Colocar à venda": lists the player at `preco` whole units. False for an index outside the array or a
// player without a club.
bool coloca_a_venda(Mundo& m, std::int32_t jogador, std::int64_t preco);

// An amount typed in thousands (at most 6 digits): an empty field counts as 100; anything but a positive
// whole number is refused (nullopt: the field goes back to 1000 and the button is disabled).
std::optional<std::int64_t> le_milhares(std::string_view texto);
