#pragma once
// Where each player's entries stand in one of the archive's statistics lists. Every match looks up some
// thirty players in lists of tens of thousands of entries; a chain per player through the list's own
// indices touches only that player's few entries, latest first, where a hash table of every key paid a
// cache miss per bucket and per node. Not saved: rebuilt from the list whenever it falls out of step
// (after loading a game, or when the players' array has grown).
#include <cstddef>
#include <cstdint>
#include <vector>

struct indice_jogador_ {
    std::vector<std::int32_t> ultima;   // by player: his latest entry, -1 = none
    std::vector<std::int32_t> anterior; // by entry: the same player's previous entry, -1 = none
    // Some player has two entries with the same key (only a loaded list can): a lookup must then walk
    // the whole chain to give the first in list order.
    bool repetidas = false;

    // The first entry (in list order) of player `jogador` whose key, as `chave_de(entry)` gives it, is
    // `chave`; -1 when there is none. `jogadores` is the size of the players' array.
    template <class Lista, class Chave>
    std::int32_t procura(const Lista& lista, std::size_t jogadores, std::int32_t jogador, std::uint64_t chave,
                         Chave chave_de) {
        confere(lista, jogadores, chave_de);
        if (jogador < 0 || static_cast<std::size_t>(jogador) >= ultima.size()) return -1;
        std::int32_t achada = -1;
        for (std::int32_t i = ultima[static_cast<std::size_t>(jogador)]; i >= 0;
             i = anterior[static_cast<std::size_t>(i)]) {
            if (chave_de(lista[static_cast<std::size_t>(i)]) != chave) continue;
            achada = i;
            if (!repetidas) break;
        }
        return achada;
    }

    // Records that the entry just appended at the end of the list belongs to `jogador`.
    void acrescentada(std::int32_t jogador) {
        const auto i = static_cast<std::int32_t>(anterior.size());
        if (jogador >= 0 && static_cast<std::size_t>(jogador) < ultima.size()) {
            anterior.push_back(ultima[static_cast<std::size_t>(jogador)]);
            ultima[static_cast<std::size_t>(jogador)] = i;
        } else {
            anterior.push_back(-1);
        }
    }

    // Rebuilds the chains when the list or the players' array is not the one indexed.
    template <class Lista, class Chave>
    void confere(const Lista& lista, std::size_t jogadores, Chave chave_de) {
        if (anterior.size() == lista.size() && ultima.size() == jogadores) return;
        ultima.assign(jogadores, -1);
        anterior.clear();
        anterior.reserve(lista.capacity());
        repetidas = false;
        for (const auto& e : lista) {
            if (e.jogador >= 0 && static_cast<std::size_t>(e.jogador) < jogadores)
                for (std::int32_t i = ultima[static_cast<std::size_t>(e.jogador)]; i >= 0 && !repetidas;
                     i = anterior[static_cast<std::size_t>(i)])
                    repetidas = chave_de(lista[static_cast<std::size_t>(i)]) == chave_de(e);
            acrescentada(e.jogador);
        }
    }
};
