#pragma once
// Compile-time proof of the byte layout of records that are written to and read from files.
#include <cstddef>
#include <type_traits>

#include "world/plataforma.h"

#define QV_CAMPO_EM(tipo, campo, posicao)                                                                    \
    static_assert(offsetof(tipo, campo) == (posicao), #tipo "::" #campo " fora do lugar")

#define QV_REGISTRO(tipo, tamanho)                                                                           \
    static_assert(sizeof(tipo) == (tamanho), #tipo " com tamanho errado");                                   \
    static_assert(std::is_trivially_copyable_v<tipo>, #tipo " precisa ser copiável byte a byte");            \
    static_assert(std::is_standard_layout_v<tipo>, #tipo " precisa de layout padrão")
