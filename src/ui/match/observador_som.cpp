/*
 * Forwards each requested sound alias, with the current game state, to the sound module.
 */
#include "match/observador_som.h"

#include "sound/som.h"
#include "world/estado_jogo.h"

void observador_som::som(std::string_view alias) {
    sons_.toca_som(alias, estado_);
}
