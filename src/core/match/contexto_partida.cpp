/*
 * Returns the decider or observer the world points at, or else a function-local static shared by
 * every world: the computer rules or a default observer.
 */
#include "match/contexto_partida.h"

#include "world/mundo.h"

decisoes& decisoes_do_dia(Mundo& m) {
    static decisoes_computador computador;
    return m.decisor ? *m.decisor : computador;
}

observador_partida& observador_do_dia(Mundo& m) {
    static observador_partida ninguem;
    return m.observador ? *m.observador : ninguem;
}

bool pessoa_pode_decidir(const Mundo& m) {
    return !m.fluxo_rapido;
}
