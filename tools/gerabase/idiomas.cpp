#include "idiomas.h"

#include <array>

namespace {

// One entry per language group, in the order of the enumeration.
const std::array<dados_idioma, num_idiomas> tabela{
#include "listas/africano.inc"
#include "listas/africano_frances.inc"
#include "listas/alemao.inc"
#include "listas/arabe.inc"
#include "listas/asia_central.inc"
#include "listas/brasileiro.inc"
#include "listas/chines.inc"
#include "listas/coreano.inc"
#include "listas/eslavo_oeste.inc"
#include "listas/eslavo_sul.inc"
#include "listas/espanhol.inc"
#include "listas/frances.inc"
#include "listas/georgiano.inc"
#include "listas/grego.inc"
#include "listas/holandes.inc"
#include "listas/hungaro.inc"
#include "listas/indiano.inc"
#include "listas/ingles.inc"
#include "listas/italiano.inc"
#include "listas/japones.inc"
#include "listas/nordico.inc"
#include "listas/oceania.inc"
#include "listas/persa.inc"
#include "listas/portugues.inc"
#include "listas/romeno.inc"
#include "listas/russo.inc"
#include "listas/sudeste_asiatico.inc"
#include "listas/turco.inc"
};

} // namespace

const dados_idioma& dados(idioma i) {
    return tabela[static_cast<std::size_t>(i)];
}
